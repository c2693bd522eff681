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
# Only what the deck and the README's road run: the two programs, the renderer, the list
# comparison, the example writer and the DATA folder (the test command builds the test
# suites). Optimised as before, but without debug information, which costs a quarter of the
# compile time and nothing the examples need.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build" -j "${JX_JOBS:-$(nproc)}" \
  --target jxec3 jxec3-single jxec3-list2pdf jxec3-compare-list jxec3-write-example jx_data
root=$(pwd)
EXEC="$root/$build/bin" DATA="$root/$build/DATA" exec bash scripts/run_deck.sh examples "$root/$build" "$@"
