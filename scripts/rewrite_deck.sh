#!/usr/bin/env bash
# Rewrites the expected lists of the reference deck (examples/*/expected/) from the lists the
# program writes now. Only for a deliberate change of the lists: read `git diff examples/`
# before committing the result.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${JX_TEST_BUILD_DIR:-build-test}
jobs=${JX_JOBS:-$(nproc)}
cmake -S . -B "$build" -DJX_SANITIZE=ON -DJX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs" --target jxec3 jxec3-single test_shell jx_data
JX_DECK_REWRITE=1 "$build/bin/test_shell" --gtest_filter='ReferenceDeck.ExamplePositionsWriteTheirExpectedLists'
# The published deck's table is made from the expected lists just written.
JX_DECK_REWRITE=1 "$build/bin/test_shell" --gtest_filter='PublishedDeck.FiguresAgreeWithThePublicationsWithinTheirTolerance'
git status --short examples/ docs/verification-deck.md README.md
