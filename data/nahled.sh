#!/bin/sh
# Remakes the preview pictures and the README screenshots, and prints the contrast of
# every text against the table picture:  data/nahled.sh [build folder]
set -e
koren=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$koren/build}
cmake --build "$build" --target herniData nahledObrazku
nastroj=$(find "$build" -name nahledObrazku -type f | head -n 1)
nahledy=$(dirname "$nastroj")/nahled
mkdir -p "$nahledy" "$koren/docs"
"$nastroj" "$build/data" \
  /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf "$nahledy"
# The felt's grain makes full-colour PNGs large; 256 colours keep the README light.
for obrazek in karty stul; do
  if command -v convert >/dev/null 2>&1; then
    convert "$nahledy/$obrazek.png" -colors 256 "PNG8:$koren/docs/$obrazek.png"
  else
    cp "$nahledy/$obrazek.png" "$koren/docs/$obrazek.png"
  fi
done
echo "previews in $nahledy"
