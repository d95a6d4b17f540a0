#!/usr/bin/env bash
# Writes docs/screenshot.png: the game's window under a private Xvfb after one deal, with two
# cards held. Needs a build (build/src/drawpoker), Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/drawpoker}
output=docs/screenshot.png

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$display_fd" number
export DISPLAY=":$number"
SDL_AUDIODRIVER=none "$program" &
game=$!
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; kill "$xvfb"; wait 2>/dev/null' EXIT

window=$(xdotool search --sync --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area's top-left
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
sleep 0.5                # the first frame
click 645 464            # Deal
sleep 1                  # five cards, one after the other
click 122 316            # hold the first card
click 527 316            # and the fourth
xdotool mousemove $((X + 560)) $((Y + 405))  # off the buttons
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
