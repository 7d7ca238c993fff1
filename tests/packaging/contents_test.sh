#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# The Debian package debhelper built holds exactly the expected files
# (cmake --install's, and debhelper's Debian changelog), depends on the
# libraries its binary needs and on the font the layout is measured for, by
# what the packages installed here hold rather than by their names, and its
# binary is built as Debian builds: hardened (BIND_NOW, PIE, stack
# protector), with no RUNPATH, at dpkg-buildflags' optimisation level and no
# other, calling no function that fortify could check but the block copies
# GCC and libstdc++ emit, and stripped by dh_strip: no symbols, no .comment
# or .note, its debugging data compressed by dwz in the -dbgsym package
# beside it, found by build id and by .gnu_debuglink, and by gdb, whose
# backtrace names the function and its source line. Its copyright file is
# machine-readable.
#   usage: contents_test.sh PACKAGE_DIR EXPECTED_FILE_LIST
set -euo pipefail
# readelf, gdb and dpkg speak the locale's language: the checks read their English.
export LC_ALL=C.UTF-8
deb=$(ls "$1"/kornemer_*.deb)
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort >"$work/files"
diff -u <({ grep -v '^#' "$expected" | grep .; echo ./usr/share/doc/kornemer/changelog.Debian.gz; } | sort) "$work/files"

# Qt's Wayland plugin, for a window of its own on a Wayland desktop.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is '$(dpkg-deb -f "$deb" Recommends)', not qt6-wayland"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
IFS=',' read -ra relations <<<"$depends"

# meets ALTERNATIVE [PACKAGE]: PACKAGE (by default the one ALTERNATIVE names),
# at the version installed here, is what ALTERNATIVE ("name" or
# "name (op version)") asks for.
meets() {
    [[ $1 =~ ^[[:space:]]*([^[:space:](]+)[[:space:]]*(\(([<>=]+)[[:space:]]*([^[:space:])]+)\))?[[:space:]]*$ ]] \
        || fail "Depends has a relation that is not 'name (op version)': $1"
    local name=${BASH_REMATCH[1]%:*} op=${BASH_REMATCH[3]} version=${BASH_REMATCH[4]} installed
    [ "$name" = "${2:-$name}" ] || return 1
    installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$name" 2>/dev/null | awk '$1 == "ii" { print $2 }')
    [ -n "$installed" ] && { [ -z "$op" ] || dpkg --compare-versions "$installed" "$op" "$version"; }
}
# depended_on PACKAGE...: one of them, as installed here, meets an alternative
# of a relation of Depends.
depended_on() {
    local relation alternative package
    for relation in "${relations[@]}"; do
        IFS='|' read -ra alternatives <<<"$relation"
        for alternative in "${alternatives[@]}"; do
            for package in "$@"; do meets "$alternative" "$package" && return 0; done
        done
    done
    return 1
}
# owners PATTERN: the packages that own the files matching PATTERN here.
owners() {
    dpkg-query -S "$1" 2>/dev/null | grep ': /' | sed 's/: .*//; s/, /\n/g' | sed 's/:.*//' | sort -u
}

# Each relation is met on this machine, which the package was built on: no
# relation names a package only another release has.
for relation in "${relations[@]}"; do
    IFS='|' read -ra alternatives <<<"$relation"
    met=false
    for alternative in "${alternatives[@]}"; do meets "$alternative" && met=true; done
    $met || fail "no package installed here meets the relation '${relation# }'"
done

