#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of velunor-shares with the real command: a
# key, two shares 2 made from it, what their stacks show, the two print
# sheets, rasterised by pdftoppm as the tests rasterise them, the three films
# of a 2 of 3 set with two of them stacked, and a covered pair with its stack.
# Builds in BUILD_DIR when one is given, else in build/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
build_dir=${1:-$root/build}
build "$build_dir"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shares() { "$build_dir/velunor-shares" "$@" 2>/dev/null; }

cd "$work"
shares key -o key.png
shares encode --key key.png --text "Treffen um 9 am Tor" -o share2-a.png
shares encode --key key.png --text "Treffen um 7 am Tor" -o share2-b.png
shares stack key.png share2-a.png -o key-and-share2.png
shares stack share2-a.png share2-b.png -o two-shares2.png
mkdir -p "$root/docs"
cp key-and-share2.png "$root/docs/shares-stack.png"
cp two-shares2.png "$root/docs/shares-two-shares2.png"
shares print --key key.png --share2 share2-a.png -o sheets.pdf
pdftoppm -r 60 -gray -png -singlefile sheets.pdf sheet
cp sheet.png "$root/docs/sheet-pair.png"

# Large letters, since a set's stack is fainter than a key and its share 2.
shares deal --k 2 --n 3 --text "Zwei von drei" --text-size 30 -o set.png
shares stack set-1.png set-3.png -o set-films-1-and-3.png
cp set-1.png "$root/docs/set-film-1.png"
cp set-2.png "$root/docs/set-film-2.png"
cp set-3.png "$root/docs/set-film-3.png"
cp set-films-1-and-3.png "$root/docs/set-films-1-and-3.png"

# Covered films of the two test photographs, and both films as they look
# from a desk: blurred by 0.5 mm at 0.4 mm a pixel, their greys stretched.
shares deal --k 2 --n 2 --covers "$root/tests/data/photo-still-life.png,$root/tests/data/photo-landscape.png" \
    --text "Geheim" --text-size 40 -o covered.png
shares stack covered-1.png covered-2.png -o covered-stack.png
cp covered-1.png "$root/docs/covered-film-1.png"
cp covered-2.png "$root/docs/covered-film-2.png"
cp covered-stack.png "$root/docs/covered-stack.png"
for film in 1 2; do convert covered-$film.png -colorspace gray -gaussian-blur 0x1.25 -level 22%,52% seen-$film.png; done
convert seen-1.png seen-2.png +append "$root/docs/covered-films-seen.png"
shares calibrate -o calib.png --dpi 100
# The two films laid on each other: black where either is.
convert calib-1.png calib-2.png -compose multiply -composite "$root/docs/calibration-stack.png"
echo "wrote docs/shares-*.png, docs/sheet-*.png, docs/set-*.png, docs/covered-*.png and docs/calibration-stack.png"
