#!/usr/bin/env bash
# Works through a whole exercise in the real program under strace and fails if the program opens
# a file for writing or creates, renames, links or removes one.
# Usage: nowrite_test.sh PROGRAM
set -euo pipefail

program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
log="$(mktemp)"
trap 'rm -f "$log"*' EXIT

# A first start lets the system's font caches settle, as on any desktop where the program has
# been started before; the traced start must then write nothing.
"$here/atspi_exercise.sh" "$program" >/dev/null

PROGRAM_WRAPPER="strace -f -qq -o $log -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate" \
    "$here/atspi_exercise.sh" "$program"

# Successful calls only; device nodes such as /dev/null or a graphics card are no files.
writes="$(grep -hE 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|^[0-9]+ +(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate)\(' "$log"* \
    | grep -vE '= -1 [A-Z]+' | grep -vE '"/dev/' || true)"
if [ -n "$writes" ]; then
    echo "FAIL: the program wrote to the file system:" >&2
    echo "$writes" >&2
    exit 1
fi
echo "the program wrote nothing during a whole exercise"