# Each library the binary needs, and the face the layout is measured for, is
# brought by what Depends names, whatever name this release gives it.
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/kornemer
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
needed=$(readelf -d -W "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "kornemer needs no shared library: not the binary expected"
for file in $needed "LiberationSans-Regular.ttf"; do
    case $file in
        *.ttf) pattern="*/$file" ;;
        *) pattern="*/$multiarch/$file" ;;
    esac
    mapfile -t providers < <(owners "$pattern")
    [ ${#providers[@]} -gt 0 ] || fail "no package installed here has $file"
    depended_on "${providers[@]}" || fail "$file comes from ${providers[*]}, which Depends does not bring"
done

dynamic=$(readelf -d -W "$program")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "kornemer is not linked with BIND_NOW"
grep -q 'Flags:.*PIE' <<<"$dynamic" || fail "kornemer is not a PIE"
! grep -E 'RUNPATH|RPATH' <<<"$dynamic" || fail "kornemer carries a RUNPATH"
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "kornemer has no stack protector"
# Fortify checks a call whose glibc function has a __NAME_chk; hardening-check
# calls the binary unfortified when it imports such functions and no
# __NAME_chk. The only ones allowed are the block copies that GCC emits for
# aggregates and libstdc++ for its containers, which never pass through
# glibc's checking wrappers (docs/packaging.md).
fortifiable=$(readelf --dyn-syms -W "/lib/$multiarch/libc.so.6" | awk '{ print $8 }' | sed -n 's/^__\(.*\)_chk@.*/\1/p' | sort -u)
imported=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)
unfortified=$(comm -12 <(echo "$fortifiable") <(echo "$imported") | grep -v -x -E 'memcpy|memmove|memset' || true)
[ -z "$unfortified" ] || fail "kornemer calls unfortified $(echo $unfortified)"
sections=$(readelf -S -W "$program")
! grep -E '\.symtab|\.debug_' <<<"$sections" || fail "kornemer is not stripped"
! grep -E '\] \.(comment|note) ' <<<"$sections" || fail "kornemer keeps a .comment or .note section"

# The debugging symbols: kornemer-dbgsym, beside the package.
version=$(dpkg-deb -f "$deb" Version)
dbgsym=$(dirname "$deb")/kornemer-dbgsym_${version}_$(dpkg-deb -f "$deb" Architecture).deb
[ -f "$dbgsym" ] || fail "no $dbgsym"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
debug_path=./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ "$(dpkg-deb -c "$dbgsym" | awk '$1 !~ /^d/ { print $1, $NF }')" = "-rw-r--r-- $debug_path
lrwxrwxrwx kornemer" ] || fail "kornemer-dbgsym does not hold just $debug_path (0644) and its doc link"
for field in "Depends:kornemer (= $version)" "Auto-Built-Package:debug-symbols" "Build-Ids:$build_id" "Section:debug"; do
    [ "$(dpkg-deb -f "$dbgsym" "${field%%:*}")" = "${field#*:}" ] || fail "kornemer-dbgsym's ${field%%:*} is not ${field#*:}"
done
dpkg-deb -x "$dbgsym" "$work/dbgsym"
debug_file=$work/dbgsym/$debug_path
objcopy --dump-section .gnu_debuglink="$work/debuglink" "$program" 2>/dev/null || fail "kornemer has no .gnu_debuglink"
/usr/bin/python3 - "$work/debuglink" "$debug_file" <<'PYTHON' || fail "kornemer's .gnu_debuglink does not name its debug file"
import os, struct, sys, zlib
link = open(sys.argv[1], "rb").read()
name = link.split(b"\0")[0].decode()
crc, = struct.unpack("<I", link[-4:])
assert name == os.path.basename(sys.argv[2]), name
assert crc == zlib.crc32(open(sys.argv[2], "rb").read()), "CRC"
PYTHON
# dwz has shared the DIEs that repeat among the units out into partial units.
[ "$(readelf --debug-dump=info "$debug_file" 2>/dev/null | grep -c DW_TAG_partial_unit)" -gt 0 ] || fail "the debug file is not compressed by dwz"
# gdb reads the symbols and the lines from the -dbgsym package's file.
backtrace=$(QT_QPA_PLATFORM=offscreen timeout 120 gdb -batch -nx -iex "set debug-file-directory $work/dbgsym/usr/lib/debug" \
    -ex 'break QApplication::exec' -ex run -ex bt -ex kill "$program" 2>&1) || true
grep -q -E ' in main \(argc=.*\) at \./app/main\.cpp:[0-9]+$' <<<"$backtrace" || { echo "$backtrace" >&2; fail "gdb's backtrace has no symbols"; }
# Compiled at dpkg-buildflags' -O level only, as each unit's producer says.
wanted=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS | grep -o -E '(^| )-O[^ ]*' | tr -d ' ')
levels=$(readelf --debug-dump=info -z "$debug_file" 2>/dev/null | grep DW_AT_producer | grep -o -E ' -O[^ ]*' | sort -u | tr -d ' ')
[ "$levels" = "$wanted" ] || fail "compiled at $(echo $levels), not dpkg-buildflags' $wanted alone"

/usr/bin/python3 -c 'import sys; from debian.copyright import Copyright; Copyright(open(sys.argv[1]), strict=True)' \
    "$work/root/usr/share/doc/kornemer/copyright" || fail "the copyright file is not in the DEP-5 format"
echo "package contents as expected"
