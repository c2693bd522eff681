#!/usr/bin/env bash
# Builds JX-EC3 and verifies the bundled example position in batch mode ("-refresh"):
# the input file in, the verification list out, and a PDF rendering of the list beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${JX_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
root=$(pwd)
run="$root/$build/example-run"
rm -rf "$run" && mkdir -p "$run"
cp -r examples/position/. "$run/"
cd "$run"
export EXEC="$root/$build/bin" DATA="$root/$build/DATA" TEMP="$run/temp" DRAM="$run/dram"
mkdir -p "$TEMP" "$DRAM"
set +e
"$EXEC/jxec3" P1 5 1 1 -refresh
rc=$?
set -e
if [ "$rc" -ne 1 ]; then
  echo "jxec3 ended with exit code $rc (a finished -refresh run ends with 1)" >&2
  exit 1
fi
echo "Verification list: $run/P1_01.OLI"
if [ -x "$EXEC/jxec3-list2pdf" ]; then
  "$EXEC/jxec3-list2pdf" "$run/P1_01.OLI" "$run/P1_01.pdf"
  echo "Rendered list:     $run/P1_01.pdf"
fi
