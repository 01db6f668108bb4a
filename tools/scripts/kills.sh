#!/usr/bin/env bash
# Usage: kills.sh [--kills N] [--seed N]
# Kills the game 1,000 times at random moments while the bot plays it, in the release build, and fails at the first
# relaunch that has lost or doubled anything saved, or logs an error. A failure names its round and seed, and keeps
# what the kill left in the current folder.
# PLAYTEST=program uses that build of playtest instead of building the release preset's.
set -euo pipefail
root=$(cd -P "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

kills=1000
seed=1
while (($#)); do
    case $1 in
        --kills) kills=$2 ;;
        --seed) seed=$2 ;;
        *) echo "kills.sh: unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done

playtest=${PLAYTEST:-}
if [[ -z $playtest ]]; then
    (cd "$root" && tools/scripts/build.sh release playtest)
    playtest=$root/build/release/bin/playtest
fi
exec "$playtest" --kills "$kills" --seed "$seed"
