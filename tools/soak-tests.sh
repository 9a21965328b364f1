#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: tools/soak-tests.sh N [BUILD_DIR...]
# Runs the whole ctest of each build (build and build-asan unless told: build both first,
# with `make test`) N times in a row, with -j $(nproc), while as many busy loops as the
# machine has cores run beside it; then prints every failure it saw. Each run's output
# is kept in build/soak-DATE/. Exits 1 if any test failed. SOAK_TESTS, a ctest -R
# pattern, runs only the tests it matches (for trying the script itself).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:?usage: soak-tests.sh N [BUILD_DIR...]}
shift
builds=("$@")
((${#builds[@]})) || builds=(build build-asan)
for b in "${builds[@]}"; do
    [[ -f $root/$b/CTestTestfile.cmake ]] || { echo "no tests in $root/$b: build it first (make test)" >&2; exit 2; }
done
cores=$(nproc)
logs=$root/build/soak-$(date +%Y%m%d-%H%M%S)
mkdir -p "$logs"

# The busy loops are the script's own children, ended with it by the shared clean-up.
runtime=${XDG_RUNTIME_DIR-unset} language=${LANGUAGE-unset}
source "$root/tests/e2e/e2e_lib.sh"
e2e_begin
# The tests see the environment `make test` gives them, not the one the window tests' helpers
# set up for themselves (their runtime folder, the game in English).
if [[ $runtime == unset ]]; then unset XDG_RUNTIME_DIR; else export XDG_RUNTIME_DIR=$runtime; fi
if [[ $language == unset ]]; then unset LANGUAGE; else export LANGUAGE=$language; fi
for _ in $(seq "$cores"); do
    bash -c 'while :; do :; done' &
    e2e_record "busy loop"
done

# The sanitizer build runs with the settings `make test` gives it.
eval "$(make -s -C "$root" -f - soak-env <<'MAKE'
include Makefile
soak-env:
	@echo "export ASAN_OPTIONS='$(ASAN_OPTIONS)' LSAN_OPTIONS='$(LSAN_OPTIONS)' UBSAN_OPTIONS='$(UBSAN_OPTIONS)'"
MAKE
)"

failures=()
echo "soak: $runs runs of ${builds[*]}, ctest -j $cores, beside $cores busy loops; logs in $logs"
for run in $(seq "$runs"); do
    for b in "${builds[@]}"; do
        log=$logs/run$run-$b.log
        start=$SECONDS
        status=0
        ctest --test-dir "$root/$b" -j "$cores" --output-on-failure ${SOAK_TESTS:+-R "$SOAK_TESTS"} \
            >"$log" 2>&1 || status=$?
        summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of' "$log" || echo "ctest ended with status $status")
        echo "run $run/$runs, $b: $summary ($((SECONDS - start)) s; load $(cut -d' ' -f1-3 /proc/loadavg))"
        while read -r line; do
            failures+=("run $run, $b: $line")
        done < <(awk '/The following tests FAILED:/ {on = 1; next}
                      on && /^[ \t]*[0-9]+ - / {sub(/^[ \t]*/, ""); print; next}
                      {on = 0}' "$log")
        [[ $status == 0 ]] || grep -q 'The following tests FAILED:' "$log" ||
            failures+=("run $run, $b: ctest ended with status $status (see $log)")
    done
done

echo "soak: ${#failures[@]} failures in $runs runs of ${builds[*]}"
for f in ${failures[@]+"${failures[@]}"}; do echo "  $f"; done
((${#failures[@]} == 0))
