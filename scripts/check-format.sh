#!/usr/bin/env bash
# Fails when a C++ file under src/ or tests/ differs from what clang-format (with the
# repository's .clang-format) makes of it; each such file is named. Mend with
# `clang-format -i FILE...`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
cd "$root"
mapfile -t files < <(find src tests \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} files formatted"
