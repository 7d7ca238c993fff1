#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Pastes through the real clipboard into the real program, on X11 (xclip)
# or natively on Wayland (wl-copy):
#   numbers   a number copied with its line break or tab, into each field,
#             then the button: the fields hold what they show and the roots
#             are those of the numbers; a NUL reaches AT-SPI as a blank,
#             with the rest after it;
#   memory    (X11) huge pastes under an address-space limit (ulimit -v)
#             a little above what the idle program uses: each is refused
#             or held, never an abort, and the window goes on solving.
# Fields and labels are read over AT-SPI.
#   usage: paste_test.sh x11|wayland numbers|memory KORNEMER ATSPI_PYTHON
# Run with a session bus of its own, on X11 on a display of its own
# (tests/x11/xvfb_run.sh), on Wayland in tests/app/wayland_session.sh.
set -euo pipefail
platform=$1 part=$2 program=$3 python=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/paste_test.XXXXXX")
pid= copier=
stop_copier() {
    [ -z "$copier" ] || { kill "$copier" 2>/dev/null || true; wait "$copier" 2>/dev/null || true; }
    copier=
}
stop() {
    [ -z "$pid" ] || { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
    stop_copier
    pid=
}
trap 'stop; rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Each platform's ways to start the program (start sets pid), type keys
# (key takes keysym names), paste, put a file on the clipboard and see the
# fault report.
case $platform in
x11)
    source "$(dirname "$0")/x11_session.sh"
    start() { start_program "$program"; pid=$program_pid; }
    key() { xdotool key "$@"; }
    paste_key() { xdotool key ctrl+v; }
    type_text() { xdotool type --delay 20 -- "$1"; }
    # Puts the file on the clipboard, served by xclip in the foreground.
    copy() {
        stop_copier
        xclip -quiet -selection clipboard -i "$1" >/dev/null 2>&1 &
        copier=$!
        for _ in $(seq 100); do
            xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        echo "xclip never held the clipboard" >&2
        return 1
    }
    report_shown() { xdotool search --onlyvisible --name "^${report_title}\$" >/dev/null 2>&1; }
    ;;
wayland)
    [ "$part" = numbers ] || { echo "$0: $part runs on X11 only" >&2; exit 2; }
    source "$(dirname "$0")/wayland_driving.sh"
    # A desktop session's locale, as in the other Wayland tests.
    export LC_ALL=C.UTF-8
    start() {
        "$program" &
        pid=$!
        wait_for_window "$pid" "shell=xdg_shell $(titled "$main_window_title") $focused"
    }
    key() {
        local name keys=()
        for name in "$@"; do keys+=(-k "$name"); done
        send_keys "${keys[@]}"
    }
    paste_key() { send_keys -M ctrl v -m ctrl; }
    # Puts the file on the clipboard, served by a wl-copy of this test's
    # own, and waits until the clipboard gives back exactly the file's
    # bytes as text/plain, the type the program asks for. wl-copy is told
    # the type: it guesses one from the content, and takes "-7,5\n" for a
    # troff page (application/x-troff-man) and a text with a NUL for
    # application/octet-stream, which offer the program no text, so that
    # paste came out empty. It serves every read (with --paste-once the
    # wait's own read is the one it serves), and runs in the foreground,
    # so it ends with the test (left to itself it forks a server that
    # outlives it).
    copy() {
        stop_copier
        wl-copy --foreground --type text/plain <"$1" >/dev/null 2>&1 &
        copier=$!
        for _ in $(seq 100); do
            wl-paste --no-newline --type text/plain 2>/dev/null | cmp -s - "$1" && return 0
            sleep 0.1
        done
        echo "wl-copy never held the clipboard" >&2
        return 1
    }
    report_shown() { has_window "$pid" "$(titled "$report_title")"; }
    ;;
*)
    echo "usage: $0 x11|wayland numbers|memory KORNEMER ATSPI_PYTHON" >&2
    exit 2
    ;;
esac

