#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs: the program, the
# menu entry, the AppStream metainfo and the icons, the copyright notice; both validators must
# pass without an error, a warning or a hint, and the metainfo names the project's version.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail

build="$1"
version="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
id=org.example.ueberlagerungssatz
failed=0
problem() {
    echo "FAIL: $*" >&2
    failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/ueberlagerungssatz" ] || problem "the program is not installed to bin"
for size in 16 32 48; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # Width and height stand at bytes 16 to 23 of a PNG.
    dimensions="$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | tr -s ' ' | sed 's/^ //')"
    [ "$dimensions" = "0 0 0 $size 0 0 0 $size" ] || problem "icon $icon is not ${size}x$size"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || problem "no scalable icon"

[ -s "$prefix/share/doc/ueberlagerungssatz/copyright" ] || problem "no copyright notice"

# desktop-file-validate says nothing about a valid entry: any line is an error, a warning or a
# hint.
desktop="$prefix/share/applications/$id.desktop"
if ! output="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$output" ]; then
    problem "desktop-file-validate: $output"
fi
grep -qx 'Exec=ueberlagerungssatz' "$desktop" || problem "the menu entry does not start the program"
grep -qx "Icon=$id" "$desktop" || problem "the menu entry has not the installed icon"

# Errors, warnings, infos and pedantic hints all start their line with a letter and a colon.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if ! output="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" \
    || grep -qE '^[EWIP]:' <<<"$output"; then
    problem "appstreamcli validate: $output"
fi
grep -q "<release version=\"$version\"" "$metainfo" || problem "the metainfo's release is not $version"

[ "$failed" -eq 0 ] && echo "installed files are complete and valid"
exit "$failed"
