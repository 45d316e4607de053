#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch
# root as dpkg would install it, and checks what a player's machine gets:
# the package's fields, the game, its images, its menu entry and its icons.
# Usage: build-and-unpack.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build_dir="$1"
source_dir="$2"
work_dir="$3"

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
# install on a machine that cannot run it.
for library in libsfml-graphics2.5 libsfml-window2.5 libsfml-system2.5 libstdc++6 libc6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library"
done

root="$work_dir/root"
dpkg-deb -x "$deb" "$root"

[ -x "$root/usr/bin/veltrisa" ] || fail "usr/bin/veltrisa is missing or not executable"
shopt -s nullglob
for image in "$source_dir"/images/*.png; do
    name="$(basename "$image")"
    cmp -s "$image" "$root/usr/share/veltrisa/images/$name" || fail "usr/share/veltrisa/images/$name differs or is missing"
done
for licence in "$source_dir"/third_party/*/LICEN[CS]E* "$source_dir"/third_party/*/COPYING*; do
    installed="$root/usr/share/doc/veltrisa/$(basename "$(dirname "$licence")")-$(basename "$licence")"
    cmp -s "$licence" "$installed" || fail "$installed differs or is missing"
done

desktop="$root/usr/share/applications/veltrisa.desktop"
[ -f "$desktop" ] || fail "no menu entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "the menu entry does not validate"
fi
# StartupWMClass is the class SFML gives the window on X11: its title.
for line in Name=Veltrisa Exec=veltrisa Icon=veltrisa StartupWMClass=Veltrisa; do
    grep -qxF -- "$line" "$desktop" || fail "the menu entry lacks the line $line"
done
grep -qE '^Categories=(.*;)?Game;' "$desktop" || fail "the menu entry is not in the Game category"

for size in 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/veltrisa.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not a $size x $size PNG"
done
echo "Package contents check out"
