#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch
# root as dpkg would install it, and checks what a player's machine gets:
# the package's fields, the game in Debian's games layout, its images, its
# manual page, copyright and changelog, its menu entry, metainfo and icons.
# Debian's own checkers judge the package (lintian: no error, no warning),
# the metainfo (appstreamcli) and the menu entry (desktop-file-validate).
# Usage: build-and-unpack.sh BUILD_DIR SOURCE_DIR WORK_DIR [--no-lintian]
set -euo pipefail
build_dir="$1"
source_dir="$2"
work_dir="$3"
run_lintian=yes
[ "${4:-}" = --no-lintian ] && run_lintian=no

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work_dir"
mkdir -p "$work_dir"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work_dir/deb" >"$work_dir/cpack.log" 2>&1 ||
    { cat "$work_dir/cpack.log" >&2; fail "cpack could not build the package"; }

debs=("$work_dir"/deb/veltrisa_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one veltrisa_*.deb, found: ${debs[*]}"
deb="${debs[0]}"
echo "Package: $deb ($(stat -c %s "$deb") bytes)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = veltrisa ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
depends="$(field Depends)"
echo "Depends: $depends"
# dpkg-shlibdeps fills these in from the binary; without it the game would
# install on a machine that cannot run it. SFML's packages carry the
# release's SFML version in their names (2.5 on Debian 12, 2.6 on 13).
for library in 'libsfml-graphics[0-9.]+' 'libsfml-window[0-9.]+' 'libsfml-system[0-9.]+' 'libstdc\+\+6' 'libc6'; do
    [[ "$depends" =~ (^|[ ,])$library([ ,]|$) ]] || fail "Depends lacks $library"
done

root="$work_dir/root"
dpkg-deb -x "$deb" "$root"

# Debian's games layout, and nothing of the plain install's.
[ -x "$root/usr/games/veltrisa" ] || fail "usr/games/veltrisa is missing or not executable"
for plain in usr/bin usr/share/veltrisa usr/share/doc/veltrisa/LICENSE; do
    [ ! -e "$root/$plain" ] || fail "$plain belongs to a plain install, not to the package"
done
shopt -s nullglob
for image in "$source_dir"/images/*.png; do
    name="$(basename "$image")"
    cmp -s "$image" "$root/usr/share/games/veltrisa/images/$name" ||
        fail "usr/share/games/veltrisa/images/$name differs or is missing"
done

doc="$root/usr/share/doc/veltrisa"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" ||
    fail "usr/share/doc/veltrisa/copyright is missing or not machine-readable"
for licence in Zlib CC-BY-4.0 bitstream-vera "Expat or public-domain" Expat public-domain; do
    grep -qx "License: $licence" "$doc/copyright" || fail "the copyright file lacks the $licence licence"
done
# The README's links lead to the installed pages; its licence links to the
# copyright file's texts.
cmake "-DSOURCE=$doc" '-DELSEWHERE=^LICENSES?(/|$)' -P "$source_dir/tests/cmake/docs-links.cmake" ||
    fail "a link in usr/share/doc/veltrisa leads nowhere"
version="$(field Version)"
zcat "$doc/changelog.gz" | head -n 1 | grep -qF "veltrisa ($version) " ||
    fail "changelog.gz does not start with version $version"
zcat "$root/usr/share/man/man6/veltrisa.6.gz" | grep -q '^\.TH VELTRISA 6 ' || fail "no manual page in section 6"

id=org.veltrisa.Veltrisa
desktop="$root/usr/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no menu entry"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
# StartupWMClass is the class SFML gives the window on X11: its title.
for line in Name=Veltrisa Exec=veltrisa Icon=veltrisa StartupWMClass=Veltrisa; do
    grep -qxF -- "$line" "$desktop" || fail "the menu entry lacks the line $line"
done
grep -qE '^Categories=(.*;)?Game;' "$desktop" || fail "the menu entry is not in the Game category"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -qF "<release version=\"$version\" " "$metainfo" || fail "the metainfo's release is not $version"

for size in 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/veltrisa.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not a $size x $size PNG"
done

if [ "$run_lintian" = yes ]; then
    # Informational tags are shown and allowed; errors and warnings fail.
    lintian --info --display-info --fail-on error,warning "$deb" || fail "lintian finds errors or warnings"
fi
echo "Package contents check out"
