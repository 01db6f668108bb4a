#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says. With --fix, formats the files instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

mode=(--dry-run --Werror)
[[ ${1:-} != --fix ]] || mode=(-i)
find bench src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
echo "The format is in order."
