#!/usr/bin/env bash
# Checks that every C and C++ file of the project is formatted as .clang-format says.
#   scripts/check-format.sh        lists the files that differ and fails
#   scripts/check-format.sh --fix  formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  echo "These files are not formatted as .clang-format says (scripts/check-format.sh --fix):" >&2
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
  done
  exit 1
fi
echo "formatting: ${#files[@]} files as .clang-format says"
