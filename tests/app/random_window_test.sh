#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The random test of the real window (random_window_test.py) on a session
# bus of its own, whose accessibility bus the program joins without a
# screen reader. The session starts with the test's own home and runtime
# folders, so the accessibility bus's socket lands there and no other
# session, a desktop's own or a second run, meets it.
#   usage: [KORNEMER_RANDOM_SEED=N] [KORNEMER_RANDOM_ACTIONS=N] \
#          random_window_test.sh KORNEMER ROOTS_ORACLE
# Run on an X display of its own (tests/x11/xvfb_run.sh).
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/random_window.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/home/.cache XDG_CONFIG_HOME=$work/home/.config
# The window's texts are read and typed in UTF-8, whatever locale the
# developer's LC_ALL or LC_* name.
export GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The interpreter with Debian's modules (python3-gi, python3-xlib), whatever
# else PATH holds.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/random_window_test.py" "$@"
