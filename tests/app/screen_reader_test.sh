#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The real program as a blind user meets it: Orca reading it over AT-SPI,
# speaking through speech-dispatcher and espeak-ng into a null ALSA sink,
# its debug log recording every utterance. The user tabs through the
# fields and types the coefficients A, B and C; Orca must name each field
# and the button. Then each STEP runs in turn, from the button and back to
# it, and checks what Orca said:
#   press KEY RESULT   KEY pressed on the button: one announcement of RESULT,
#                      and RESULT flashed on the braille display
#   hold KEY RESULT    KEY held down for 2 s, the keyboard repeating: still one
#                      announcement (twice over)
#   where_am_i         Orca's Where am I on the button repeats the last result,
#                      and (Orca 48 and later) shows it on the button's
#                      braille line
#   flat_review        the line above the button, in flat review, is the whole
#                      equation as written, the square in its place
#   words              in each field, moves by words at its end, inside and at
#                      its start, then Tab: the next control is still spoken
#                      (the window did not freeze)
#   number_words       in each field, Ctrl+Left from its end and Ctrl+Right
#                      back: each speaks the whole number, one word
#   several_words      "1 -1e-3 2,5" in the first field: from its start each
#                      Ctrl+Right, the first included, and from its end each
#                      Ctrl+Left speaks the number it moved over
#   back               Shift+Tab back through the fields: each is named, then
#                      its value is spoken once
# With orca_second, the program starts first, before any accessibility bus,
# and Orca after it: Orca must find it and speak its focused field.
#   usage: [KORNEMER_ORCA_LOG=FILE] KORNEMER_ANNOUNCED_BY=notification|announcement \
#          screen_reader_test.sh KORNEMER A B C [orca_second] STEP...
# Run on an X display of its own; starts its own process namespace and
# session bus. Exits 77 (skipped) where it cannot have a namespace.
set -euo pipefail

readonly skipped=77

# Orca refuses to start while another Orca of the same user runs (it asks
# pgrep), whatever its display, as the user's own screen reader may well
# be. In a process namespace of its own, with its own /proc, this run sees
# only its own processes, and everything it started ends with it.
if [ -z "${KORNEMER_ORCA_NAMESPACE:-}" ]; then
    namespace=(unshare --pid --fork --kill-child)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --kill-child)
    # unshare mounts the namespace's /proc itself where / is a mount point.
    # In a chroot it is not, and unshare cannot make every mount private:
    # there /proc alone is made private and mounted anew.
    own_proc='mount --make-private /proc && mount -t proc proc /proc'
    if refusal=$("${namespace[@]}" --mount-proc true 2>&1); then
        namespace+=(--mount-proc)
    elif refusal+=$'\n'$("${namespace[@]}" --mount --propagation unchanged sh -c "$own_proc" 2>&1); then
        namespace+=(--mount --propagation unchanged sh -c "$own_proc && exec \"\$0\" \"\$@\"")
    else
        echo "SKIPPED: this user cannot have a process namespace of its own, and Orca" \
            "would not start beside another Orca of this user. ${namespace[*]}: $refusal" >&2
        exit $skipped
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    KORNEMER_ORCA_NAMESPACE=$work "${namespace[@]}" "$0" "$@" || status=$?
    exit $status
fi
work=$KORNEMER_ORCA_NAMESPACE
# The first process of the namespace: the session runs under it, and when
# it ends, the kernel ends everything still running in the namespace.
# The session bus, and every service it starts (the accessibility bus
# launcher among them, whose socket goes under XDG_RUNTIME_DIR or the
# home's cache), belong to a user of our own from the start: settings in
# memory, a home, a runtime directory.
if [ -z "${KORNEMER_SESSION_BUS:-}" ]; then
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory LANG=C.UTF-8 LANGUAGE=
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_RUNTIME_DIR/speech-dispatcher"
    chmod 700 "$XDG_RUNTIME_DIR"
    KORNEMER_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
    exit
fi

program=$1
coefficients=("$2" "$3" "$4")
shift 4
orca_starts=first
if [ "${1:-}" = orca_second ]; then
    orca_starts=second
    shift
fi
announced_by=${KORNEMER_ANNOUNCED_BY:?how the program announces: notification or announcement}
# Orca's release, its first number ("43.1"; "Orca version 48.1, ...").
orca_release=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1)
[ -n "$orca_release" ] || { echo "orca --version names no release" >&2; exit 1; }
source "$(dirname "$0")/x11_session.sh"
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
# KORNEMER_ORCA_LOG names a file to keep the whole log in, to see why.
[ -z "${KORNEMER_ORCA_LOG:-}" ] || trap 'cp "$orca_log" "$KORNEMER_ORCA_LOG"' EXIT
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

