#!/usr/bin/env bash
# Builds JX-EC3 and verifies every bundled example position in batch mode ("-refresh"): the
# input file in, the verification list out, and a PDF rendering of the list beside it.
# examples/position runs in $build/example-run, every other example (a folder under examples/
# or examples/published/ with a DECK) in $build/example-run-NAME (published ones in
# $build/example-run-published-NAME); each line of a DECK is one run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${JX_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JX_JOBS:-$(nproc)}"
root=$(pwd)
export EXEC="$root/$build/bin" DATA="$root/$build/DATA"

# Runs the deck of examples/$1 in the folder $2 and renders each list.
run_example() {
  local name=$1 run=$2
  rm -rf "$run" && mkdir -p "$run"
  cp -r "examples/$name/." "$run/"
  rm -rf "$run/expected"
  export TEMP="$run/temp" DRAM="$run/dram"
  mkdir -p "$TEMP" "$DRAM"
  local id icon file_id pos rest
  while read -r id icon file_id pos rest; do
    case "$id" in "" | "#"*) continue ;; esac
    local rc=0 list
    if [ "$id" = jxec3-single ]; then
      # The stand-alone component checks of a document: its list beside it, "_01" appended.
      (cd "$run" && "$EXEC/jxec3-single" "$icon" -refresh) || rc=$?
      list="${icon%.*}_01"
    else
      (cd "$run" && "$EXEC/jxec3" "$id" "$icon" "$file_id" "$pos" -refresh) || rc=$?
      list=$(printf '%s_%02d' "$id" "$((10#$file_id))")
    fi
    if [ "$rc" -ne 1 ]; then
      echo "$name: $id $icon $file_id $pos ended with exit code $rc (a finished -refresh run ends with 1)" >&2
      return 1
    fi
    echo "Verification list: $run/$list.OLI"
    if [ -x "$EXEC/jxec3-list2pdf" ]; then
      "$EXEC/jxec3-list2pdf" "$run/$list.OLI" "$run/$list.pdf"
      echo "Rendered list:     $run/$list.pdf"
    fi
  done < "examples/$name/DECK"
}

run_example position "$root/$build/example-run"
for deck in examples/*/DECK examples/published/*/DECK; do
  [ -f "$deck" ] || continue
  name=${deck#examples/}
  name=${name%/DECK}
  [ "$name" = position ] && continue
  run_example "$name" "$root/$build/example-run-${name//\//-}"
done
