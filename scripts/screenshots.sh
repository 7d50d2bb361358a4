#!/usr/bin/env bash
# Renders the README's pictures into docs/, headless: the real window, and the web edition in
# Chromium.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${PACKAGES[@]}" "${WEB_PACKAGES[@]}"
install_npm_packages
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
mkdir -p "$ROOT/docs"
QT_QPA_PLATFORM=offscreen "$ROOT/build/tools/ueberlagerungssatz-screenshots" "$ROOT/docs"
BUILD_TARGET=webpage configure_and_build "$ROOT/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DUEBERLAGERUNG_WEB=ON
node "$ROOT/web/screenshot.mjs" "$ROOT/build-web/ueberlagerungssatz.html" "$ROOT/docs/web-edition.png"
echo "Wrote $ROOT/docs/introduction.png, $ROOT/docs/exercise.png, $ROOT/docs/selfcheck.png and" \
    "$ROOT/docs/web-edition.png"
