#!/usr/bin/env bash
# Builds the game and starts it. The arguments go to the game: see ./play.sh --help.
set -euo pipefail
root=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

"$root/tools/scripts/build.sh" release demitasse >&2
exec "$root/build/release/bin/demitasse" "$@"
