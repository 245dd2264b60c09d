#!/usr/bin/env bash
# Renders a picture that `tolk map` drew into a PNG with a real renderer, as
# a reader's browser shows it: headless Chromium when one is on PATH, else
# TOLK's own PNG writer (tolk-png beside the program, built with librsvg),
# else rsvg-convert. The PNG goes beside the SVG unless another name is
# given; a PNG inside the source tree is written only when it is named.
#
#   examples/render-map.sh FILE.svg [FILE.png]
#
# To draw the example's picture and render it:
#   build/tolk map -o /tmp/DEMO.svg examples/expected/DEMO.INI
#   examples/render-map.sh /tmp/DEMO.svg            # /tmp/DEMO.png
#   examples/render-map.sh /tmp/DEMO.svg docs/DEMO-map.png
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ "${1%.svg}" = "$1" ]; then
  echo "Usage: examples/render-map.sh FILE.svg [FILE.png]" >&2
  exit 2
fi
svg="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
[ -f "$svg" ] || { echo "render-map: no picture $1" >&2; exit 2; }
if [ $# -eq 2 ]; then
  png="$2"
else
  png="${svg%.svg}.png"
  case "$png" in
    "$top"/*)
      echo "render-map: $png lies in the source tree: name the PNG to write it there" >&2
      exit 2 ;;
  esac
fi

renderer=""
for name in chromium chromium-browser; do
  if command -v "$name" >/dev/null 2>&1; then renderer="$name"; break; fi
done
writer="${TOLK_PNG:-$top/build/tolk-png}"
if [ -z "$renderer" ] && [ -x "$writer" ]; then renderer=tolk-png; fi
if [ -z "$renderer" ] && command -v rsvg-convert >/dev/null 2>&1; then renderer=rsvg-convert; fi
if [ -z "$renderer" ]; then
  echo "render-map: no renderer: install Chromium (Debian: chromium), build TOLK with" >&2
  echo "render-map: librsvg (librsvg2-dev) or install rsvg-convert (librsvg2-bin)" >&2
  exit 3
fi

# The picture's size in pixels, from its root element.
size() { sed -n "s/.*<svg[^>]* $1=\"\([0-9]*\)\".*/\1/p" "$svg" | head -1; }
width=$(size width)
height=$(size height)
mkdir -p "$(dirname "$png")"
rm -f "$png"

case "$renderer" in
  tolk-png) "$writer" "$svg" "$png" ;;
  rsvg-convert) rsvg-convert --width "$width" --height "$height" --output "$png" "$svg" ;;
  *)
    profile=$(mktemp -d)
    log=$(mktemp)
    trap 'rm -rf "$profile" "$log"' EXIT
    flags=(--headless --disable-gpu --disable-quic --no-first-run
           --disable-background-networking --disable-component-update --disable-sync
           --hide-scrollbars --user-data-dir="$profile"
           --window-size="$width,$height" --screenshot="$png")
    # The browser's sandbox cannot run for the superuser.
    [ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
    "$renderer" "${flags[@]}" "file://$svg" >"$log" 2>&1 || true ;;
esac
[ -s "$png" ] || { echo "render-map: $renderer wrote no $png" >&2; exit 1; }
echo "Rendered $svg with $renderer into $png (${width} x ${height})"
