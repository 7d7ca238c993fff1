#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages (Debian 12 or 13) that building and running
# (run), building the release (release) or also testing (test) needs, and
# only when some are missing. What the build needs is debian/control's
# Build-Depends, listed there alone. As root it calls apt-get directly,
# otherwise through sudo.
#   usage: scripts/install-deps.sh run|release|test
set -euo pipefail
source_dir=$(dirname "$0")/..
source "$source_dir/scripts/debian-release.sh"

# build_depends: the packages debian/control's Build-Depends names, each
# relation's first alternative without its version; debhelper-compat is
# the debhelper package.
build_depends() {
    awk '/^Build-Depends:/ { field = 1; sub(/^[^:]*:/, ""); print; next }
         field && /^[ \t]/ { print; next } { field = 0 }' "$source_dir/debian/control" \
        | tr ',' '\n' | sed 's/|.*//; s/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g' | awk 'NF { print $1 }' \
        | sed 's/^debhelper-compat$/debhelper/'
}
mapfile -t build_packages < <(build_depends)

run_packages=(
    # CMake builds it without Debian's packaging tool.
    $(printf '%s\n' "${build_packages[@]}" | grep -v -x debhelper)
    g++
    qt6-qpa-plugins qt6-wayland             # the window on X11 and on Wayland
    "$liberation_fonts" fonts-dejavu-core   # Cyrillic faces for the font chain
)
# The release: build-essential and xz for the source tarball; then what
# debian/control's Build-Depends asks for, as apt-get build-dep reads it
# (below).
release_packages=(build-essential xz-utils)
test_packages=(
    "${run_packages[@]}" "${release_packages[@]}" "${build_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
    libgmp-dev pkg-config                   # exact reference of the differential test
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick  # real X11, driven and photographed
    desktop-file-utils appstream file       # validating the installed files
    git                                     # the release: the source tarball from the last commit
    reuse python3-debian lintian man-db     # licence notices, the package as Debian's tools see it
    cme libconfig-model-dpkg-perl $licence_reconciler  # debian/copyright as a sponsor checks it
    reprotest faketime disorderfs gdb       # the package reproduced, its debugging symbols read
    debootstrap                             # fresh roots of this release to install the package into
    clang libclang-rt-dev                   # libFuzzer and its sanitizer runtimes
    libx11-dev                              # the start-up benchmark's map timer
    locales                                 # the widget tests in a Russian locale
    qt6-base-private-dev                    # the widget tests switch the platform's accessibility on
    orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core dbus-daemon openbox  # read by a screen reader
    sway wtype wl-clipboard python3-pyatspi # natively on Wayland: a headless compositor, typed into, pasted into, read over AT-SPI
    xclip python3-xlib python3-gi gir1.2-atspi-2.0  # the random test: the clipboard, the X ping, AT-SPI
    dbus-x11                                # libdbus's autolaunch, which the program must not start
    adwaita-qt6 qt6ct qt6-gtk-platformtheme kde-style-breeze  # the focus ring under Debian's Qt styles and colour schemes
    weston                                  # a compositor that leaves the title bar to Qt, photographed
)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    release) wanted=("${release_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 run|release|test" >&2; exit 2 ;;
esac

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# Without root or sudo (Debian has no sudo when a root password was set at
# install), say what to run as root instead of failing on a missing command.
need_root() {
    if [ ${#as_root[@]} -eq 0 ] || command -v sudo >/dev/null; then return; fi
    echo "$0: neither root nor sudo; as root, run:" >&2
    echo "    $*" >&2
    echo "then run this command again." >&2
    exit 1
}

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    need_root "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Build-Depends with their versions, when dpkg-checkbuilddeps finds one
# unmet.
if [ "$1" != run ] && ! dpkg-checkbuilddeps "$source_dir/debian/control" 2>/dev/null; then
    need_root "cd $(realpath "$source_dir") && apt-get build-dep ./"
    echo "Installing the Build-Depends of debian/control"
    [ ${#missing[@]} -gt 0 ] || "${as_root[@]}" apt-get update -qq
    (cd "$source_dir" && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./)
fi

# The tests' locales, generated once: Russian, as the program's users run
# it, and Turkish, whose letters' order tries the scripts' patterns.
missing_locales=()
for locale in ru_RU tr_TR; do
    [ "$1" = test ] && ! locale -a 2>/dev/null | grep -qx "$locale.utf8" && missing_locales+=("$locale")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
    need_root "$(printf "echo '%s.UTF-8 UTF-8' >> /etc/locale.gen && " "${missing_locales[@]}")locale-gen"
    for locale in "${missing_locales[@]}"; do
        echo "Generating the locale $locale.UTF-8"
        "${as_root[@]}" sed -i "s/^# *\($locale.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        grep -qx "$locale.UTF-8 UTF-8" /etc/locale.gen || echo "$locale.UTF-8 UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${as_root[@]}" locale-gen
fi
