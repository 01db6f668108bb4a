#!/usr/bin/env bash
# Damages every key of the kept save in every way, one launch each, where the tests take one key of each kind. Takes
# some minutes.
set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/../.."

tools/scripts/build.sh release programs_tests
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DEMITASSE_DAMAGE_EVERY_KEY=all \
    exec build/release/tests/programs_tests --gtest_filter='KeptSaveTest.ADamagedKeyIsReportedAndAllElseIsKept'
