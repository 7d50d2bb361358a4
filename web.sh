#!/usr/bin/env bash
# Installs what is missing and builds the web edition: one self-contained HTML file,
# build-web/ueberlagerungssatz.html, that works opened straight from the file system.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

install_packages "${PACKAGES[@]}" "${WEB_PACKAGES[@]}"
install_npm_packages
BUILD_TARGET=webpage configure_and_build "$ROOT/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DUEBERLAGERUNG_WEB=ON
echo "Wrote $ROOT/build-web/ueberlagerungssatz.html"
