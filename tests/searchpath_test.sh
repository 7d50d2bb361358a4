#!/usr/bin/env bash
# Checks the library search path (RPATH and RUNPATH) of every binary the build made and of every
# one it installs: no entry may be empty or relative, or depend on $ORIGIN. The loader reads an
# empty entry as the current directory, so a Qt library placed where a user starts the program
# would run with the user's rights.
# Usage: searchpath_test.sh BUILD_DIR
set -euo pipefail

build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
checked=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file")" = $'\177ELF' ] || continue
    checked=$((checked + 1))
    dynamic="$(readelf -dW "$file")"
    while IFS= read -r path; do
        rest="$path:"
        while [ -n "$rest" ]; do
            entry="${rest%%:*}"
            rest="${rest#*:}"
            if [[ "$entry" != /* ]]; then
                echo "FAIL: $file searches [$path]: '$entry' is empty, relative or \$ORIGIN" >&2
                failed=1
                break
            fi
        done
    done < <(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
done < <(find "$build" "$prefix" -type f -perm -u+x -print0)

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no binary found in $build" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "no search path of $checked binaries is empty or relative"
exit "$failed"
