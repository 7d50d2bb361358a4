#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

install_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build "$ROOT/build-test" -DCMAKE_BUILD_TYPE=Debug -DUEBERLAGERUNG_WERROR=ON
ctest --test-dir "$ROOT/build-test" --output-on-failure --parallel "$(nproc)"
