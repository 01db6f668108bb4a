#!/usr/bin/env bash
# Usage: bot-seeds.sh [COUNT] [PRESET]
# Plays the whole game with the bot for seeds 1 to COUNT (10 by default), three at a time, and prints each pace table
# and a line for each seed. Fails when any seed is stuck or misses the designed pace.
set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/../.."
count=${1:-10}
preset=${2:-release}

tools/scripts/build.sh "$preset" playtest >/dev/null
playtest=build/$preset/bin/playtest
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

seq 1 "$count" | xargs -P 3 -I{} sh -c "'$playtest' --bot --seed {} >'$results/{}' 2>&1; echo \"exit \$?\" >>'$results/{}'"

failed=0
for seed in $(seq 1 "$count"); do
    echo "== seed $seed"
    grep -v '^exit ' "$results/$seed"
    grep -qx 'exit 0' "$results/$seed" && grep -qx 'the pace holds' "$results/$seed" || failed=1
done
echo
printf '%-5s %8s %8s %12s %12s %12s %12s %12s\n' seed merge order room1 room2 room3 room4 room5
for seed in $(seq 1 "$count"); do
    # A row reads: what (two words), day, visit, play time as m:ss, energy spent.
    awk -v seed="$seed" '
        /^first merge/ { merge = $5 }
        /^first order/ { order = $5 }
        /^room [0-9]/ { room[$2] = "d" $3 " " $5 }
        END { printf "%-5s %8s %8s %12s %12s %12s %12s %12s\n", seed, merge, order, room[1], room[2], room[3], room[4], room[5] }
    ' "$results/$seed"
done
exit "$failed"
