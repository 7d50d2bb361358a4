#!/usr/bin/env bash
# Runs the tests of a gtest program that match any of the patterns, and fails before running
# any if a pattern matches none: a renamed test must not leave its filter quietly empty, which
# gtest reports as a success.
# Usage: gtest_filtered.sh PROGRAM PATTERN...
set -euo pipefail

if [ "$#" -lt 2 ]; then
    echo "usage: gtest_filtered.sh PROGRAM PATTERN..." >&2
    exit 2
fi
program="$1"
shift
for pattern in "$@"; do
    # gtest lists a suite's tests indented under the suite's name.
    if ! "$program" --gtest_list_tests --gtest_filter="$pattern" | grep -q '^  '; then
        echo "FAIL: no test of $program matches $pattern" >&2
        exit 1
    fi
done
filter="$(IFS=:; echo "$*")"
exec "$program" --gtest_filter="$filter"
