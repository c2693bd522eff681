#!/usr/bin/env bash
# Draws the five pages of the dialog of the stand-alone checks on the bundled example
# (examples/single_component/SC.EIN) headless and writes them as pictures into docs/screens/:
# single-page-general.png, single-page-bolted.png, single-page-welded.png,
# single-page-tstub-tension.png and single-page-tstub-compression.png. The program must be
# built ($JX_BUILD_DIR, default build); with ImageMagick's convert the pictures are cut to the
# dialog, else they show the whole screen. The example's document is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${JX_BUILD_DIR:-build}
program="$root/$build/bin/jxec3-single"
[ -x "$program" ] || { echo "$program is not built" >&2; exit 1; }
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp examples/single_component/SC.EIN "$run/"
mkdir -p "$run/temp" "$run/dram" docs/screens
names=(general bolted welded tstub-tension tstub-compression)
{
  for i in "${!names[@]}"; do
    echo "tab $((1000 + i))"
    echo "snapshot $run/page$i.png"
  done
  echo "key Esc"
} > "$run/script"
(cd "$run" && env -u DISPLAY -u WAYLAND_DISPLAY EXEC="$root/$build/bin" DATA="$root/$build/DATA" TEMP="$run/temp" \
  DRAM="$run/dram" JX_UI_SCRIPT="$run/script" JX_UI_TRANSCRIPT="$run/transcript" "$program" SC.EIN) || {
  echo "the dialog ended with exit code $? (cancelled is 0)" >&2
  cat "$run/transcript" >&2
  exit 1
}
for i in "${!names[@]}"; do
  out="docs/screens/single-page-${names[$i]}.png"
  # The dialog centred on the 1280 × 1024 screen: 1028 × 766 pixels from (126, 129).
  if command -v convert > /dev/null; then
    convert "$run/page$i.png" -crop 1028x766+126+129 +repage "$out"
  else
    cp "$run/page$i.png" "$out"
  fi
  echo "$out"
done
