#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program as a blind user meets it: Orca reading it over AT-SPI,
# speaking through speech-dispatcher and espeak-ng into a null ALSA sink,
# its debug log recording every utterance. The user tabs through the
# fields, types the coefficients, presses the button by KEY, and Orca must
# speak each field and then the result, with no further key.
#   usage: screen_reader_test.sh KORNEMER A B C KEY SPOKEN_RESULT
# Run on an X display of its own (xvfb-run); starts its own session bus.
set -euo pipefail

if [ -z "${KORNEMER_SESSION_BUS:-}" ]; then
    # Serialised across builds on one machine: Orca refuses to start while
    # another Orca of the same user runs, whatever its display.
    exec flock --wait 120 "${TMPDIR:-/tmp}/kornemer-screen-reader.lock" \
        env KORNEMER_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

program=$1
coefficients=("$2" "$3" "$4")
press_key=$5
spoken_result=$6
source "$(dirname "$0")/x11_session.sh"

work=$(mktemp -d)
started=()
# Waits for everything it started to end, Orca above all: the next Orca
# would refuse to start beside it. What ignores the request gets 5 s.
cleanup() {
    if [ ${#started[@]} -gt 0 ]; then
        kill "${started[@]}" 2>/dev/null || true
        (sleep 5 && kill -9 "${started[@]}") >/dev/null 2>&1 &
        local watchdog=$!
        wait "${started[@]}" 2>/dev/null || true
        kill "$watchdog" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A user of our own: settings in memory, a home, a runtime directory.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory LANG=C.UTF-8 LANGUAGE=
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_RUNTIME_DIR/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# Speech-dispatcher's own configuration, playing through ALSA rather than
# PulseAudio (of which there is none); in the user's directory, so that a
# dispatcher Orca might start itself would read it too.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Orca's debug output, which records every utterance ("SPEECH OUTPUT: ..."),
# goes to its standard error (line-buffered) once its level is lowered from
# its own start-up file; --debug-file would buffer it in blocks.
orca_log=$work/orca.log
echo 'import orca.debug; orca.debug.debugLevel = orca.debug.LEVEL_INFO' >"$XDG_DATA_HOME/orca/orca-customizations.py"

# Waits (up to $2 s) for the command in the remaining arguments to succeed.
wait_until() {
    local what=$1 seconds=$2
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "timed out waiting for $what" >&2
    return 1
}
spoken() { grep -aqF "SPEECH OUTPUT: '$1" "$orca_log"; }
# Waits for Orca to have said something that begins with $1.
wait_for_speech() {
    wait_until "Orca to say '$1'" 20 spoken "$1" || {
        echo "Orca said:" >&2
        grep -a "SPEECH OUTPUT" "$orca_log" >&2 || tail -n 20 "$orca_log" >&2
        return 1
    }
}

openbox >"$work/openbox.log" 2>&1 &
started+=($!)
# Asking for the accessibility bus starts it, through the session bus.
wait_until "the accessibility bus" 20 \
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" --log-dir "$work" >/dev/null 2>&1 &
started+=($!)
wait_until "speech-dispatcher" 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

no_other_orca() { ! pgrep -u "$(id -u)" -x orca; }
wait_until "another Orca of this user to end" 30 no_other_orca
orca 2>"$orca_log" >/dev/null &
started+=($!)
wait_for_speech "Screen reader on."

start_program "$program"
started+=("$program_pid")
wait_for_speech "Коэффициент a"
names=("Коэффициент b" "Коэффициент c" "Вычислить push button")
for i in 0 1 2; do
    [ -n "${coefficients[$i]}" ] && xdotool type --delay 20 -- "${coefficients[$i]}"
    xdotool key Tab
    wait_for_speech "${names[$i]}"
done
xdotool key "$press_key"
wait_for_speech "notification $spoken_result"
grep -a "SPEECH OUTPUT" "$orca_log"
