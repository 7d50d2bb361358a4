#!/usr/bin/env bash
# Installs what is missing, checks the scripts and the layout of the C++ files, builds with
# warnings as errors, and runs every test headless: once in the release configuration with the
# distribution's hardening and the web edition in Chromium, once more with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak checking.
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

install_packages "${PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
install_npm_packages
# The screen-reader test runs the program in German, whatever the caller's locale; the window's
# tests under an Arabic locale need it on the machine.
ensure_utf8_locale de_DE
ensure_utf8_locale ar_EG

shellcheck "$ROOT"/*.sh "$ROOT"/.ci/run "$ROOT"/scripts/*.sh "$ROOT"/tests/*.sh
# Every tracked C++ file laid out as the committed .clang-format says.
git -C "$ROOT" ls-files -z '*.cpp' '*.h' | (cd "$ROOT" && xargs -0 clang-format --dry-run --Werror)

configure_and_build "$ROOT/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUEBERLAGERUNG_WERROR=ON \
    -DUEBERLAGERUNG_WEB=ON
ctest --test-dir "$ROOT/build-test" --output-on-failure --parallel "$(nproc)"

configure_and_build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DUEBERLAGERUNG_WERROR=ON \
    -DUEBERLAGERUNG_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-asan" --output-on-failure --parallel "$(nproc)"
