#!/usr/bin/env bash
# Builds JX-EC3 and verifies every bundled example position in batch mode ("-refresh") as the
# reference deck test does (scripts/run_deck.sh): each DECK line with its application number,
# the list compared with the example's expected/ list, a PDF rendering of it beside it.
# examples/position runs in $build/example-run, every other example in
# $build/example-run-NAME (published ones in $build/example-run-published-NAME). Names given
# as arguments (position, splice_plates, published/sci_p398_c1) run only those examples.
# Ends with 1 when any example's run failed or its list differs from the expected one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${JX_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JX_JOBS:-$(nproc)}"
root=$(pwd)
EXEC="$root/$build/bin" DATA="$root/$build/DATA" exec bash scripts/run_deck.sh examples "$root/$build" "$@"
