#!/usr/bin/env bash
# Checks that the program is built with the distribution's hardening: a position-independent
# executable, full RELRO, a stack protector, and fortified sources. The library search paths are
# checked by searchpath_test.sh, in every build.
# Usage: hardening_test.sh PROGRAM BUILD_DIR
set -euo pipefail

program="$1"
build="$2"
failed=0
problem() {
    echo "FAIL: $*" >&2
    failed=1
}

# Read whole before searching: grep -q would end the pipe early, which pipefail counts as failure.
header="$(readelf -h "$program")"
segments="$(readelf -lW "$program")"
dynamic="$(readelf -dW "$program")"
symbols="$(readelf -sW "$program")"
grep -q 'Type:.*DYN' <<<"$header" || problem "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || problem "no RELRO segment"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || problem "RELRO is not full (no BIND_NOW)"
grep -q '__stack_chk_fail' <<<"$symbols" || problem "no stack protector"
# Fortification shows in the binary only where a fortifiable call is made, so check the flags:
# the level is set after any the compiler brings along has been undefined.
commands="$(grep '"command"' "$build/compile_commands.json")"
if grep -v -- '-U_FORTIFY_SOURCE .*-D_FORTIFY_SOURCE=2' <<<"$commands" | grep -q .; then
    problem "a source is compiled without -U_FORTIFY_SOURCE then -D_FORTIFY_SOURCE=2"
fi

[ "$failed" -eq 0 ] && echo "$program is hardened"
exit "$failed"
