#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and contents.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail

build="$1"
version="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
failed=0
problem() {
    echo "FAIL: $*" >&2
    failed=1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/ueberlagerungssatz_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = "education" ] || problem "section is not education"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-liberation qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || problem "Depends lacks $needed: $depends"
done

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/ueberlagerungssatz \
    ./usr/share/applications/org.example.ueberlagerungssatz.desktop \
    ./usr/share/metainfo/org.example.ueberlagerungssatz.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/org.example.ueberlagerungssatz.png \
    ./usr/share/icons/hicolor/scalable/apps/org.example.ueberlagerungssatz.svg \
    ./usr/share/doc/ueberlagerungssatz/copyright; do
    grep -qx "$path" <<<"$contents" || problem "the package lacks $path"
done
if grep -q -- '-replay\|-screenshots\|gtest' <<<"$contents"; then
    problem "the package carries development tools"
fi

[ "$failed" -eq 0 ] && echo "package $deb is complete"
exit "$failed"
