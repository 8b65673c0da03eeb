#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of velunor-shares with the real command: a
# key, two shares 2 made from it, what their stacks show, and the two print
# sheets, rasterised by pdftoppm as the tests rasterise them.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
build "$root/build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shares() { "$root/build/velunor-shares" "$@" 2>/dev/null; }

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
pdftoppm -r 60 -gray -png sheets.pdf sheet
cp sheet-1.png "$root/docs/sheet-key.png"
cp sheet-2.png "$root/docs/sheet-share2.png"
echo "wrote docs/shares-*.png and docs/sheet-*.png"
