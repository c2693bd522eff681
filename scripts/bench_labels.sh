#!/usr/bin/env bash
# Benchmark, not a test: the label mover's share of a batch run ("-refresh"). Every picture's
# records are held until the picture is complete and then released with its labels moved clear
# of the lines (Release_Picture_Records, the mover Place_Labels inside it). callgrind
# counts the instructions of the whole run and those of the releases with all they call; the
# count does not vary with the machine's load, so the share is comparable from run to run.
# Per example (arguments as scripts/run_example.sh takes them, default two_sided): the first
# run of its DECK, the instructions of the run and of the releases, the mover's own, their
# shares, and the median wall time of JX_RUNS runs (default 3) without callgrind.
# Target: the releases below 5 % of a run.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "bench_labels.sh needs valgrind and callgrind_annotate (Debian package valgrind)" >&2
  exit 2
fi
source scripts/bench_common.sh labels
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(two_sided)

# The inclusive instructions of function $2 in the callgrind file $1 (0 when it is not called).
instructions() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v f="$2" '!found && $0 ~ ("[: ]" f "(\\(|[[:space:]]|$)") { gsub(",", "", $1); n = $1; found = 1 }
                   END { print found ? n : 0 }'
}

echo "cores: $(nproc), runs per wall time: $runs (median), build: $build"
printf '%-28s  %14s  %14s  %8s  %8s  %10s\n' example 'run [Ir]' 'releases [Ir]' releases mover 'wall [s]'
for name in "${names[@]}"; do
  if [ ! -f "examples/$name/DECK" ]; then
    echo "examples/$name has no DECK" >&2
    exit 2
  fi
  run="$work/${name//\//-}"
  mkdir -p "$run/temp" "$run/dram"
  find "examples/$name" -maxdepth 1 -type f -exec cp {} "$run/" \;
  words=()
  while read -r -a words; do
    [ ${#words[@]} -gt 0 ] && [[ ${words[0]} != "#"* ]] && break
  done <"examples/$name/DECK"
  if [ ${#words[@]} -lt 4 ] || [ "${words[0]}" = jxec3-single ]; then
    echo "examples/$name: the first DECK line is no run of jxec3" >&2
    exit 2
  fi
  application=${words[4]:-153}
  input=$(printf '%s_%02d.INP' "${words[0]}" "$((10#${words[2]}))")
  cp "$run/$input" "$run/input.keep"
  one_run() {
    cp "$run/input.keep" "$run/$input"
    local rc=0
    (cd "$run" && TEMP="$run/temp" DRAM="$run/dram" JX_APPLICATION_NUMBER=$application \
      "$@" "$EXEC/jxec3" "${words[@]:0:4}" -refresh >/dev/null 2>&1) || rc=$?
    if [ "$rc" -ne 1 ]; then
      echo "jxec3 ${words[*]:0:4} -refresh ended with exit code $rc in $run" >&2
      exit 1
    fi
  }
  : >"$run/times"
  for ((k = 0; k < runs; k++)); do
    start=$(date +%s.%N)
    one_run env
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l >>"$run/times"
  done
  rm -f "$run/callgrind.out"
  one_run valgrind --tool=callgrind --callgrind-out-file="$run/callgrind.out"
  total=$(callgrind_annotate "$run/callgrind.out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !n { gsub(",", "", $1); n = $1 } END { print n + 0 }')
  releases=$(instructions "$run/callgrind.out" Release_Picture_Records)
  mover=$(instructions "$run/callgrind.out" Place_Labels)
  printf '%-28s  %14s  %14s  %7.2f%%  %7.2f%%  %10.3f\n' "$name" "$total" "$releases" \
    "$(echo "100 * $releases / $total" | bc -l)" "$(echo "100 * $mover / $total" | bc -l)" "$(median <"$run/times")"
done
echo "target: the releases below 5 % of a run"
