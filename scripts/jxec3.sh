#!/usr/bin/env bash
# scripts/jxec3.sh Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]: starts the built jxec3 in
# the working folder (the position's folder) with its environment taken from the build:
# EXEC the build's bin/, DATA its DATA/, and, unless they are set already, TEMP and DRAM the
# folders TEMP/ and DRAM/ of the build (made when missing; DRAM/NADS holds the user's national
# annexes). JX_BUILD_DIR names another build folder (default build). The exit code is jxec3's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${JX_BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
if [ ! -x "$build/bin/jxec3" ] || [ ! -d "$build/DATA" ]; then
  echo "$0: no built program in $build (scripts/run_example.sh builds it)" >&2
  exit 127
fi
export EXEC="$build/bin" DATA="$build/DATA"
export TEMP="${TEMP:-$build/TEMP}" DRAM="${DRAM:-$build/DRAM}"
mkdir -p "$TEMP" "$DRAM"
exec "$EXEC/jxec3" "$@"
