# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: an X server of their own and waiting for windows and
# for the program's end. Sourced after the script has set `work` (its folder) and `fail`.

# start_xvfb: an Xvfb of 1024x768, which writes its display number to fd 3 once it is
# ready (never a fixed number: other tests run at the same time); sets DISPLAY and
# xvfb_pid, and the environment the program runs in.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$work/display")
    export QT_QPA_PLATFORM=xcb
    unset XDG_CURRENT_DESKTOP
    # Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that is not
    # NUL-terminated, which strict string checks report as an overflow at every xcb start.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
}

wait_window() {   # NAME: prints the id of the visible window of exactly that name
    local id
    for _ in $(seq 200); do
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
wait_exit() {   # PID
    for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }; sleep 0.05; done
    fail "the program did not end"
}
