#!/usr/bin/env bash
# Draws the example mission's picture with `tolk map` and renders it into a
# PNG with a real renderer: headless Chromium when one is on PATH, else
# rsvg-convert. The picture is drawn from the expected mission file and
# listing of the example (examples/expected/DEMO.INI, DEMO.XRF) with its map
# examples/DEMO.MPR, in build/example-map/; the PNG goes to
# docs/DEMO-map.png unless another name is given.
#
#   examples/render-map.sh [PNG] [TOLK]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
png="${1:-$top/docs/DEMO-map.png}"
tolk="${2:-$top/build/tolk}"
work="$top/build/example-map"

renderer=""
for name in chromium chromium-browser; do
  if command -v "$name" >/dev/null 2>&1; then renderer="$name"; break; fi
done
if [ -z "$renderer" ] && command -v rsvg-convert >/dev/null 2>&1; then
  renderer=rsvg-convert
fi
if [ -z "$renderer" ]; then
  echo "render-map: no renderer on PATH: install Chromium (Debian: chromium) or" >&2
  echo "render-map: rsvg-convert (Debian: librsvg2-bin) and run this again" >&2
  exit 3
fi

rm -rf "$work"
mkdir -p "$work"
cp "$top/examples/expected/DEMO.INI" "$top/examples/expected/DEMO.XRF" \
   "$top/examples/DEMO.MPR" "$work/"
(cd "$work" && "$tolk" map DEMO.INI)
svg="$work/DEMO.svg"

# The picture's size in pixels, from its root element.
size() { sed -n "s/.*<svg[^>]* $1=\"\([0-9]*\)\".*/\1/p" "$svg" | head -1; }
width=$(size width)
height=$(size height)
mkdir -p "$(dirname "$png")"

if [ "$renderer" = rsvg-convert ]; then
  rsvg-convert --width "$width" --height "$height" --output "$png" "$svg"
else
  profile=$(mktemp -d)
  trap 'rm -rf "$profile"' EXIT
  flags=(--headless --disable-gpu --disable-quic --no-first-run
         --disable-background-networking --disable-component-update --disable-sync
         --hide-scrollbars --user-data-dir="$profile"
         --window-size="$width,$height" --screenshot="$png")
  # The browser's sandbox cannot run for the superuser.
  [ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
  "$renderer" "${flags[@]}" "file://$svg" >"$work/renderer.log" 2>&1
fi
[ -s "$png" ] || { echo "render-map: $renderer wrote no $png" >&2; exit 1; }
echo "Rendered $svg with $renderer into $png (${width} x ${height})"
