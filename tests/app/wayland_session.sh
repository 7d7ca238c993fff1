#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Runs a command in a Wayland session of its own: sway on its headless
# backend (one 1024x768 output, software rendering, no XWayland), so any
# number can run side by side. Sway refuses to run as root, so as root it
# runs as nobody; each side has its own runtime directory (mode 0700, as
# Qt and sway ask), and the command reaches the compositor's socket by its
# path. The command sees a Wayland session as a desktop sets it up:
# WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, no DISPLAY, and SWAYSOCK for
# swaymsg. Sway has exited before this does.
#   usage: wayland_session.sh COMMAND [ARG...]
# Exits with the command's status.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/wayland_session.XXXXXX")
compositor=$work/compositor
sway_pid=
stop_compositor() {
    if [ -n "$sway_pid" ]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_compositor EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 0711 "$work"
fi
mkdir -m 0700 "$compositor" "$work/client"
mkfifo -m 0600 "$compositor/ready"
# Once sway runs its exec lines it is ready: one of them names its socket
# and its IPC socket through the pipe.
cat >"$compositor/config" <<EOF
xwayland disable
output HEADLESS-1 resolution 1024x768 position 0 0
exec printf '%s %s\\n' "\$WAYLAND_DISPLAY" "\$SWAYSOCK" >"$compositor/ready"
EOF
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$compositor"

# Sway holds the pipe open for writing, so its end (before it is ready)
# ends the read at once.
env -i PATH="$PATH" HOME="$compositor" XDG_RUNTIME_DIR="$compositor" LANG=C.UTF-8 \
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_compositor[@]}" sway --config "$compositor/config" \
    3>"$compositor/ready" >"$work/sway.log" 2>&1 &
sway_pid=$!
if ! read -r -t 30 socket ipc_socket <"$compositor/ready" || [ -z "$ipc_socket" ]; then
    echo "$0: sway did not start:" >&2
    cat "$work/sway.log" >&2
    exit 1
fi

status=0
env -u DISPLAY WAYLAND_DISPLAY="$compositor/$socket" SWAYSOCK="$ipc_socket" XDG_SESSION_TYPE=wayland \
    XDG_RUNTIME_DIR="$work/client" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$sway_pid" 2>/dev/null || echo "$0: sway ended before the command" >&2
    echo "$0: what sway said:" >&2
    cat "$work/sway.log" >&2
fi
exit "$status"
