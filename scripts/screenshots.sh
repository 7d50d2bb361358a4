#!/usr/bin/env bash
# Renders the README's pictures into docs/, headless: the real window, the web edition in
# Chromium, and a worksheet's first page and first solution page through poppler's pdftoppm.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${PACKAGES[@]}" "${WEB_PACKAGES[@]}" poppler-utils
# The worksheet shows its numbers in German, as the window does.
ensure_utf8_locale de_DE
install_npm_packages
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
mkdir -p "$ROOT/docs"
QT_QPA_PLATFORM=offscreen "$ROOT/build/tools/ueberlagerungssatz-screenshots" "$ROOT/docs"
BUILD_TARGET=webpage configure_and_build "$ROOT/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DUEBERLAGERUNG_WEB=ON
node "$ROOT/web/screenshot.mjs" "$ROOT/build-web/ueberlagerungssatz.html" "$ROOT/docs/web-edition.png" \
    "$ROOT/docs/web-practice.png" "$ROOT/docs/web-replacement.png"

# The worked example and one more exercise: the first page holds both, the second the first
# solution.
sheet="$(mktemp -d)"
trap 'rm -rf "$sheet"' EXIT
LC_ALL=de_DE.UTF-8 "$ROOT/build/tools/ueberlagerungssatz-arbeitsblatt" --codes 042Z-CWS,32DA-1EY \
    --output "$sheet/arbeitsblatt.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$sheet/arbeitsblatt.pdf" "$ROOT/docs/worksheet"
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$sheet/arbeitsblatt.pdf" "$ROOT/docs/worksheet-solution"
echo "Wrote $ROOT/docs/introduction.png, $ROOT/docs/exercise.png, $ROOT/docs/selfcheck.png," \
    "$ROOT/docs/selfcheck-replacement.png, $ROOT/docs/web-edition.png, $ROOT/docs/web-practice.png," \
    "$ROOT/docs/web-replacement.png, $ROOT/docs/worksheet.png and $ROOT/docs/worksheet-solution.png"
