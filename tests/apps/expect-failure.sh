#!/bin/sh
# Usage: expect-failure.sh PATTERN... -- PROGRAM ARGUMENT...
# Passes when PROGRAM exits non-zero and its error output has a line matching each
# PATTERN (extended regular expressions).
patterns=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  patterns="$patterns
$1"
  shift
done
shift
errors=$("$@" 2>&1 >/dev/null)
code=$?
status=0
if [ "$code" -eq 0 ]; then
  echo "expected a failure, but $1 exited 0"
  status=1
fi
echo "$patterns" | while IFS= read -r pattern; do
  [ -z "$pattern" ] && continue
  if ! printf '%s\n' "$errors" | grep -Eq -- "$pattern"; then
    echo "no error line matches: $pattern"
    exit 1
  fi
done || status=1
[ "$status" -ne 0 ] && printf 'error output:\n%s\n' "$errors"
exit "$status"
