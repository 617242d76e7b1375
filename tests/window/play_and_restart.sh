#!/usr/bin/env bash
# Plays the real executable in a real window: starts a game, moves, leaves by the pause menu, and after a restart
# loads the same hero. Run it under xvfb-run:  play_and_restart.sh BUILD_DIR
set -euo pipefail

build=$1
home=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
slot=$XDG_DATA_HOME/brindlewick/SavedGame0.bwsave

fail() {
  echo "$1" >&2
  tail -n 30 "$home/log" >&2
  exit 1
}

count() { grep -c "$1" "$home/log" || true; }

# Repeats an action until the log holds a line once more than before. Each try gets five seconds.
repeat_until_logged() {
  local line=$1 before deadline=$((SECONDS + 120))
  shift
  before=$(count "$line")
  while (($(count "$line") == before)); do
    ((SECONDS < deadline)) || fail "The game never logged: $line"
    "$@"
    for _ in {1..50}; do (($(count "$line") != before)) || sleep 0.1; done
  done
}

await() {
  local deadline=$((SECONDS + 120))
  until grep -q "$1" "$home/log"; do
    ((SECONDS < deadline)) || fail "The game never logged: $1"
    sleep 0.1
  done
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

launch() {
  (cd / && exec "$build/brindlewick" --verbose) >"$home/log" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Brindlewick$')
  xdotool windowfocus --sync "$window"
  await 'Menu: Title'
  click 640 550
  await 'Menu: Menu'
}

quit() {
  xdotool key Escape
  wait "$game" || fail "The game did not end cleanly."
  game=
  ! grep -E '^(warning|error):' "$home/log" || fail "The game complained."
}

# Lets the hero stay a turn, or flee from whoever has come by.
pass_a_year() {
  xdotool key space
  click 90 470
}

# "hero":"…" or "year":…, as the playtest tool reads them from the slot.
saved() { "$build/brindlewick-playtest" load "$slot" | grep -o "\"$1\":[^,]*"; }

launch
# The first slot; not the tutorial, but a new game. One key a frame: a frame takes one move of the focus.
xdotool key --delay 300 Return Left Return
await 'Save complete'
step() {
  xdotool key "$(shuf -n 1 -e Left Up Right Down)"
  pass_a_year
}
repeat_until_logged 'Save complete' step
repeat_until_logged 'Paused' xdotool key Escape
repeat_until_logged 'Menu: Title' click 640 380
quit
hero=$(saved hero)
year=$(saved year)
[[ $year != '"year":0' ]] || fail "The move was not saved."

launch
xdotool key Return
await 'Load complete'
await 'Save complete'
[[ $(saved hero) == "$hero" && $(saved year) == "$year" ]] || fail "Another game was loaded."
echo "Loaded $hero in $year."
