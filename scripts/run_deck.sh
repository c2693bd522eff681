#!/usr/bin/env bash
# scripts/run_deck.sh EXAMPLES RUNS [NAME...]: runs the DECK of each example position
# EXAMPLES/NAME (without names: position, every folder of EXAMPLES and of EXAMPLES/published
# that brings a DECK) as the reference deck test does, renders each list to PDF and compares it
# with the example's expected/ list (numbers within one unit of their last decimal).
# EXEC and DATA name the build's bin/ and DATA/ folders. examples/position runs in
# RUNS/example-run, every other example in RUNS/example-run-NAME ("/" in NAME becomes "-").
# Exit code 0 when every list equals its expected list, 1 when any run failed or differed
# (each such example is named), 2 on a wrong command line.
set -uo pipefail

if [ $# -lt 2 ] || [ -z "${EXEC:-}" ] || [ -z "${DATA:-}" ]; then
  echo "usage: EXEC=BUILD/bin DATA=BUILD/DATA $0 EXAMPLES RUNS [NAME...]" >&2
  exit 2
fi
examples=$(cd "$1" && pwd) || exit 2
mkdir -p "$2" && runs=$(cd "$2" && pwd) || exit 2
shift 2

failed=()

# Fails the example $1 with the message $2.
fail() {
  echo "$1: FAILED: $2" >&2
  failed+=("$1")
}

# Runs one DECK line of example $1 in folder $2; the line's words follow. Returns 1 (after
# saying why) when the run cannot be made, ended otherwise than a finished run, or wrote a
# list that differs from its expected one.
run_line() {
  local name=$1 run=$2
  shift 2
  local program=jxec3 arguments=() list input application=""
  if [ "$1" = jxec3-single ]; then
    # The stand-alone component checks of a document: its list beside it, "_01" appended.
    if [ $# -ne 2 ]; then fail "$name" "DECK line \"$*\": jxec3-single takes one document"; return 1; fi
    program=jxec3-single
    arguments=("$2")
    input=$2
    list="$(basename "${2%.*}")_01.OLI"
  else
    if [ $# -lt 4 ] || [ $# -gt 5 ]; then
      fail "$name" "DECK line \"$*\": four arguments and an optional application number expected"
      return 1
    fi
    if ! [[ $3 =~ ^[0-9]+$ ]]; then fail "$name" "DECK line \"$*\": the File-Id \"$3\" is not a number"; return 1; fi
    arguments=("$1" "$2" "$3" "$4")
    list=$(printf '%s_%02d.OLI' "$1" "$((10#$3))")
    input="${list%.OLI}.INP"
    if [ $# -eq 5 ]; then
      # The application number names a variant: the build writes a program folder for each.
      if ! [[ $5 =~ ^1[0-9][0-9]$ ]] || [ ! -f "$EXEC/JX-EC3${5:1:2}/VERSION" ]; then
        fail "$name" "DECK line \"$*\": unknown application number \"$5\""
        return 1
      fi
      application=$5
    fi
  fi
  if [ ! -f "$run/$input" ]; then
    fail "$name" "DECK line \"$*\": the input file $input is missing"
    return 1
  fi
  local expected="$examples/$name/expected/$list"
  if [ ! -f "$expected" ]; then
    fail "$name" "DECK line \"$*\": expected/$list is missing (scripts/rewrite_deck.sh writes it)"
    return 1
  fi
  # The environment of the deck test: a TEMP and DRAM of the run's own, the application number
  # of the line, message boxes into a transcript, no display.
  local stem=${list%.OLI}
  rm -rf "$run/temp" "$run/dram"
  mkdir -p "$run/temp" "$run/dram"
  local env_line=(env -u EXEC -u DATA -u JX_APPLICATION_NUMBER -u DISPLAY -u WAYLAND_DISPLAY
    "JX_UI_TRANSCRIPT=$run/$stem.transcript" "EXEC=$EXEC" "DATA=$DATA" "TEMP=$run/temp" "DRAM=$run/dram")
  [ -n "$application" ] && env_line+=("JX_APPLICATION_NUMBER=$application")
  local rc=0
  (cd "$run" && "${env_line[@]}" timeout 120 "$EXEC/$program" "${arguments[@]}" -refresh \
    >"$run/$stem.out" 2>"$run/$stem.err") || rc=$?
  if [ "$rc" -ne 1 ]; then
    fail "$name" "$program ${arguments[*]} -refresh ended with exit code $rc (a finished -refresh run ends with 1); see $run/$stem.err"
    return 1
  fi
  if [ ! -f "$run/$list" ]; then
    fail "$name" "$program ${arguments[*]} -refresh wrote no $list"
    return 1
  fi
  echo "Verification list: $run/$list"
  if [ -x "$EXEC/jxec3-list2pdf" ]; then
    if "$EXEC/jxec3-list2pdf" "$run/$list" "$run/$stem.pdf" >/dev/null 2>"$run/$stem.pdf.err"; then
      echo "Rendered list:     $run/$stem.pdf"
    else
      fail "$name" "jxec3-list2pdf could not render $list; see $run/$stem.pdf.err"
      return 1
    fi
  fi
  local differences rc_compare=0
  differences=$("$EXEC/jxec3-compare-list" "$expected" "$run/$list" 2>&1) || rc_compare=$?
  if [ "$rc_compare" -ne 0 ]; then
    printf '%s\n' "$differences" >&2
    fail "$name" "$list differs from expected/$list"
    return 1
  fi
  echo "$name: $list equals expected/$list"
}

# Runs the deck of example $1 in a fresh copy of its folder.
run_example() {
  local name=$1 run
  if [ "$name" = position ]; then run="$runs/example-run"; else run="$runs/example-run-${name//\//-}"; fi
  if [ ! -f "$examples/$name/DECK" ]; then
    fail "$name" "$examples/$name/DECK is missing"
    return
  fi
  rm -rf "$run" && mkdir -p "$run"
  # The input files as the deck test copies them: the folder's files, not its expected lists.
  find "$examples/$name" -maxdepth 1 -type f -exec cp {} "$run/" \;
  local lines=0 line words
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    read -r -a words <<<"$line"
    [ ${#words[@]} -eq 0 ] && continue
    [[ ${words[0]} == "#"* ]] && continue
    lines=$((lines + 1))
    run_line "$name" "$run" "${words[@]}" || true
  done <"$examples/$name/DECK"
  [ "$lines" -eq 0 ] && fail "$name" "its DECK names no run"
}

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  [ -f "$examples/position/DECK" ] && names+=(position)
  for deck in "$examples"/*/DECK "$examples"/published/*/DECK; do
    [ -f "$deck" ] || continue
    name=${deck#"$examples"/}
    name=${name%/DECK}
    [ "$name" = position ] || names+=("$name")
  done
fi
[ ${#names[@]} -eq 0 ] && { echo "$0: no example with a DECK in $examples" >&2; exit 1; }
for name in "${names[@]}"; do run_example "$name"; done

if [ ${#failed[@]} -gt 0 ]; then
  mapfile -t unique < <(printf '%s\n' "${failed[@]}" | sort -u)
  echo "Examples that failed: ${unique[*]}" >&2
  exit 1
fi
echo "Every list of ${#names[@]} examples equals its expected list."
