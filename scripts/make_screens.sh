#!/usr/bin/env bash
# Regenerates the pictures of docs/screens/ from the built program (build/, or JX_BUILD_DIR):
# page 1 of each example's list as its DECK line runs it (scripts/run_deck.sh), page 2 of the
# lists of position, two_sided and beam_splice, and the window's pages as a headless session's
# event script draws them. Needs pdftoppm (poppler-utils). Look at the pictures before
# committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${JX_BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
export EXEC="$build/bin" DATA="$build/DATA"
for program in jxec3 jxec3-list2pdf jxec3-compare-list modal_sheet_demo; do
  [ -x "$EXEC/$program" ] || { echo "$0: $EXEC/$program is not built" >&2; exit 1; }
done
screens="$root/docs/screens"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lists: every example's deck, each list's page 1 (a second list of an example carries its
# stem in the name), and page 2 of three of them.
bash scripts/run_deck.sh examples "$work/runs" >"$work/deck.log" 2>&1 || {
  cat "$work/deck.log" >&2
  exit 1
}
for deck in examples/*/DECK examples/published/*/DECK; do
  name=${deck#examples/}
  name=${name%/DECK}
  if [ "$name" = position ]; then run="$work/runs/example-run"; else run="$work/runs/example-run-${name//\//-}"; fi
  first=1
  while IFS= read -r line || [ -n "$line" ]; do
    read -r -a words <<<"${line%$'\r'}"
    [ ${#words[@]} -eq 0 ] && continue
    [[ ${words[0]} == "#"* ]] && continue
    if [ "${words[0]}" = jxec3-single ]; then stem="$(basename "${words[1]%.*}")_01"; else stem=$(printf '%s_%02d' "${words[0]}" "$((10#${words[2]}))"); fi
    picture="list-${name//\//-}"
    [ "$first" -eq 1 ] || picture="$picture-$stem"
    pdftoppm -png -r 150 -f 1 -l 1 -singlefile "$run/$stem.pdf" "$screens/$picture-page1"
    case "$name" in position | two_sided | beam_splice)
      [ "$first" -eq 1 ] && pdftoppm -png -r 150 -f 2 -l 2 -singlefile "$run/$stem.pdf" "$screens/$picture-page2" ;;
    esac
    first=0
  done <"$deck"
done

# A headless session of the example NAME ($1, application $2) that runs the events of $3 and
# then leaves without saving.
session() {
  local name=$1 application=$2 events=$3 folder="$work/session-$1"
  rm -rf "$folder" && mkdir -p "$folder/temp" "$folder/dram"
  find "examples/$name" -maxdepth 1 -type f -exec cp {} "$folder/" \;
  printf '%s\nclick 1249 27\nclick 570 527\nclick 740 570\n' "$events" >"$folder/script"
  local rc=0
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY JX_APPLICATION_NUMBER="$application" \
    JX_UI_SCRIPT="$folder/script" JX_UI_TRANSCRIPT="$folder/transcript" TEMP="$folder/temp" DRAM="$folder/dram" \
    "$EXEC/jxec3" P1 5 1 1 >"$folder/out" 2>&1) || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "$0: the session of $name ended with $rc (0 expected: left without saving)" >&2
    cat "$folder/transcript" "$folder/out" >&2
    exit 1
  fi
}

# The example position's six register pages as the window shows them at the start.
events=""
for page in 1 2 3 4 5 6; do events+="tab 1000$page"$'\n'"snapshot $screens/window-position-page$page.png"$'\n'; done
session position 153 "$events"

# The separate graphics window switched off on the settings page: the joint sketch beside the
# settings and beside the right connection.
sketch_off="tab 10001
click 507 645"
session position 153 "$sketch_off
snapshot $screens/joint-sketch-settings.png
tab 10003
snapshot $screens/joint-sketch-connection.png"

# The column page with the column's web stiffeners of 12 mm.
session position 153 "tab 10002
click 345 115
click 555 150
value 12
snapshot $screens/pages-column-stiffeners.png"

# A haunched right connection: the welded haunch of 400 mm at 15° (web 8 mm, flange 280 × 13),
# an end plate of 25 mm, a fourth bolt row 90 mm below the third.
session position 153 "tab 10003
click 25 141
click 320 164
value 400
click 320 236
value 15
click 320 272
value 8
click 320 294
value 280
click 320 316
value 13
click 320 497
value 25
click 760 232
value 4
click 760 414
value 90
snapshot $screens/pages-connection-haunch.png"

# The splice-plate joint (application 165): its connection page, and with the separate
# graphics window switched off its sketch with the flange plates in plan.
session splice_plates 165 "tab 10003
snapshot $screens/window-splice_plates-page3.png
tab 10001
click 506 339
tab 10003
snapshot $screens/joint-sketch-splice-plates.png"

# The welded splice on its intermediate plate: the connection page with the plate, its fillet
# welds and the sketch.
session welded_splice 153 "tab 10003
snapshot $screens/window-welded_splice-page3.png"

# The modal sheet's hints, as its demo draws them.
mkdir -p "$work/modal"
"$EXEC/modal_sheet_demo" "$work/modal" >/dev/null
cp "$work/modal/modal_sheet_hint.png" "$work/modal/modal_sheet_hints_page.png" "$screens/"

echo "Pictures written to $screens:"
ls "$screens"
