#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says. With --fix, formats the files instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# Not --dry-run, with which clang-format 14 also reports edits that would change nothing.
each='clang-format "$0" | diff -u "$0" -'
[[ ${1:-} != --fix ]] || each='clang-format -i "$0"'
find bench src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 1 -P "$(nproc)" sh -c "$each"
echo "The format is in order."
