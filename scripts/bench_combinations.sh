#!/usr/bin/env bash
# Benchmark, not a test: the batch run ("-refresh") of the two-sided example with 1, 10, 100
# and 1000 load combinations (copies of its input file written by jxec3-write-example with
# more combinations, M-N-V interaction on), tabular results level. Prints t(n) and t(n)/t(1).
# Target: linear growth, t(1000)/t(100) ≤ 12, and 1000 combinations under 1 s (optimised build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${JX_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JX_JOBS:-3}" --target jxec3 jxec3-write-example jx_data
root=$(pwd)
work="$root/$build/bench-combinations"
rm -rf "$work" && mkdir -p "$work"
export EXEC="$root/$build/bin" DATA="$root/$build/DATA" TEMP="$work/temp" DRAM="$work/dram"
mkdir -p "$TEMP" "$DRAM"
unset JX_APPLICATION_NUMBER
printf '%6s  %10s  %9s\n' n 't(n) [s]' 't(n)/t(1)'
t1=""
for n in 1 10 100 1000; do
  cp examples/two_sided/P1_01.TXT "$work/"
  "$EXEC/jxec3-write-example" two_sided "$work/P1_01.INP" "$n" mnv
  start=$(date +%s.%N)
  rc=0
  (cd "$work" && "$EXEC/jxec3" P1 5 1 1 -refresh >/dev/null 2>&1) || rc=$?
  end=$(date +%s.%N)
  if [ "$rc" -ne 1 ]; then
    echo "jxec3 ended with exit code $rc for $n combinations" >&2
    exit 1
  fi
  t=$(echo "$end - $start" | bc -l)
  [ -z "$t1" ] && t1=$t
  printf '%6d  %10.3f  %9.1f\n' "$n" "$t" "$(echo "$t / $t1" | bc -l)"
done
