#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says. With --fix, formats the files instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# Not --dry-run, with which clang-format 14 also reports edits that would change nothing.
each='clang-format "$0" | diff -u "$0" -'
# Not -i, which writes the file in place and empties it when the disk is full: the new text takes the old one's place
# only once it has all been written.
# A file that is in order is left alone, so that nothing is built again for it.
[[ ${1:-} != --fix ]] || each='new=$(mktemp "$0.XXXXXX") && clang-format "$0" >"$new" &&
    { cmp -s "$new" "$0" || { chmod --reference="$0" "$new" && mv "$new" "$0"; }; } && rm -f "$new" || { rm -f "$new"; exit 1; }'
find bench src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 1 -P "$(nproc)" sh -c "$each"
echo "The format is in order."
