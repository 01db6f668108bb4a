#!/usr/bin/env bash
# Usage: check-tidy.sh [FOLDER...]
# Fails when clang-tidy, as .clang-tidy configures it, finds anything in the C++ files of the folders given, or of
# bench, src, tests and tools. It reads the sanitize build's compile commands, which use no precompiled headers, and
# configures that build first where it is missing; the headers that the build generates come from building it.
# A whole run reads some 600 files at 10 to 50 seconds each: it is no part of .ci/run. JOBS sets how many run at once.
set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/../.."

folders=("$@")
((${#folders[@]})) || folders=(bench src tests tools)
[[ -f build/sanitize/compile_commands.json ]] || tools/scripts/build.sh sanitize

pattern="$PWD/($(IFS='|' && echo "${folders[*]%/}"))/"
report=$(mktemp)
trap 'rm -f "$report"' EXIT
run-clang-tidy -j "${JOBS:-2}" -p build/sanitize -quiet "$pattern" >"$report" 2>&1 || true

# A header's finding comes once for every file that includes it.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$report" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u || true)
if [[ -n $findings ]]; then
    echo "$findings"
    echo "clang-tidy has $(wc -l <<<"$findings") findings."
    exit 1
fi
echo "clang-tidy finds nothing."