# What AT-SPI reads, one line: the three fields, the two roots and the
# message, each quoted (JSON), or nothing before the program is on the bus;
# with an argument, whether the equation line holds that text (0 or 1)
# instead; with "length", the length of field a's text; with "tip", the
# texts of the tool tips the program shows; with "field N", field N's text.
read_window() {
    "$python" - "$pid" "$@" <<'PY'
import json, sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != int(sys.argv[1]):
        continue
    if len(sys.argv) > 2 and sys.argv[2] == "tip":
        tips = [c for c in app if c is not None and c.getRole() == pyatspi.ROLE_TOOL_TIP]
        print(json.dumps([t.name or t.queryText().getText(0, -1) for t in tips], ensure_ascii=False))
        break
    frame = app[0]
    children = list(frame)
    text = lambda node: node.queryText().getText(0, -1)
    fields = [c for c in children if c.getRole() == pyatspi.ROLE_TEXT]
    named = {c.name: i for i, c in enumerate(children)}
    roots = [children[named["Х1 ="] + 1], children[named["Х2 ="] + 1], children[-1]]
    equation = children[children.index(fields[-1]) + 1]
    if len(sys.argv) > 2 and sys.argv[2] == "field":
        print(json.dumps([text(fields[int(sys.argv[3])])], ensure_ascii=False))
    elif len(sys.argv) > 2 and sys.argv[2] == "length":
        print(fields[0].queryText().characterCount)
    elif len(sys.argv) > 2:
        print(int(sys.argv[2] in text(equation)))
    else:
        print(json.dumps([text(f) for f in fields] + [text(r) for r in roots], ensure_ascii=False))
PY
}
# Waits up to 10 s for read_window (with the arguments after the first) to
# print the first; prints what it read last.
wait_for_read() {
    local expected=$1 read=
    shift
    for _ in $(seq 50); do
        read=$(read_window "$@" 2>/dev/null) || read=
        [ "$read" = "$expected" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    echo "$read"
}
# A JSON line as read_window prints it, from printf formats.
as_read() {
    "$python" -c 'import json, sys; print(json.dumps(sys.argv[1:], ensure_ascii=False))' "$@"
}
# Each field's clipboard text (printf %b), what the fields and the echo
# then hold, and the roots and message after the button ("-": no press).
# Up to three programs a row: a key lost on a loaded machine leaves other
# texts, a wrong paste the same ones each time.
numbers() {
    local a b c shown_a shown_b shown_c x1 x2 message expected read i text attempt
    while IFS='|' read -r a b c shown_a shown_b shown_c x1 x2 message; do
        [ "$x1" = - ] && x1= x2= message=
        expected=$(as_read "$shown_a" "$shown_b" "$shown_c" "$x1" "$x2" "$message")
        for attempt in 1 2 3; do
            start
            i=0
            for text in "$a" "$b" "$c"; do
                printf '%b' "$text" >"$work/clip.$i"
                copy "$work/clip.$i"
                paste_key
                # The program reads the clipboard when it handles the key:
                # the next copy waits for that.
                wait_for_read "$(as_read "$(printf '%s' "$expected" | "$python" -c \
                    'import json, sys; print(json.loads(sys.stdin.read())['"$i"'])')")" field "$i" >/dev/null
                key Tab
                i=$((i + 1))
            done
            [ -z "$message" ] || key space
            read=$(wait_for_read "$expected")
            [ "$read" = "$expected" ] && break
            report_shown && break  # a fault, not a lost key
            echo "pasted $a $b $c, try $attempt: read $read; again in a new program"
            [ "$attempt" -eq 3 ] || stop
        done
        if [ "$read" = "$expected" ]; then
            echo "pasted $a $b $c: $read"
        else
            fail "pasted $a $b $c: read $read, expected $expected"
        fi
        [ "$(read_window "$shown_a")" = 1 ] || fail "pasted $a $b $c: the equation line lacks '$shown_a'"
        ! report_shown || fail "pasted $a $b $c: the fault report shows"
        stop
    done <<'ROWS'
2,5\n|-7,5\n|5\n|2,5 |-7,5 |5 |2|1| 
1\r\n|-3\r\n|2\r\n|1  |-3  |2  |2|1| 
-3\t\n|\t0\n|12\t\n|-3  | 0 |12  |-2|2| 
\n1\n\n|2\r\n|1\t| 1  |2  |1 | | |Корни одинаковые
1\00002|-3|2|1 2|-3|2|-||
ROWS
}

# The idle program's peak address space, in kB, from a run of its own.
idle_peak() {
    start
    sleep 1
    awk '/^VmPeak:/ { print $2 }' "/proc/$pid/status"
    stop
}

# Pastes of this many characters into field a, each in a program whose
# address space is limited to its idle peak and this many MB more: what
# the paste must do (held, or refused with which message), then 1, -3, 2
# typed into the fields must give 2 and 1.
memory() {
    local peak chars extra outcome expected read status
    local -A said=(
        [long]="Вставка не принята: поле вмещает не больше 1 000 000 знаков."  # no-break spaces
        [memory]="Вставка не принята: не хватает памяти."
    )
    peak=$(idle_peak)
    echo "the idle program's peak address space: $((peak / 1024)) MB"
    while read -r chars extra outcome; do
        head -c "$((chars - 2))" /dev/zero | tr '\0' 7 | sed '1s/^/1,/' >"$work/clip"
        copy "$work/clip"
        (ulimit -v $((peak + extra * 1024)) && exec "$program") &
        pid=$!
        window_id=$(wait_for_window "$main_window_title")
        xdotool windowfocus --sync "$window_id"
        paste_key
        if [ "$outcome" = held ]; then
            read=$(wait_for_read "$chars" length)
            [ "$read" = "$chars" ] || fail "$chars characters under +$extra MB: not held (field a holds $read)"
            key ctrl+a BackSpace
        else
            expected=$(as_read "${said[$outcome]}")
            read=$(wait_for_read "$expected" tip)
            [ "$read" = "$expected" ] || fail "$chars characters under +$extra MB: the message reads $read, expected $expected"
        fi
        type_text 1 && key Tab && type_text -3 && key Tab && type_text 2 && key Tab space
        expected=$(as_read 1 -3 2 2 1 " ")
        read=$(wait_for_read "$expected")
        if kill -0 "$pid" 2>/dev/null; then
            [ "$read" = "$expected" ] || fail "$chars characters under +$extra MB, $outcome: then read ${read:0:200}"
            echo "$chars characters under +$extra MB: $outcome, then $read"
        else
            status=0
            wait "$pid" || status=$?
            pid=
            fail "$chars characters under +$extra MB: the program ended with status $status"
        fi
        stop
    done <<'ROWS'
10000000 100 long
100000000 200 memory
1000000 40 memory
1000000 400 held
ROWS
}

"$part"
exit "$failed"
