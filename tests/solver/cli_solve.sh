#!/bin/sh
# quillmoor-solve from the command line: its answers' format, a won line that names only
# the player's actions, and bad lines named on standard error while the others are solved.
set -eu
solve="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$solve" --help | grep -q -- "--minimum N" || fail "--help does not describe --minimum"
"$solve" --level 3 --draw-top 1 --seconds 1 </dev/null 2>/dev/null && fail "level 3 accepted"

deck=$(seq 1 52 | tr '\n' ' ')
{
    echo "$deck $deck"            # line 1: the unshuffled order, which can be won
    echo "1 2 3"                  # line 2: a short deck
    echo "$deck $deck" | sed 's/^1 /53 /'   # line 3: a code out of range
    echo "5 5 5 $(seq 4 52 | tr '\n' ' ') $deck"   # line 4: a card three times
    echo "0"                      # line 5: no such deal number
    echo "12"                     # line 6: a deal number
    echo "abc"                    # line 7: not a number
} >"$tmp/in"
status=0
"$solve" --level 2 --draw-top 1 --seconds 0.5 <"$tmp/in" >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" = 1 ] || fail "exit status $status after bad lines"
for n in 2 3 4 5 7; do
    grep -q "^quillmoor-solve: line $n: " "$tmp/err" || fail "line $n not named: $(cat "$tmp/err")"
done
[ "$(wc -l <"$tmp/err")" = 5 ] || fail "unexpected complaints: $(cat "$tmp/err")"
grep -q "three times" "$tmp/err" || fail "the third copy is not named"
grep -q "104" "$tmp/err" || fail "the short deck is not named"

# Answers: line 1's "won N" with N actions, then one answer for deal 12.
head -1 "$tmp/out" | grep -Eq '^won [0-9]+$' || fail "first answer: $(head -1 "$tmp/out")"
n=$(head -1 "$tmp/out" | cut -d' ' -f2)
sed -n "2,$((n + 1))p" "$tmp/out" >"$tmp/line"
[ "$(wc -l <"$tmp/line")" = "$n" ] || fail "the line has fewer than $n actions"
grep -Evq '^(draw|shift_left|shift_right|table ([1-9]|1[0-3])|play ([1-9]|1[0-6])|stack [1-8])$' "$tmp/line" &&
    fail "a word that is no action: $(grep -Ev '^(draw|shift_left|shift_right|table [0-9]+|play [0-9]+|stack [1-8])$' "$tmp/line" | head -1)"
rest=$(sed -n "$((n + 2)),\$p" "$tmp/out")
echo "$rest" | head -1 | grep -Eq '^(won [0-9]+|lost|unknown)$' || fail "deal 12's answer: $rest"
# --threads: a count of searches, 1 or more.
echo 12 | "$solve" --level 2 --draw-top 1 --seconds 0.5 --threads 3 | head -1 | grep -Eq '^(won [0-9]+|lost|unknown)$' ||
    fail "--threads 3 gives no answer"
for bad in 0 -1 2.5 x; do
    echo 12 | "$solve" --level 2 --draw-top 1 --seconds 0.5 --threads "$bad" >/dev/null 2>&1 && fail "--threads $bad accepted"
done

# An answer that cannot be written is an error, named on standard error.
for where in full closed; do
    status=0
    if [ "$where" = full ]; then
        echo 12 | "$solve" --level 2 --draw-top 1 --seconds 0.5 >/dev/full 2>"$tmp/err" || status=$?
    else
        echo 12 | "$solve" --level 2 --draw-top 1 --seconds 0.5 >&- 2>"$tmp/err" || status=$?
    fi
    [ "$status" != 0 ] || fail "a $where standard output gave status 0"
    grep -q "cannot write" "$tmp/err" || fail "a $where standard output is not named: $(cat "$tmp/err")"
done
"$solve" --help >/dev/full 2>/dev/null && fail "--help to a full disk gave status 0"

# A reader that has gone stops the program at once, though it has days of deals to
# solve; SIGPIPE is ignored, so only the failed write or the closed pipe can say so.
for k in $(seq 1 200); do echo "$((800000 + k))"; done >"$tmp/many"
{
    st=0
    (trap '' PIPE; exec timeout 120 "$solve" --level 2 --draw-top 1 --seconds 100000 --threads 2 <"$tmp/many" 2>"$tmp/err") || st=$?
    echo "$st" >"$tmp/status"
} | true
status=$(cat "$tmp/status")
[ "$status" != 124 ] || fail "still solving 120 s after its reader went"
[ "$status" != 0 ] || fail "a reader that went gave status 0"

# A bad line is quoted short, and a NUL or a control byte in it is shown escaped.
long=$(printf 'x%.0s' $(seq 1 200))
printf 'a\000b\033[31m\007c\n%s\n' "$long" | "$solve" --level 2 --draw-top 1 --seconds 0.1 >/dev/null 2>"$tmp/err" || true
grep -q 'line 1: "a\\x00b\\x1b\[31m\\x07c" is not a number' "$tmp/err" || fail "bad bytes not escaped: $(cat -v "$tmp/err")"
LC_ALL=C grep -q "$(printf '[\001-\010\016-\037]')" "$tmp/err" && fail "a control byte reached standard error"
grep -q "line 2: \"$(printf 'x%.0s' $(seq 1 60))\"\.\.\. is not a number" "$tmp/err" ||
    fail "a long line is not cut at 60 characters: $(cat "$tmp/err")"
echo "cli_solve: ok"
