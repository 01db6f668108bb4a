#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET]
# Installs what is missing and builds one target, or all.
set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/../.."
preset=$1
target=${2:-all}

# Two builds in one folder would spoil each other's files.
mkdir -p "build/$preset"
exec {lock}>"build/$preset/.lock"
flock "$lock"

tools/scripts/install-packages.sh

# A build folder that was copied or moved with the sources still points at their old place.
fresh=()
grep -qsFx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "build/$preset/CMakeCache.txt" || fresh=(--fresh)
cmake --preset "$preset" "${fresh[@]}" >/dev/null
cmake --build --preset "$preset" --target "$target"
