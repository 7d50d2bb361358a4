#!/usr/bin/env bash
# Runs the look tests on a real X server under a KDE desktop with a dark colour scheme, which
# Qt's own platform theme reads from kdeglobals: the window must keep the light colours its
# fixed backgrounds are made for.
# Usage: darkscheme_test.sh WINDOW_TESTS
set -euo pipefail

tests="$1"
# In a D-Bus session of its own, as on a desktop: without one, Qt's KDE theme leaves the bus
# library's half-made connection behind.
if [ -z "${DARK_SCHEME_SESSION:-}" ]; then
    export DARK_SCHEME_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'stop_xvfb; rm -rf "$work"' EXIT
# shellcheck source=../scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"

mkdir -p "$work/config"
cat >"$work/config/kdeglobals" <<'SCHEME'
[General]
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=239,240,241
SCHEME

start_xvfb "$work"
XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    QT_QPA_PLATFORM=xcb EXPECT_DARK_DESKTOP=1 \
    "$here/gtest_filtered.sh" "$tests" 'Look.UnderTheDesktopsOwnScheme*'
