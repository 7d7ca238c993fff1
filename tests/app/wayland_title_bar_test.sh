#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The title bar Qt draws itself where the compositor draws none: the
# program in a headless weston of its own (weston decorates no window), on
# a black desktop without a panel, photographed by weston's screenshooter.
# The bar's ink is read from the photograph, column by column, into marks
# (the caption, each button's glyph, an icon) split by gaps of the bar's
# own colour, inside the window's border: the caption must be whole, its
# second word ("Корнемер" in quotes) as wide as its first within a tenth (a
# caption cut at a button loses the end of the second), with at most one
# button (close) after it, never a maximise button; and its ink must stand
# out from the bar, in a dark palette too: at 2.5:1 at least, since weston
# gives the window no focus and Qt 6.8's adwaita draws an unfocused
# window's caption as GNOME does, at 2.9:1.
#   usage: wayland_title_bar_test.sh KORNEMER
set -euo pipefail
program=${1:?usage: $0 KORNEMER}

work=$(mktemp -d "${TMPDIR:-/tmp}/wayland_title_bar.XXXXXX")
weston_pid=
program_pid=
finish() {
    for pid in $program_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT
mkdir -m 0700 "$work/runtime" "$work/shots"
cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xff000000
panel-position=none
INI

# --debug lets the screenshooter in; the pixman renderer draws without a GPU.
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket=wayland-title --idle-time=0 --debug --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$work/runtime/wayland-title" ] && break
    sleep 0.1
done
[ -S "$work/runtime/wayland-title" ] || { echo "weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }

env -u DISPLAY -u QT_WAYLAND_DECORATION XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-title \
    QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# A photograph once the window is up and drawn: two in a row the same,
# with something on the black desktop.
shoot() {
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-title weston-screenshooter \
        >/dev/null 2>&1) || return 1
    convert "$work/shots"/*.png -depth 8 ppm:"$work/$1.ppm"
}
previous=
for _ in $(seq 100); do
    if shoot now; then
        if [ -n "$previous" ] && cmp -s "$work/now.ppm" "$work/before.ppm" &&
            [ "$(convert "$work/now.ppm" -format '%[fx:maxima]' info:)" != 0 ]; then
            break
        fi
        mv "$work/now.ppm" "$work/before.ppm"
        previous=yes
    fi
    sleep 0.2
done
[ -f "$work/now.ppm" ] || { echo "the window never settled on the screen" >&2; cat "$work/program.log" >&2; exit 1; }

python3 - "$work/now.ppm" <<'PY'
import sys

data = open(sys.argv[1], "rb").read()
# A binary PPM: P6, width, height, 255, then RGB bytes.
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace():
        at += 1
    start = at
    while not data[at:at + 1].isspace():
        at += 1
    fields.append(data[start:at])
at += 1
width, height = int(fields[1]), int(fields[2])
pixel = lambda x, y: data[at + 3 * (y * width + x):at + 3 * (y * width + x) + 3]

# The window: everything not the black desktop.
lit = [(x, y) for y in range(height) for x in range(width) if max(pixel(x, y)) > 16]
if not lit:
    sys.exit("nothing on the screen")
left, right = min(x for x, _ in lit), max(x for x, _ in lit)
top = min(y for _, y in lit)
# The bar: its first 30 rows below the border, its colour the commonest.
rows = range(top + 2, top + 30)
colours = {}
for y in rows:
    for x in range(left + 2, right - 1):
        colours[pixel(x, y)] = colours.get(pixel(x, y), 0) + 1
bar = max(colours, key=colours.get)
# Ink: far from the bar's colour, and not the desktop a rounded corner shows.
ink = lambda x, y: max(pixel(x, y)) > 16 and max(abs(a - b) for a, b in zip(pixel(x, y), bar)) > 24
# The columns inside the window's border, which is no mark of the bar.
inside_border = range(left + 2, right - 1)
inked = [any(ink(x, y) for y in rows) for x in inside_border]


def runs(columns, widest_gap):
    """The runs of inked columns, split where more than widest_gap are blank."""
    found, start, gap = [], None, 0
    for x, inky in enumerate(columns):
        if inky:
            if start is None:
                start = x
            end, gap = x, 0
        elif start is not None:
            gap += 1
            if gap > widest_gap:
                found.append((start, end))
                start = None
    if start is not None:
        found.append((start, end))
    return found


marks = runs(inked, 7)
print("window %d px wide; marks in its bar (from inside its border): %s" % (right - left + 1, marks))
if not marks:
    sys.exit("no caption in the title bar")
caption = max(marks, key=lambda m: m[1] - m[0])
# Its words: split at the widest gap inside it, the space.
inside = inked[caption[0]:caption[1] + 1]
gaps = runs([not c for c in inside], 0)
space = max(gaps, key=lambda g: g[1] - g[0])
first, second = space[0], len(inside) - 1 - space[1]
print("caption %d px: words of %d and %d px" % (caption[1] - caption[0] + 1, first, second))
after = [m for m in marks if m[0] > caption[1]]


def luminance(colour):
    linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in colour]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(one, other):
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


# The caption's strongest pixel against the bar, as WCAG measures text.
strongest = max(contrast(pixel(inside_border[x], y), bar)
                for x in range(caption[0], caption[1] + 1) for y in rows)
print("caption's contrast with the bar: %.1f:1" % strongest)
failures = []
if strongest < 2.5:
    failures.append("the caption stands at %.1f:1 against the bar, under 2.5:1" % strongest)
if second < 0.9 * first:
    failures.append("the caption's second word is %d px to the first's %d: cut short" % (second, first))
if len(after) > 1:
    failures.append("%d buttons after the caption (a maximise button among them)" % len(after))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
