#!/usr/bin/env bash
# Usage: monkey.sh [--gestures N] [--seed N] [--start new|advanced|both]
# Plays random gestures on the game under the address and undefined-behaviour sanitizers, 250,000 of them from a new
# install and as many from a save well into the game, side by side, and fails when either finds a fault. A failure
# names its seed and gesture: playtest --monkey GESTURE --seed SEED, from the same start, plays up to it again.
# PLAYTEST=program uses that build of playtest instead of building the sanitize preset's.
set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/../.."

gestures=250000
seed=1
start=both
while (($#)); do
    case $1 in
        --gestures) gestures=$2 ;;
        --seed) seed=$2 ;;
        --start) start=$2 ;;
        *) echo "monkey.sh: unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
case $start in
    new) starts=(new) ;;
    advanced) starts=(advanced) ;;
    both) starts=(new advanced) ;;
    *) echo "monkey.sh: --start is new, advanced or both, not $start" >&2 && exit 2 ;;
esac

playtest=${PLAYTEST:-}
if [[ -z $playtest ]]; then
    tools/scripts/build.sh sanitize playtest
    playtest=build/sanitize/bin/playtest
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each start plays in its own folder, and prints its lines under its name.
play() {
    local name=$1
    mkdir "$work/$name"
    if [[ $name == advanced ]]; then
        "$playtest" --data-dir "$work/$name" tools/playtest/monkey/AdvancedSave.play >"$work/$name.log" 2>&1 ||
            { cat "$work/$name.log" && return 1; }
    fi
    "$playtest" --monkey "$gestures" --seed "$seed" --data-dir "$work/$name" 2>&1 | sed -u "s/^/$name: /"
    return "${PIPESTATUS[0]}"
}

pids=()
for name in "${starts[@]}"; do
    play "$name" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
exit $failed
