#!/usr/bin/env bash
# Fails, listing the files, when a C++ source is not in the style of .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
