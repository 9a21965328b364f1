# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: a work folder that goes when the script ends; an X
# server, a session bus and any other program of their own beside them; waiting for windows
# and for a program's end; and the one clean-up that ends all of it. A script that needs a
# `fail` of its own defines it after sourcing this.
#
# Every program a script starts beside itself is started in the script's own shell (not in
# a subshell) and recorded at once with e2e_record, which notes its PID and the moment the
# kernel started it. A PID is signalled only while it still names that process and that
# process is still this shell's child. bash reaps an ended child at once, behind the
# script's back, so its number is free from then on; a full test run starts tens of
# thousands of processes against a pid_max of 32768, and another test's X server can get
# the number within seconds. A script that fails says, for each program it recorded,
# whether it still runs and how it ended.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The game in English, whatever the language of the desktop the tests run on: the
# scripts read its captions and names.
export LANGUAGE=en

# e2e_begin: makes the work folder (`work`), a runtime folder of the script's own in it,
# and the exit trap that stops whatever the script started (e2e_stop), reports on a
# failure, and then removes the folder. E2E_KEEP keeps the folder.
e2e_begin() {
    work=$(mktemp -d)
    e2e_names=() e2e_procs=() e2e_starts=() e2e_status=()
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    trap e2e_end EXIT
}
e2e_end() {
    local status=$?
    set +e   # the verdict is the script's own: nothing here may turn it, but for the check below
    ((status != 0)) && e2e_report
    e2e_stop
    # A failed run shows what the programs themselves said, since their logs go with the folder.
    if ((status != 0)); then
        local log
        for log in "$work"/*.log; do
            [[ -s $log ]] && { echo "--- ${log##*/} (last lines)" >&2; tail -n 20 "$log" >&2; }
        done
    fi
    if [[ -n ${E2E_KEEP:-} ]]; then echo "kept $work" >&2; else rm -rf "$work" 2>/dev/null; fi
    if [[ -n ${e2e_pids[*]:-} ]]; then
        echo "FAIL: e2e_pids is not read any more: start each program as the script's own child and e2e_record it" >&2
        exit 1
    fi
    return 0
}

