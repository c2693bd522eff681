#!/usr/bin/env bash
# Benchmark, not a test: the batch run ("-refresh") of the stiffened example with all its local
# checks (beam welds, stiffeners, elastic shear panel; P1, application 153) and of its frame
# corner with the web buckling check (P2, application 154): the example as shipped (its own two
# combinations) and with 1000 load combinations (input files written by jxec3-write-example).
# Per position: the median wall time of JX_RUNS runs (default 3) of each and the ratio
# t(1000)/t(example). The machine may be shared: compare the ratios.
# Target (optimised build): 1000 combinations below 2 s.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${JX_COUNT:-1000}
source scripts/bench_common.sh stiffened

# The median wall time of the run of position $1 (application $2) on the input file $3.
timed_run() {
  local id=$1 application=$2 input=$3
  : >"$work/times"
  for ((k = 0; k < runs; k++)); do
    cp "$input" "$work/${id}_01.INP"
    local rc=0 start end
    start=$(date +%s.%N)
    (cd "$work" && JX_APPLICATION_NUMBER=$application "$EXEC/jxec3" "$id" 5 1 1 -refresh >/dev/null 2>&1) || rc=$?
    end=$(date +%s.%N)
    if [ "$rc" -ne 1 ]; then
      echo "jxec3 ended with exit code $rc for $input" >&2
      exit 1
    fi
    echo "$end - $start" | bc -l >>"$work/times"
  done
  median <"$work/times"
}

echo "cores: $(nproc), runs per figure: $runs (median), build: $build"
printf '%-28s  %12s  %14s  %9s\n' position 't(example) [s]' "t($count) [s]" ratio
for entry in "P1 153 stiffened" "P2 154 stiffened_corner"; do
  read -r id application name <<<"$entry"
  cp "examples/stiffened/${id}_01.TXT" "$work/"
  t0=$(timed_run "$id" "$application" "examples/stiffened/${id}_01.INP")
  JX_APPLICATION_NUMBER=$application "$EXEC/jxec3-write-example" "$name" "$work/input.keep" "$count" >/dev/null
  t=$(timed_run "$id" "$application" "$work/input.keep")
  printf '%-28s  %12.3f  %14.3f  %9.1f\n' "$id ($name)" "$t0" "$t" "$(echo "$t / $t0" | bc -l)"
done
