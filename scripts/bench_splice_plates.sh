#!/usr/bin/env bash
# Benchmark, not a test: the batch run ("-refresh") of the splice-plate example (application
# 165) with 1, 100 and 1000 load combinations at the tabular results level (input files
# written by jxec3-write-example). Per count: the median wall time t(n) of JX_RUNS runs
# (default 3) and the ratios t(n)/t(1) and t(n)/(n·t(1)/n₁) that show whether the time grows
# linearly with the combinations. The machine may be shared: compare the ratios.
# Target (optimised build): 1000 combinations below 2 s.
set -euo pipefail
cd "$(dirname "$0")/.."
counts=${JX_COUNTS:-"1 100 1000"}
source scripts/bench_common.sh splice-plates
export JX_APPLICATION_NUMBER=165
echo "cores: $(nproc), runs per figure: $runs (median), build: $build"
printf '%6s  %9s  %9s  %12s\n' n 't(n) [s]' 't(n)/t(1)' 't(n)/(n t(1))'
t1=""
for n in $counts; do
  cp examples/splice_plates/P1_01.TXT "$work/"
  "$EXEC/jxec3-write-example" splice_plates "$work/input.keep" "$n" >/dev/null
  : >"$work/times"
  for ((k = 0; k < runs; k++)); do
    cp "$work/input.keep" "$work/P1_01.INP"
    start=$(date +%s.%N)
    rc=0
    (cd "$work" && "$EXEC/jxec3" P1 5 1 1 -refresh >/dev/null 2>&1) || rc=$?
    end=$(date +%s.%N)
    if [ "$rc" -ne 1 ]; then
      echo "jxec3 ended with exit code $rc for $n combinations" >&2
      exit 1
    fi
    echo "$end - $start" | bc -l >>"$work/times"
  done
  t=$(median <"$work/times")
  [ -z "$t1" ] && t1=$t
  printf '%6d  %9.3f  %9.2f  %12.3f\n' "$n" "$t" "$(echo "$t / $t1" | bc -l)" "$(echo "$t / ($n * $t1)" | bc -l)"
done
