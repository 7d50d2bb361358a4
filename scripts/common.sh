# shellcheck shell=bash
# Shared by the scripts that build (the .sh files at the top of the tree and in scripts/):
# installs what the build needs from Debian's packages, then configures and builds
# incrementally. Sourced, not run.
# shellcheck disable=SC2034 # the package lists are for the scripts that source this

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running need, all from Debian 12; Qt's German translation for the words of
# its own dialogs and buttons.
PACKAGES=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    fonts-liberation
    qt6-translations-l10n
)

# What the tests need besides: the test framework, DejaVu for the test without the
# metric-compatible faces, a headless X server with the accessibility bus for the screen-reader
# test, the X utilities that read the window's class and pixels, the German locale the
# screen-reader test runs the program in, strace for the test that nothing is written, the
# desktop validators, dpkg-shlibdeps and file for the package, shellcheck for the scripts,
# clang-format for the layout of the C++ files, and poppler's tools that read the worksheets back
# as text and pixels.
TEST_PACKAGES=(
    libgtest-dev
    fonts-dejavu-core
    xvfb
    x11-utils
    x11-apps
    locales
    strace
    procps
    dbus
    at-spi2-core
    python3-pyatspi
    desktop-file-utils
    appstream
    dpkg-dev
    file
    shellcheck
    poppler-utils
    clang-format
)

missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            echo "$package"
        fi
    done
}

# as_root COMMAND...: runs a command as root, through sudo when not run as root.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "$* needs root, and sudo is not available." >&2
        exit 1
    fi
}

install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "This needs the Debian packages: ${missing[*]}" >&2
        echo "apt-get is not available here; please install them with your package manager." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# ensure_utf8_locale LANGUAGE_TERRITORY: generates the locale, de_DE.UTF-8 for de_DE, from the
# locales package where the system does not have it yet.
ensure_utf8_locale() {
    local name="$1"
    if locale -a 2>/dev/null | grep -qix "$name.utf8"; then
        return 0
    fi
    echo "Generating the locale $name.UTF-8"
    as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
# The settings are applied every time, so a folder configured otherwise before is brought in line;
# with nothing changed, CMake and Ninja do next to nothing. BUILD_TARGET, when set, builds only
# that target.
configure_and_build() {
    local build_dir="$1"
    shift
    local generator=()
    [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S "$ROOT" -B "$build_dir" "${generator[@]}" "$@" >/dev/null
    cmake --build "$build_dir" --parallel ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}

# What the web edition needs besides: clang and wasm-ld with the wasm32 C and C++ libraries for the
# module, fontTools and brotli for the fonts, and Chromium and Firefox ESR for its tests, and make
# for the test of the page's rule with the Makefile generator. Node.js and npm come with the
# machine.
WEB_PACKAGES=(
    clang-19
    lld-19
    libc++-19-dev-wasm32
    libc++abi-19-dev-wasm32
    libclang-rt-19-dev-wasm32
    wasi-libc
    python3-fonttools
    python3-brotli
    chromium
    firefox-esr
    make
)

# The npm packages of package.json at the versions package-lock.json pins, into node_modules of
# the project; again only when the lock file is newer than the last install.
install_npm_packages() {
    if ! command -v npm >/dev/null 2>&1; then
        echo "The web edition's tests need Node.js and npm; please install them." >&2
        exit 1
    fi
    local stamp="$ROOT/node_modules/.package-lock.json"
    if [ -f "$stamp" ] && [ "$stamp" -nt "$ROOT/package-lock.json" ]; then
        return 0
    fi
    (cd "$ROOT" && npm ci --no-audit --no-fund --loglevel=error)
}

# What bench.sh needs besides the tests' packages.
BENCH_PACKAGES=(
    libbenchmark-dev
    libx11-dev
)
