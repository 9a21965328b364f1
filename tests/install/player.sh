# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that play an installed game as an ordinary user. Needs $work (a
# folder of the test's, removed by the caller) and the clicks of the test deal in
# $work/clicks. make_player adds the user, remove_player (for the caller's exit trap)
# removes it; as_player HOME
# PROGRAM [notice] plays the test deal as that user; check_history FILE checks that the
# user's settings file holds the won game.
player_src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
player=

make_player() {
    cp "$player_src/play_installed.sh" "$player_src/../e2e/e2e_lib.sh" "$work/"
    chmod -R a+rX "$work"
    local name=qmplay$$
    # Another test may hold the password file's lock for a moment.
    for _ in $(seq 50); do
        useradd --home-dir "$work/home" --create-home --user-group --shell /bin/sh "$name" \
            2>"$work/useradd.log" && break
        sleep 0.2
    done
    id "$name" >/dev/null 2>&1 || { cat "$work/useradd.log"; echo "FAIL: useradd"; exit 1; }
    player=$name
}

remove_player() {
    [[ -n $player ]] || return 0
    # A process of the player's that is still ending keeps userdel from removing it.
    for _ in $(seq 100); do
        userdel "$player" 2>"$work/userdel.log" && { player=; return 0; }
        sleep 0.1
    done
    echo "FAIL: the test's user $player could not be removed: $(cat "$work/userdel.log")"
    return 1
}

# The sanitizer build's settings go along (its leak suppressions copied where the
# player can read them); nothing else of the caller's environment does.
sanitizer_env() {
    local v value
    for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        value=${!v:-}
        [[ -n $value ]] || continue
        if [[ $v == LSAN_OPTIONS && $value =~ suppressions=([^:]*) && -r ${BASH_REMATCH[1]} ]]; then
            cp "${BASH_REMATCH[1]}" "$work/lsan.supp" && chmod a+r "$work/lsan.supp"
            value=${value/"${BASH_REMATCH[1]}"/"$work/lsan.supp"}
        fi
        printf '%s=%s\n' "$v" "$value"
    done
}

as_player() {   # HOME PROGRAM [notice]
    local extra=()
    mapfile -t extra < <(sanitizer_env)
    runuser -u "$player" -- env -i PATH="$PATH" HOME="$1" LANG=C.UTF-8 "${extra[@]}" \
        bash "$work/play_installed.sh" "$2" "$work/clicks" ${3:-}
}

check_history() {   # FILE
    [[ -f $1 ]] || { echo "FAIL: no settings file $1"; exit 1; }
    [[ $(stat -c %U "$1") == "$player" ]] || { echo "FAIL: $1 belongs to $(stat -c %U "$1")"; exit 1; }
    tr -d '\r' <"$1" >"$work/own.txt"
    grep -qx 'Previous0=PlumbKiwi' "$work/own.txt" || { echo "FAIL: no Previous0 in $1"; exit 1; }
    grep -Eqx 'HWon[0-9]+=1' "$work/own.txt" || { cat "$work/own.txt"; echo "FAIL: no won game in $1"; exit 1; }
}
