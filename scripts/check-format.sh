#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted by .clang-format
# (Debian 12's clang-format 14). Hand-aligned tables are fenced off in the code
# with "clang-format off" / "clang-format on". Fix with: scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above are not formatted; run scripts/check-format.sh --fix" >&2
  exit 1
fi
