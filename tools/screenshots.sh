#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program on an X server of its
# own: the window as it starts, and the text revealed after a drag.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
build "$root/build"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

"$root/build/velunor" 2>/dev/null &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Zweifolia$')
eval "$(xdotool getwindowgeometry --shell "$window")" # sets X and Y of the window

mkdir -p "$root/docs"
# The keyboard focus goes to the screen's root, so that no blinking text
# cursor makes two runs differ.
screen=$(xwininfo -root | awk '/Window id:/ {print $4}')
shoot() {
    xdotool windowfocus --sync "$screen"
    sleep 0.5
    import -window "$window" "$root/docs/$1"
    xdotool windowfocus --sync "$window"
}

shoot velunor-start.png
xdotool type --delay 40 "Kaffee wird zu Satz"
xdotool mousemove --sync $((X + 270)) $((Y + 420)) mousedown 1
xdotool mousemove --sync $((X + 270)) $((Y + 250)) mousemove --sync $((X + 270)) $((Y + 100)) mouseup 1
shoot velunor-revealed.png
echo "wrote docs/velunor-start.png and docs/velunor-revealed.png"
