#!/usr/bin/env bash
# Renders the README's pictures of the real window into docs/, headless.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${PACKAGES[@]}"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
mkdir -p "$ROOT/docs"
QT_QPA_PLATFORM=offscreen "$ROOT/build/tools/ueberlagerungssatz-screenshots" "$ROOT/docs"
echo "Wrote $ROOT/docs/introduction.png and $ROOT/docs/exercise.png"