# What Orca has said, one utterance a line, from the log's
#   SPEECH OUTPUT: 'Вычислить push button.'{'established': False}
all_utterances() { sed -nE "s/^.*SPEECH OUTPUT: '(.*)' ?\[?\{.*$/\1/p" "$orca_log"; }
# Each step hears only what Orca said after its first key.
step=start
heard_before=0
logged_before=0
begin_step() {
    step=$1
    heard_before=$(all_utterances | wc -l)
    logged_before=$(wc -l <"$orca_log")
}
# Whether Orca's log has, since the step began, a line with this text.
logged() { tail -n +$((logged_before + 1)) "$orca_log" | grep -aF -- "$1" >/dev/null; }
# What Orca showed on the braille display since the step began, a line
# each, from its log's
#   BRAILLE LINE:  'kornemer application Программа "Корнемер" frame Вычислить push button'
braille_lines() { tail -n +$((logged_before + 1)) "$orca_log" | sed -nE "s/^.*BRAILLE LINE:  '(.*)'$/\1/p"; }
# Whether one of them matches the extended regular expression $1.
braille_showed() { braille_lines | grep -aE -- "$1" >/dev/null; }
shown_in_braille() { braille_lines | sed "s/^/    '/; s/$/'/"; }
# The same for an extended regular expression.
logged_matching() { tail -n +$((logged_before + 1)) "$orca_log" | grep -aE -- "$1" >/dev/null; }
heard() { all_utterances | tail -n +$((heard_before + 1)); }
# Orca's words differ between its releases ("push button" or "button";
# "notification" before the text or as an utterance of its own), so the
# checks read everything heard in the step as one line.
heard_as_line() { heard | tr '\n' ' ' | tr -s ' '; }
fail() {
    echo "Orca said:" >&2
    all_utterances | awk -v n="$heard_before" 'NR <= n { print "    " $0 }' >&2
    echo "step '$step' failed: $1" >&2
    echo "Orca said in this step:" >&2
    heard | sed 's/^/    /' >&2
    exit 1
}
# Waits for Orca to have said, in this step, words that match the
# extended regular expression $1; $2 says what they mean.
wait_for_speech() {
    local pattern=$1 meaning=$2
    for _ in $(seq 200); do
        heard_as_line | grep -aE -- "$pattern" >/dev/null && return 0
        sleep 0.1
    done
    fail "Orca did not say $meaning (/$pattern/)"
}
# Waits until Orca has been silent for a second (at most 10 s).
wait_for_silence() {
    local count last=-1 quiet=0
    for _ in $(seq 100); do
        count=$(all_utterances | wc -l)
        if [ "$count" -eq "$last" ]; then
            quiet=$((quiet + 1))
            [ $quiet -ge 10 ] && return 0
        else
            quiet=0
            last=$count
        fi
        sleep 0.1
    done
}
# A regular expression matching the text literally.
literal() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g'; }
# How often the text $1 was spoken as words of their own, not inside
# others ("2" is not in "2,5"): in this step, or in the text $2.
occurrences() {
    local spoken
    spoken=${2-$(heard_as_line)}
    printf '%s\n' "$spoken" | grep -aoP -- "(?<![^ ])\Q$1\E(?=[ .]|$)" | wc -l
}

readonly field_names=("Коэффициент a" "Коэффициент b" "Коэффициент c")
readonly button_spoken="Вычислить (push )?button"
# The control that a Tab from the field at index $1 reaches.
next_control() {
    if [ "$1" -lt 2 ]; then
        literal "${field_names[$(($1 + 1))]}"
    else
        echo "$button_spoken"
    fi
}

# The result, announced once with no further key, as the program says it
# is announced: built against Qt 6.8 or later through Qt's own
# announcement (AT-SPI's Announcement signal, which Orca presents as a
# message), before it through a notification shown (which Orca speaks
# with its role word).
announced_once() {
    local result=$1
    case $announced_by in
        notification)
            wait_for_speech "notification\.? $(literal "$result")" "the result, as a notification" ;;
        announcement)
            wait_for_speech "$(literal "$result")" "the result"
            logged "EVENT MANAGER: object:announcement for" ||
                fail "the result did not come as an announcement (object:announcement)"
            # Orca 48 reads the button's description afresh only once it has
            # taken in the button's focus, told again after each result; a
            # loaded machine can hold that event back past the next key.
            # Orca 51 names the object's address after its name:
            # "Clearing AT-SPI cache on [button: 'Вычислить' (0x7f...)] Recursive: False".
            wait_until "Orca to take in the button's focus again" 20 \
                logged_matching "Clearing AT-SPI cache on \[button: 'Вычислить'( \(0x[0-9a-f]+\))?\]" ||
                fail "Orca was not told the button's focus again after the result" ;;
    esac
    wait_for_silence
    [ "$(occurrences "$result")" -eq 1 ] || fail "the result was announced $(occurrences "$result") times"
    # On the braille display the result is flashed as a message of its own.
    wait_until "the result on the braille display" 10 braille_showed "^$(literal "$result")\$" ||
        fail "the result did not reach the braille display; it showed:"$'\n'"$(shown_in_braille)"
    last_result=$result
}