# e2e_record NAME [PID]: records the program just started in the background ($! unless
# PID is given) under NAME; sets `spawned` to its PID.
e2e_record() {
    spawned=${2:-$!}
    local start=-
    e2e_own_start "$spawned" && start=$own_start
    e2e_names+=("$1") e2e_procs+=("$spawned") e2e_starts+=("$start")
}
# e2e_own_start PID: true while PID is a child of this shell that has not ended; sets
# own_start to the moment it started (clock ticks since boot). Reads /proc only: no fork.
e2e_own_start() {
    local stat
    [[ $1 =~ ^[0-9]+$ ]] || return 1
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }   # the fields after the program's name, which may hold anything
    # shellcheck disable=SC2086
    set -- $stat        # state ppid ... (the 20th is the start time)
    [[ $1 != Z && $1 != X && $2 == "$BASHPID" ]] || return 1
    own_start=${20}
}
# e2e_running I: true while record I is still that process and still this shell's child.
e2e_running() {
    e2e_own_start "${e2e_procs[$1]}" && [[ $own_start == "${e2e_starts[$1]}" ]]
}
e2e_index() {   # PID: sets `index` to the latest record of PID; false if there is none
    local i
    for ((i = ${#e2e_procs[@]} - 1; i >= 0; i--)); do
        [[ ${e2e_procs[i]} == "$1" ]] && { index=$i; return 0; }
    done
    return 1
}
e2e_signal() {   # I SIGNAL: sends SIGNAL to record I, if it is still that process and ours
    e2e_running "$1" && kill -s "$2" "${e2e_procs[$1]}" 2>/dev/null
    return 0
}
e2e_collect() {   # I: once record I has ended, its exit status into e2e_status[I] (waits)
    [[ -n ${e2e_status[$1]:-} ]] && return 0
    local s=0
    wait "${e2e_procs[$1]}" 2>/dev/null || s=$?
    e2e_status[$1]=$s
}
e2e_how() {   # STATUS: how a program with that exit status ended, in words
    local s=$1 name
    if ((s > 128)) && name=$(kill -l $((s - 128)) 2>/dev/null); then
        echo "ended by signal SIG$name (status $s)"
    else
        echo "ended with exit status $s"
    fi
}

# e2e_report: for each recorded program, whether it still runs (an X server: whether its
# display answers; and what children it has) or how it ended.
e2e_report() {
    local i what kids
    for i in "${!e2e_procs[@]}"; do
        if e2e_running "$i"; then
            what="still running"
            if [[ ${e2e_names[i]} == "Xvfb :"* ]]; then
                if DISPLAY=${e2e_names[i]#Xvfb } xprop -root >/dev/null 2>&1; then
                    what+=", its display answers"
                else
                    what+=", its display does not answer"
                fi
            fi
            kids=$(cat /proc/"${e2e_procs[i]}"/task/*/children 2>/dev/null | xargs)
            [[ -n $kids ]] && kids=$(ps -o pid=,comm= -p "${kids// /,}" 2>/dev/null | xargs)
            [[ -n $kids ]] && what+=", children: $kids"
        elif [[ ${e2e_starts[i]} == - ]]; then
            e2e_collect "$i"
            what="had ended before it was recorded, $(e2e_how "${e2e_status[i]}")"
        else
            e2e_collect "$i"
            what=$(e2e_how "${e2e_status[i]}")
        fi
        echo "--- ${e2e_names[i]} (pid ${e2e_procs[i]}): $what" >&2
    done
}

# e2e_stop: ends every recorded program that is still the script's own, and any other
# background job of the script's own, and waits for them all: SIGTERM, then SIGKILL to
# those that have not ended within 10 s (the game saves its settings into the work folder
# as it ends: the folder can only go once it has).
e2e_stop() {
    set +e   # the verdict is the script's own: nothing here may turn it
    local i p live
    for p in $(jobs -p); do e2e_index "$p" || e2e_record "background job" "$p"; done
    for i in "${!e2e_procs[@]}"; do e2e_signal "$i" TERM; done
    for _ in $(seq 200); do
        live=
        for i in "${!e2e_procs[@]}"; do e2e_running "$i" && live=1; done
        [[ -z $live ]] && break
        sleep 0.05
    done
    for i in "${!e2e_procs[@]}"; do e2e_signal "$i" KILL; e2e_collect "$i"; done
    return 0
}
e2e_kill() {   # PID SIGNAL: sends SIGNAL to that recorded program, if it is still ours
    local index
    e2e_index "$1" || fail "e2e_kill: $1 was never recorded"
    e2e_signal "$index" "$2"
}
# e2e_finish PID: ends that one recorded program as e2e_stop does, and returns its status.
e2e_finish() {
    local index
    e2e_index "$1" || fail "e2e_finish: $1 was never recorded"
    e2e_signal "$index" TERM
    for _ in $(seq 200); do e2e_running "$index" || break; sleep 0.05; done
    e2e_signal "$index" KILL
    e2e_collect "$index"
    return "${e2e_status[index]}"
}

# e2e_ready FILE I: waits until record I has written a whole line (newline and all) to
# FILE, as a server does once it is ready; false if it ends first or takes over 5 s.
e2e_ready() {
    for _ in $(seq 100); do
        [[ -s $1 && -z $(tail -c 1 "$1") ]] && return 0
        e2e_running "$2" || break
        sleep 0.05
    done
    [[ -s $1 && -z $(tail -c 1 "$1") ]]
}

# start_xvfb [SIZE [ARGS...]]: an Xvfb of SIZE (1024x768x24 unless told) with ARGS, which
# writes its display number to fd 3 once it is ready (never a fixed number: other tests
# run at the same time); sets DISPLAY and xvfb_pid, and the environment the program runs in.
# -noreset: without it the server resets each time its last client leaves, and a client
# that connects during the reset is refused ("could not connect to display"). Every wait
# for a window here is such a client, and the game connects at the same time.
start_xvfb() {
    local size=${1:-1024x768x24} index
    shift || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset "$@" 3>"$work/display" 2>>"$work/xvfb.log" &
    e2e_record Xvfb
    xvfb_pid=$spawned
    e2e_index "$xvfb_pid"
    e2e_ready "$work/display" "$index" || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$work/display")
    e2e_names[index]="Xvfb $DISPLAY"
    export QT_QPA_PLATFORM=xcb
    unset XDG_CURRENT_DESKTOP SESSION_MANAGER
    # Under AddressSanitizer: libxkbcommon-x11 hands strndup a buffer that is not
    # NUL-terminated, which strict string checks report as an overflow at every xcb start.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
}

# start_bus: a session bus of the script's own, a child like every other program here
# (not forked away); sets DBUS_SESSION_BUS_ADDRESS and bus_pid.
start_bus() {
    local index
    rm -f "$work/bus.address"
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$work/bus.address" >>"$work/bus.log" 2>&1 &
    e2e_record "session bus"
    bus_pid=$spawned
    e2e_index "$bus_pid"
    e2e_ready "$work/bus.address" "$index" || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
}

# start_game [LOG [PROGRAM [ARGS...]]]: starts PROGRAM (the game copied into the work
# folder unless told) with ARGS beside the script, its errors into LOG in the work folder
# (game.log unless told); sets pid.
start_game() {
    local log=${1:-game.log} program=${2:-$work/quillmoor}
    shift $(($# < 2 ? $# : 2))
    "$program" "$@" 2>>"$work/$log" &
    e2e_record game
    pid=$spawned
}
# enter_player NAME: gives NAME in the player dialog and waits for the game's main window.
# Sets main, the window's X, Y, WIDTH and HEIGHT, and cx, cy: the client area's corner,
# below the menu bar.
enter_player() {
    local dialog
    dialog=$(wait_window "Enter Player Name")
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 20 "$1"
    xdotool key Return
    main=$(wait_window "Quillmoor - $1")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    cx=$X; cy=$((Y + HEIGHT - 435))
}
# start_as NAME [LOG]: the game in the work folder started for a new player NAME.
start_as() {
    start_game "${2:-game.log}"
    enter_player "$1"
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
wait_exit() {   # PID [SECONDS]: returns the recorded program's exit status; 10 s unless told
    local index
    e2e_index "$1" || fail "wait_exit: $1 was never recorded"
    for _ in $(seq $((20 * ${2:-10}))); do
        e2e_running "$index" || { e2e_collect "$index"; return "${e2e_status[index]}"; }
        sleep 0.05
    done
    fail "the program did not end within ${2:-10} s"
}

# start_wm none|openbox|xfwm4: a window manager on the script's X server, with its own
# settings from their defaults whatever this machine has (HOME and the XDG folders go to
# the work folder); returns once it manages the screen. "none" starts nothing.
start_wm() {
    export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    case $1 in
    none) return 0 ;;
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    xfwm4)
        start_bus   # xfwm4 reads its settings over a session bus
        xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
        ;;
    *) fail "no such window manager: $1" ;;
    esac
    e2e_record "$1"
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "$1 did not start"
    sleep 0.3
}
# frame ID: "left top width height" of the window with the frame its window manager drew
# round it (none without one).
frame() {
    local x y w h l=0 r=0 t=0 b=0 extents
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $NF}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= //p')
    [[ -n $extents ]] && IFS=', ' read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
