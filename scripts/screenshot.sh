#!/usr/bin/env bash
# Writes the README's pictures, each under a private Xvfb. Needs a build
# (build/src/drawpoker), Xvfb, xdotool and ImageMagick.
#   scripts/screenshot.sh [program]            docs/screenshot.png: the game after one deal,
#                                               two cards held
#   scripts/screenshot.sh --trainer [program]  docs/screenshot-trainer.png: the game with the
#                                               trainer beside it (F2), the warning on, a costly
#                                               draw held back
set -euo pipefail
cd "$(dirname "$0")/.."
trainer=false
if [[ ${1:-} == --trainer ]]; then
  trainer=true
  shift
fi
program=${1:-build/src/drawpoker}
# The trainer stands right of the centred game only on a screen wide enough for both.
if $trainer; then screen=1920x1080; output=docs/screenshot-trainer.png; else screen=1024x768; output=docs/screenshot.png; fi

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$display_fd" number
export DISPLAY=":$number"
SDL_AUDIODRIVER=none "$program" &
game=$!
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; kill "$xvfb"; wait 2>/dev/null' EXIT

window=$(xdotool search --sync --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area's top-left
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
park() { xdotool mousemove $((X + 560)) $((Y + 405)); }  # off the buttons; keys go here
sleep 0.5                # the first frame

if ! $trainer; then
  click 645 464          # Deal
  sleep 1                # five cards, one after the other
  click 122 316          # hold the first card
  click 527 316          # and the fourth
  park
  sleep 0.5
  import -window "$window" "$output"
  echo "wrote $output"
  exit 0
fi

park
xdotool key F2           # the trainer opens to the right of the game
xdotool search --sync --name '^Trainer$' >/dev/null
sleep 4                  # its first frame, the machine's optimal return and its chart
cards() { import -window root -crop "676x196+$((X + 53))+$((Y + 218))" +repage rgb:- | md5sum; }
hand() {                 # deal, then draw holding nothing; true when the draw was held back
  xdotool key d
  sleep 1.5              # five cards, one after the other
  local dealt
  dealt=$(cards)
  xdotool key d
  sleep 1.5
  [[ $(cards) == "$dealt" ]]
}
hand || true             # two hands for the session's figures
hand || true
click $((813 + 166)) 20  # the trainer's Warn button
park
# Until a hand where keeping nothing costs credits: the trainer holds that draw back and shows
# the best holds, the cost and why.
for attempt in $(seq 1 20); do
  if hand; then break; fi
done
import -window root -crop "$((813 + 440))x672+$X+$Y" +repage "$output"
echo "wrote $output"
