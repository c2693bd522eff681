#!/usr/bin/env bash
# Benchmark, not a test: the batch run ("-refresh") of the two-sided example with 1, 1000 and
# 10 000 load combinations (input files written by jxec3-write-example), without and with the
# M-N-V interaction, tabular results level, in an optimised build. Each run is followed by a
# cp of the list it wrote, and the run is measured against that copy: the CPU time (user +
# system) and the wall time of the run divided by those of the cp, the speed of memory on that
# machine at that moment. Per run also the peak memory (resident set), the list's size, the
# seconds of the list pass (the verification writing the list, as the program reports it on
# standard error with JX_TIMINGS set) and the list bytes per second of that pass. Each figure
# is the median of JX_RUNS runs (default 3); the times come from the kernel's account of each
# process (wait4), to the microsecond. The machine may be shared: the CPU ratios are the
# figures to compare. JX_COUNTS names other counts; JX_INSTRUCTIONS=1 adds the instructions of
# one run of 1000 combinations under callgrind (the same on any load). The list of 10 000
# combinations and its copy take 2 GB of disk while they are measured; both are removed.
# Targets (optimised build): 1000 combinations at most 15 times the CPU time of their cp with
# M-N-V and 12 times without; t(10 000)/t(1000) ≤ 11; peak ≤ 60 MB; list pass ≥ 100 MB/s.
set -euo pipefail
cd "$(dirname "$0")/.."
counts=${JX_COUNTS:-"1 1000 10000"}
source scripts/bench_common.sh combinations
unset JX_APPLICATION_NUMBER

# measure OUT COMMAND...: runs the command (standard output and error to OUT) and prints
# "wall user system peak_kB exit_code" of that process alone.
measure() {
  python3 - "$@" <<'EOF'
import os, subprocess, sys, time
out = open(sys.argv[1], "wb")
start = time.perf_counter()
child = subprocess.Popen(sys.argv[2:], stdout=out, stderr=out)
_, status, usage = os.wait4(child.pid, 0)
wall = time.perf_counter() - start
print(f"{wall:.6f} {usage.ru_utime:.6f} {usage.ru_stime:.6f} {usage.ru_maxrss} {os.waitstatus_to_exitcode(status)}")
EOF
}

echo "cores: $(nproc), load average: $(cut -d' ' -f1-3 /proc/loadavg), runs per figure: $runs (median)"
for mode in plain mnv; do
  echo
  echo "M-N-V: $([ "$mode" = mnv ] && echo on || echo off)"
  printf '%6s  %8s  %8s  %8s  %9s  %9s  %8s  %9s  %10s  %11s  %7s  %7s\n' n 'wall [s]' 'CPU [s]' 'sys [s]' \
    'peak [MB]' 'list [MB]' 'pass [s]' 'list MB/s' 'cp CPU [s]' 'cp wall [s]' 'CPU/cp' 'wall/cp'
  cpu_1000="" cpu_10000=""
  for n in $counts; do
    cp examples/two_sided/P1_01.TXT "$work/"
    "$EXEC/jxec3-write-example" two_sided "$work/P1_01.INP" "$n" $([ "$mode" = mnv ] && echo mnv)
    cp "$work/P1_01.INP" "$work/input.keep"
    : >"$work/figures"
    for ((k = 0; k < runs; k++)); do
      cp "$work/input.keep" "$work/P1_01.INP"
      rm -f "$work/copy.OLI"
      read -r wall user sys peak rc < <(cd "$work" && JX_TIMINGS=1 measure "$work/stderr.txt" "$EXEC/jxec3" P1 5 1 1 -refresh)
      if [ "$rc" -ne 1 ]; then
        echo "jxec3 ended with exit code $rc for $n combinations" >&2
        exit 1
      fi
      read -r cp_wall cp_user cp_sys _ cp_rc < <(measure /dev/null cp "$work/P1_01.OLI" "$work/copy.OLI")
      [ "$cp_rc" -eq 0 ] || { echo "cp of the list failed" >&2; exit 1; }
      rm -f "$work/copy.OLI"
      pass=$(awk '/^jxec3 timings: list pass/ {p += $5} END {print p + 0}' "$work/stderr.txt")
      echo "$wall $user $sys $peak $pass $cp_wall $cp_user $cp_sys" >>"$work/figures"
    done
    bytes=$(stat -c %s "$work/P1_01.OLI")
    rm -f "$work/P1_01.OLI"
    column() { awk -v c="$1" '{print $c}' "$work/figures" | median; }
    ratio() { awk "{print ($1)}" "$work/figures" | median; }
    t=$(column 1) s=$(column 3) m=$(column 4) p=$(column 5) cw=$(column 6)
    c=$(ratio '$2 + $3') cc=$(ratio '$7 + $8')
    rc=$(ratio '($7 + $8) > 0 ? ($2 + $3) / ($7 + $8) : 0') rw=$(ratio '$6 > 0 ? $1 / $6 : 0')
    [ "$n" = 1000 ] && cpu_1000=$c
    [ "$n" = 10000 ] && cpu_10000=$c
    awk -v n="$n" -v t="$t" -v c="$c" -v s="$s" -v m="$m" -v b="$bytes" -v p="$p" -v cc="$cc" -v cw="$cw" \
      -v rc="$rc" -v rw="$rw" 'BEGIN {
      rate = p > 0 ? b / 1e6 / p : 0
      printf "%6d  %8.3f  %8.3f  %8.3f  %9.1f  %9.1f  %8.3f  %9.0f  %10.4f  %11.4f  %7.1f  %7.1f\n",
             n, t, c, s, m / 1024, b / 1e6, p, rate, cc, cw, rc, rw }'
  done
  if [ -n "$cpu_1000" ] && [ -n "$cpu_10000" ]; then
    awk -v a="$cpu_1000" -v b="$cpu_10000" 'BEGIN { printf "CPU t(10000)/t(1000): %.1f\n", (a > 0 ? b / a : 0) }'
  fi
  if [ "${JX_INSTRUCTIONS:-0}" = 1 ] && command -v valgrind >/dev/null; then
    cp examples/two_sided/P1_01.TXT "$work/"
    "$EXEC/jxec3-write-example" two_sided "$work/P1_01.INP" 1000 $([ "$mode" = mnv ] && echo mnv)
    (cd "$work" && valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$EXEC/jxec3" P1 5 1 1 -refresh \
      >/dev/null 2>"$work/callgrind.txt") || true
    awk '/Collected :/ {printf "instructions of 1000 combinations (callgrind): %s\n", $NF}' "$work/callgrind.txt"
    rm -f "$work/P1_01.OLI" "$work/callgrind.out"
  fi
done