press() {
    begin_step "press $1"
    xdotool key "$1"
    announced_once "$2"
}

# X11's repeats reach the program unmarked only now and then, and a
# program that presses on each of them may press once in a hold: two
# holds catch it more often than one.
hold() {
    local n
    xset q | grep 'auto repeat: *on' >/dev/null || fail "the keyboard does not repeat: $(xset q | grep 'auto repeat')"
    for n in 1 2; do
        begin_step "hold $1 ($n)"
        xdotool keydown "$1"
        sleep 2
        xdotool keyup "$1"
        announced_once "$2"
    done
}

# Orca 48 keeps the description it read when the button took the focus
# until it is told the description changed.
where_am_i() {
    begin_step where_am_i
    xdotool key KP_Enter
    # Orca 48 and later show a button's description after it on its braille
    # line; Orca 43 only in place of a missing name, never for this button.
    if [ "$orca_release" -ge 48 ]; then
        wait_until "the button's braille line" 10 braille_showed "(^| )$button_spoken $(literal "$last_result")\$" ||
            fail "the button's braille line lacks the last result; it showed:"$'\n'"$(shown_in_braille)"
    fi
    wait_for_speech "$button_spoken.*$(literal "$last_result")" \
        "the button and then the last result (was a change of its description told?)"
    wait_for_silence
}

flat_review() {
    local square='(в квадрате|²)'
    begin_step flat_review
    xdotool key KP_Home
    wait_for_speech "$(literal "${coefficients[0]}") X $square \+ $(literal "${coefficients[1]}") X \+ $(literal "${coefficients[2]}") = 0" \
        "the equation with the square after the first X"
    wait_for_silence
}

# Tab from the field at index $1: the next control is spoken ($2 says
# after what).
tab_from() {
    xdotool key Tab
    wait_for_speech "$(next_control "$1")" "the next control${2:-}"
    wait_for_silence
}

# Shift+Tab from the control after the field at index $1 into it: its
# name is spoken.
shift_tab_into() {
    begin_step "Shift+Tab into ${field_names[$1]}"
    xdotool key shift+Tab
    wait_for_speech "$(literal "${field_names[$1]}")" "the field's name"
    wait_for_silence
}

back() {
    local i name value utterance before_name
    for i in 2 1 0; do
        name=${field_names[$i]} value=${coefficients[$i]}
        shift_tab_into $i
        # The value once and after the name; no copy of it cut short
        # ("-3", "selected", "Коэффициент b text.", "- selected.").
        [ -n "$value" ] || continue
        before_name=$(heard_as_line)
        before_name=${before_name%%"$name"*}
        [ "$(occurrences "$value" "$before_name")" -eq 0 ] || fail "the value '$value' came before the name"
        [ "$(occurrences "$value")" -eq 1 ] || fail "the value '$value' was spoken $(occurrences "$value") times"
        while IFS= read -r utterance; do
            utterance=${utterance%.}
            utterance=${utterance% selected}
            if [ -n "$utterance" ] && [ "$utterance" != "$value" ] && [ "${value#"$utterance"}" != "$value" ]; then
                fail "the value was also spoken cut short, as '$utterance'"
            fi
        done < <(heard)
    done
    for i in 0 1 2; do
        begin_step "Tab from ${field_names[$i]}"
        tab_from $i
    done
}

# A key pressed while Control is held, as a hand does it: xdotool's own
# chord can let Control go before the key is seen, and Orca then takes
# the move for one by character.
with_control() {
    xdotool keydown ctrl
    sleep 0.1
    xdotool key "$1"
    sleep 0.1
    xdotool keyup ctrl
}

# Shift+Tab from the button back into the first field.
back_to_first_field() {
    local i
    for i in 2 1 0; do
        shift_tab_into $i
    done
}

words() {
    local i move
    back_to_first_field
    for i in 0 1 2; do
        begin_step "words in ${field_names[$i]}"
        # Orca asks for the word at the caret: at the end of the text,
        # inside it and at its start (where a '-' begins it).
        for move in End ctrl+Left ctrl+Right Left ctrl+Right Home ctrl+Right ctrl+Left; do
            case $move in
                ctrl+*) with_control "${move#ctrl+}" ;;
                *) xdotool key "$move" ;;
            esac
            sleep 0.3
        done
        tab_from $i " after moves by words (has the window frozen?)"
    done
}

