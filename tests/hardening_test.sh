#!/usr/bin/env bash
# Checks that the program is built with the distribution's hardening: a position-independent
# executable, full RELRO, a stack protector, and fortified sources.
# Usage: hardening_test.sh PROGRAM BUILD_DIR
set -euo pipefail

program="$1"
build="$2"
failed=0
problem() {
    echo "FAIL: $*" >&2
    failed=1
}

readelf -h "$program" | grep -q 'Type:.*DYN' || problem "not a position-independent executable"
readelf -lW "$program" | grep -q 'GNU_RELRO' || problem "no RELRO segment"
readelf -dW "$program" | grep -qE 'BIND_NOW|FLAGS.*NOW' || problem "RELRO is not full (no BIND_NOW)"
readelf -sW "$program" | grep -q '__stack_chk_fail' || problem "no stack protector"
# Fortification shows in the binary only where a fortifiable call is made, so check the flags.
if grep '"command"' "$build/compile_commands.json" | grep -v -- '-D_FORTIFY_SOURCE=2' | grep -q .; then
    problem "a source is compiled without -D_FORTIFY_SOURCE=2"
fi

[ "$failed" -eq 0 ] && echo "$program is hardened"
exit "$failed"
