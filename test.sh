#!/usr/bin/env bash
# Builds everything and runs the tests, which need no display. The arguments go to ctest: ./test.sh -R Tween.
# PRESET=sanitize ./test.sh does the same under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")"
preset=${PRESET:-release}

tools/scripts/build.sh "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
