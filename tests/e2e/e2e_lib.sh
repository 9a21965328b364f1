# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: a work folder that goes when the script ends, an X
# server of their own, and waiting for windows and for the program's end. A script that
# needs a `fail` of its own defines it after sourcing this.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The game in English, whatever the language of the desktop the tests run on: the
# scripts read its captions and names.
export LANGUAGE=en

# e2e_begin: makes the work folder (`work`) and the exit trap that stops whatever the
# script started (e2e_stop) and then removes the folder. E2E_KEEP keeps the folder.
e2e_begin() {
    work=$(mktemp -d)
    e2e_pids=()
    trap e2e_end EXIT
}
e2e_end() {
    local status=$?
    e2e_stop
    # A failed run shows what the programs themselves said, since their logs go with the folder.
    if ((status != 0)); then
        local log
        for log in "$work"/*.log; do
            [[ -s $log ]] && { echo "--- ${log##*/} (last lines)" >&2; tail -n 20 "$log" >&2; }
        done
    fi
    if [[ -n ${E2E_KEEP:-} ]]; then echo "kept $work" >&2; else rm -rf "$work" 2>/dev/null; fi
    return 0
}
# e2e_stop: ends the script's own background processes, and the PIDs in e2e_pids of
# those it did not start itself, and waits for them.
e2e_stop() {
    set +e   # the verdict is the script's own: nothing here may turn it
    local started alive
    started=$(jobs -p)
    kill $started ${e2e_pids[@]+"${e2e_pids[@]}"} 2>/dev/null
    # The game saves its settings into the work folder as it ends: the folder can only go
    # once it has (one that will not end is killed after 10 s).
    for _ in $(seq 200); do
        alive=
        for p in $started; do kill -0 "$p" 2>/dev/null && alive=1; done
        [[ -z $alive ]] && break
        sleep 0.05
    done
    kill -KILL $started 2>/dev/null
    wait 2>/dev/null
    return 0
}

# start_xvfb [SIZE [ARGS...]]: an Xvfb of SIZE (1024x768x24 unless told) with ARGS, which
# writes its display number to fd 3 once it is ready (never a fixed number: other tests
# run at the same time); sets DISPLAY and xvfb_pid, and the environment the program runs in.
start_xvfb() {
    local size=${1:-1024x768x24}
    shift || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$work/display")
    export QT_QPA_PLATFORM=xcb
    unset XDG_CURRENT_DESKTOP SESSION_MANAGER
    # Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that is not
    # NUL-terminated, which strict string checks report as an overflow at every xcb start.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
}

# start_as NAME [LOG]: starts the game copied into the work folder, gives NAME in the
# player dialog and waits for its main window. Sets pid, main, the window's X, Y, WIDTH
# and HEIGHT, and cx, cy: the client area's corner, below the menu bar. The game's
# errors go to LOG in the work folder (game.log unless told).
start_as() {
    "$work/quillmoor" 2>>"$work/${2:-game.log}" &
    pid=$!
    local dialog
    dialog=$(wait_window "Enter Player Name")
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 20 "$1"
    xdotool key Return
    main=$(wait_window "Quillmoor - $1")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    cx=$X; cy=$((Y + HEIGHT - 435))
}

wait_window() {   # NAME: prints the id of the visible window of exactly that name
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    fail "no window \"$1\""
}
wait_gone() {   # NAME
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "window \"$1\" still there"
}
wait_exit() {   # PID [SECONDS]: returns the program's exit status; 10 s unless told
    for _ in $(seq $((20 * ${2:-10}))); do kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }; sleep 0.05; done
    fail "the program did not end within ${2:-10} s"
}
