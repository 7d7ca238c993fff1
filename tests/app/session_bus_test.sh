#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program beside session buses of every kind, each made here:
# a socket that accepts and never answers (by path, escaped or not, by
# abstract name, or found at XDG_RUNTIME_DIR/bus) and a
# dbus-daemon stopped with SIGSTOP: the window shows all the same,
# and one line says the program runs without the bus. A dbus-daemon that
# answers: the program is its client, and says nothing; the same bus
# behind a listener that keeps the processor busy for 0.3 s on each
# connection before it answers, as a loaded machine holds a daemon back
# (busy_bus.py): the program waits for it, and says nothing. No bus named and
# none in XDG_RUNTIME_DIR: libdbus starts none (its autolaunch would leave
# dbus-launch and a dbus-daemon running after the program), and nothing
# is said. Run on an X display (tests/x11/xvfb_run.sh).
#   usage: session_bus_test.sh KORNEMER
set -uo pipefail
source "$(dirname "$0")/x11_session.sh"
program=$1
work=$(mktemp -d)
helpers=()
trap 'for pid in "${helpers[@]}"; do kill -CONT "$pid"; kill "$pid"; done 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/run"
# Marks every process this test starts, and whatever they start.
mark="kornemer-session-bus-test-$$-$RANDOM"
readonly silent_line='Корнемер: сеансовая шина D-Bus не отвечает; программа работает без неё, без чтения с экрана / kornemer: the D-Bus session bus does not answer; running without it, without screen readers'
failed=0

# A socket that accepts every connection and never answers; prints its
# address once it listens.
start_silent_socket() {
    /usr/bin/python3 "$(dirname "$0")/silent_socket.py" "$@" &
    helpers+=($!)
}

# A bus whose listener is busy for 0.3 s on each connection, in front of
# the dbus-daemon at this socket; prints its address.
start_busy_bus() {
    /usr/bin/python3 "$(dirname "$0")/busy_bus.py" "$work/busy" "$1" 0.3 &
    helpers+=($!)
}

# A dbus-daemon of its own on a socket here; prints its address.
start_bus() {
    dbus-daemon --session --nofork --address="unix:path=$1" --print-address=1 &
    helpers+=($!)
}

# Starts a helper (a function above, with its arguments) and prints the
# address it prints once it listens.
address_of() {
    local file=$work/address.$1
    "${@:2}" >"$file"
    for _ in $(seq 100); do
        [ -s "$file" ] && break
        sleep 0.1
    done
    head -n 1 "$file"
}

# Whether a process with this pid is a client of the bus at this address.
client_of_bus() {
    local address=$1 pid=$2 name
    for name in $(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply=literal \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames); do
        case $name in :*) ;; *) continue ;; esac
        [ "$(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply=literal \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{ print $2 }')" = "$pid" ] &&
            return 0
    done
    return 1
}

# Processes (other than this test's shell) that carry the mark.
marked_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        grep -qsxz "KORNEMER_TEST_MARK=$mark" "$environ" &&
            echo "$pid $(tr '\0' ' ' 2>/dev/null </proc/"$pid"/cmdline)"
    done
}

# Runs the program with this session bus address ("" for none; and this
# XDG_RUNTIME_DIR, $work/run by default, which holds no bus) and checks
# that its window shows, what it says, and what it leaves: "silent" (the
# line), "client" (a client of the bus, nothing said) or "none" (nothing
# said: through busy_bus.py the bus sees the relay as its client).
check() {
    local what=$1 address=$2 expected=$3 runtime=${4:-$work/run} errors=$work/errors pid window leftovers
    local settings=(-u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime"
                    KORNEMER_TEST_MARK="$mark" QT_QPA_PLATFORM=xcb)
    [ -n "$address" ] && settings+=(DBUS_SESSION_BUS_ADDRESS="$address")
    env "${settings[@]}" "$program" >/dev/null 2>"$errors" &
    pid=$!
    if ! window=$(wait_for_window "$main_window_title"); then
        echo "$what: no window in 20 s; standard error:" >&2
        cat "$errors" >&2
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        failed=1
        return
    fi
    local outcome=ok
    case $expected in
    silent) [ "$(cat "$errors")" = "$silent_line" ] || outcome="expected the one line: $silent_line" ;;
    client) client_of_bus "$address" "$pid" || outcome="not a client of the bus"
            [ ! -s "$errors" ] || outcome="said something" ;;
    none) [ ! -s "$errors" ] || outcome="said something" ;;
    esac
    kill "$pid"
    wait "$pid" 2>/dev/null
    # What the program started must end with it; a dbus-launch daemonises
    # at once, so give it no time to appear only later.
    leftovers=$(marked_processes)
    if [ -n "$leftovers" ]; then
        outcome="left running: $leftovers"
        kill $(echo "$leftovers" | awk '{ print $1 }') 2>/dev/null
    fi
    if [ "$outcome" = ok ]; then
        echo "$what: the window, $expected"
    else
        echo "$what: $outcome; standard error:" >&2
        cat "$errors" >&2
        failed=1
    fi
}

address_of silent_path start_silent_socket "$work/silent" >"$work/silent_path"
address_of silent_escaped start_silent_socket "$work/sil,ent" >/dev/null
mkdir -m 0700 "$work/silent_run"
address_of silent_runtime start_silent_socket "$work/silent_run/bus" >/dev/null
address_of silent_abstract start_silent_socket "@$mark" >"$work/silent_abstract"
address_of full start_silent_socket "$work/full" full >"$work/full_queue"
address_of stopped start_bus "$work/stopped" >"$work/stopped_bus"
kill -STOP "${helpers[-1]}"
address_of answering start_bus "$work/answering" >"$work/answering_bus"
address_of busy start_busy_bus "$work/answering" >"$work/busy_bus"

check "a socket that never answers, by path" "$(cat "$work/silent_path")" silent
check "a socket that never answers, by abstract name" "$(cat "$work/silent_abstract")" silent
check "a socket that never answers, by an escaped path" "unix:path=$work/sil%2cent,guid=0" silent
check "no bus named, a socket that never answers at XDG_RUNTIME_DIR/bus" "" silent "$work/silent_run"
check "a socket whose queue of connections is full" "$(cat "$work/full_queue")" silent
check "a socket where nothing listens" "unix:path=$work/nobody" none
check "a dbus-daemon stopped" "$(cat "$work/stopped_bus")" silent
check "a dbus-daemon that answers" "$(cat "$work/answering_bus")" client
check "a dbus-daemon behind a listener busy for 0.3 s" "$(cat "$work/busy_bus")" none
check "no bus named, none in XDG_RUNTIME_DIR" "" none
exit "$failed"

