# Sourced by the batch benchmarks: builds the program and the example writer (an optimised
# build in build-rel unless JX_BUILD_DIR names another) and prepares an empty work folder with
# the program's environment. Usage: source scripts/bench_common.sh NAME; then $build, $runs,
# $root, $work, EXEC, DATA, TEMP, DRAM are set and `median` reads numbers from standard input.
build=${JX_BUILD_DIR:-build-rel}
runs=${JX_RUNS:-3}
if [ "$build" = build-rel ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j "${JX_JOBS:-4}" --target jxec3 jxec3-write-example jx_data >/dev/null
root=$(pwd)
work="$root/$build/bench-$1"
rm -rf "$work" && mkdir -p "$work"
export EXEC="$root/$build/bin" DATA="$root/$build/DATA" TEMP="$work/temp" DRAM="$work/dram"
mkdir -p "$TEMP" "$DRAM"
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
