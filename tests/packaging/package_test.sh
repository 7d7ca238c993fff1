#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks its files and dependencies, unpacks it
# into a fresh root and starts the installed program there: offscreen, and
# on X11 until its window is mapped. Run under xvfb-run.
#   usage: package_test.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build=$1
expected=$2
work=$(mktemp -d)
trap 'kill "${program_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/kornemer_*.deb)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort >"$work/files"
diff -u <(grep -v '^#' "$expected" | grep . | sort) "$work/files"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 'fonts-liberation2 | fonts-dejavu-core'; do
    grep -qF "$library" <<<"$depends" || { echo "Depends lacks $library" >&2; exit 1; }
done

root="$work/root"
dpkg -x "$deb" "$root"
program="$root/usr/bin/kornemer"

# Offscreen: the program builds its window and keeps running until stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$program" || status=$?
[ "$status" -eq 124 ] || { echo "installed kornemer ended by itself with status $status" >&2; exit 1; }

# X11: its window appears with its caption.
source "$(dirname "$0")/../app/x11_session.sh"
start_program "$program"
echo "installed kornemer mapped window $window_id"
