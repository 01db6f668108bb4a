#!/usr/bin/env bash
# Takes a new user's first steps in a bare Debian 12 root: a fresh clone of this repository's main branch, then
# ./test.sh, then ./play.sh in a virtual display. Run as root on Debian; it installs debootstrap if it is missing:
#   tools/scripts/check-bare-debian.sh FOLDER
# The root is made in FOLDER on the first run and used again on later ones.
set -euo pipefail
root=$(realpath -m "${1:?the folder for the Debian root}")
repo=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
user=newcomer
# How long the game may run in the virtual display before it counts as started.
play_seconds=20

if [[ ! -x $root/usr/bin/apt-get ]]; then
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends debootstrap
    # The archive that this machine's own apt takes Debian 12 from; without one, debootstrap's own default.
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Release: bookworm' 'Origin: Debian' 'Created-By: Packages' |
        awk 'NR == 1')
    debootstrap --variant=minbase bookworm "$root" ${mirror:+"$mirror"}
fi

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
for place in proc dev dev/pts dev/shm; do
    if ! mountpoint -q "$root/$place"; then
        case $place in
        proc) mount -t proc proc "$root/proc" ;;
        dev/shm) mount -t tmpfs tmpfs "$root/dev/shm" ;;
        *) mount --bind "/$place" "$root/$place" ;;
        esac
        mounted+=("$root/$place")
    fi
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

# What a new user brings to the machine before reading the README: git to clone with, and sudo.
chroot "$root" bash -c "
    set -e
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git sudo ca-certificates >/dev/null
    id $user >/dev/null 2>&1 || useradd -m -s /bin/bash $user
    echo '$user ALL=(ALL) NOPASSWD:ALL' > /etc/sudoers.d/$user"

bundle=$root/tmp/demitasse.bundle
git -C "$repo" bundle create "$bundle" main
chmod 644 "$bundle"
chroot "$root" su - "$user" -c "
    set -e
    rm -rf demitasse
    git clone -q -b main /tmp/demitasse.bundle demitasse
    cd demitasse
    ./test.sh
    status=0
    timeout $play_seconds xvfb-run -a ./play.sh --data-dir /tmp/demitasse-saves || status=\$?
    # The game is still running when the time is up: that is the success.
    [[ \$status == 124 ]] || { echo \"play.sh ended with \$status\" >&2; exit 1; }
    echo 'Both commands work for a new user.'"
