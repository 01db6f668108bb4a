#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS]
# Builds the fuzz targets and runs each of them for that long, 600 seconds unless told otherwise, from the seed corpus
# in tools/fuzz/corpus and what earlier runs found. 0 only replays the corpus. A finding stops the run, is written to
# build/fuzz/findings/ and fails the script; a test or a corpus entry should then keep it from coming back.
set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/../.."
seconds=${1:-600}
targets=(records rich-text)

# The game under the fuzzer takes its art from the release build.
tools/scripts/build.sh release assets
mkdir -p build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz-}"

# The game under test draws offscreen and plays no sound.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
status=0
for target in "${targets[@]}"; do
    found=build/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    mkdir -p "$found" "$findings"
    if ((seconds == 0)); then
        run=(-runs=0)
    else
        run=(-max_total_time="$seconds" -print_final_stats=1)
    fi
    echo "fuzz-$target: ${seconds}s"
    build/fuzz/bin/fuzz-"$target" "${run[@]}" -artifact_prefix="$findings/" -max_len=16384 -timeout=10 \
        "$found" "tools/fuzz/corpus/$target" || status=1
done
exit "$status"