# Ctrl+$1 in the focused field: the caret moves over the word $2 in one
# move, and Orca speaks it whole, once, as the word it is ("-1e-3", not
# "3", "-", "e", "1-").
word_spoken_after() {
    local word=$2
    begin_step "Ctrl+$1 over '$word'"
    with_control "$1"
    wait_for_speech "(^| )$(literal "$word")[ .]*$" "the whole word, last"
    wait_for_silence
    [ "$(occurrences "$word")" -eq 1 ] || fail "the word was spoken $(occurrences "$word") times"
}

# In each field, Ctrl+Left from its end and Ctrl+Right back.
number_words() {
    local i
    back_to_first_field
    for i in 0 1 2; do
        xdotool key End
        wait_for_silence
        word_spoken_after Left "${coefficients[$i]}"
        word_spoken_after Right "${coefficients[$i]}"
        begin_step "Tab from ${field_names[$i]}"
        tab_from $i
    done
}

# The first field holding several numbers: from its start, Ctrl+Right over
# each in turn, the first one included (Orca takes the word the caret
# started in), then from its end Ctrl+Left back over each.
several_words() {
    local words=(1 -1e-3 2,5) i move
    back_to_first_field
    begin_step "typing '${words[*]}' into ${field_names[0]}"
    xdotool key ctrl+a
    xdotool type --delay 20 -- "${words[*]}"
    for move in Home End; do
        xdotool key $move
        wait_for_silence
        for i in 0 1 2; do
            if [ $move = Home ]; then
                word_spoken_after Right "${words[$i]}"
            else
                word_spoken_after Left "${words[$((2 - i))]}"
            fi
        done
    done
}

# The accessibility bus's socket: in this run's own folders, never in the
# real user's (~/.cache/at-spi/), where another run or a desktop meets it.
check_bus_socket() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) ||
        fail "no accessibility bus"
    address=${address//[[:space:]]/}
    case $address in
        unix:path="$work"/*) ;;
        *) fail "the accessibility bus is not in this run's folders: $address" ;;
    esac
}

start_orca() {
    touch "$orca_log"
    orca 2>"$orca_log" >/dev/null &
    begin_step "Orca's start"
    wait_for_speech "Screen reader on" "that it is on"
    check_bus_socket
}

# Orca 51 grabs, at its start, the single letters and digits of its
# structural navigation on the focused window (the program's), and lets
# them go once it has taken up the program's script; but its X connection
# sends the release only when its main loop first runs, which can be after
# it has spoken the focused field. A letter or digit typed before then goes
# to Orca alone ("-1e-3" reached the field as "--"). Orca reads the
# keyboard only from its main loop, which sends what it holds before it
# reads: a Shift, which the program ignores, shows in Orca's log once the
# grabs have gone. (Orca started first has run its loop long before.)
wait_for_orca_keyboard() {
    begin_step "Orca reading the keyboard"
    xdotool key Shift_L
    wait_until "Orca to read a Shift from the keyboard" 20 logged_matching "keyval_name=['(]Shift_L[')]" ||
        fail "Orca did not read a Shift from the keyboard"
    wait_for_silence
}

openbox >"$work/openbox.log" 2>&1 &
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" --log-dir "$work" >/dev/null 2>&1 &
wait_until "speech-dispatcher" 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

if [ $orca_starts = first ]; then
    # Asking for the accessibility bus starts it, through the session bus.
    wait_until "the accessibility bus" 20 \
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
    start_orca
    begin_step "the program's start"
    start_program "$program"
else
    # The program runs before any accessibility bus: Orca's start brings
    # it up, and Orca must then find the program, its focus in Text1.
    start_program "$program"
    start_orca
fi
wait_for_speech "$(literal "${field_names[0]}")" "the first field"
wait_for_orca_keyboard
for i in 0 1 2; do
    begin_step "typing into ${field_names[$i]}, then Tab"
    [ -n "${coefficients[$i]}" ] && xdotool type --delay 20 -- "${coefficients[$i]}"
    tab_from $i
done
last_result=

while [ $# -gt 0 ]; do
    case $1 in
        press | hold) "$1" "$2" "$3"; shift 3 ;;
        where_am_i | flat_review | words | number_words | several_words | back) "$1"; shift ;;
        *) echo "no step '$1'" >&2; exit 2 ;;
    esac
done
echo "Orca said:"
all_utterances | sed 's/^/    /'
