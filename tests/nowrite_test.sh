#!/usr/bin/env bash
# Works through a whole exercise in the real program under strace, and then the self-check mode
# with its replacements of the sources, and fails if the program opens a file for writing or
# creates, renames, links or removes one. The traced start is given a
# style sheet on its command line, which the program has no use for: it must not open it either.
# Usage: nowrite_test.sh PROGRAM
set -euo pipefail

program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
log="$work/strace.log"
sheet="$work/look.qss"
echo '* { background: red; }' >"$sheet"

# A first start lets the system's font caches settle, as on any desktop where the program has
# been started before; the traced start must then write nothing.
"$here/atspi_exercise.sh" "$program" >/dev/null

calls=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate
"$here/atspi_exercise.sh" strace -f -qq -o "$log" -e trace="$calls" \
    "$program" -stylesheet="$sheet" -reverse
ATSPI_SCRIPT=atspi_selfcheck.py "$here/atspi_exercise.sh" strace -f -qq -o "$log.selfcheck" \
    -e trace="$calls" "$program" -stylesheet="$sheet" -reverse

# Successful calls only; device nodes such as /dev/null or a graphics card are no files.
writes="$(grep -hE 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|^[0-9]+ +(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate)\(' "$log"* \
    | grep -vE '= -1 [A-Z]+' | grep -vE '"/dev/' || true)"
failed=0
if [ -n "$writes" ]; then
    echo "FAIL: the program wrote to the file system:" >&2
    echo "$writes" >&2
    failed=1
fi
if grep -hF "$sheet" "$log"* >&2; then
    echo "FAIL: the program opened the style sheet named on its command line" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the program wrote nothing during a whole exercise and the self-check mode"
exit "$failed"
