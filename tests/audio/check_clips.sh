#!/usr/bin/env bash
# Measures the baked clips: every source has one, of a fitting length and level, which does not click at its
# ends or its loop seam and is no copy of another.
#
#   check_clips.sh BAKED_DIR
set -euo pipefail
export LC_ALL=C

readonly baked=${1:?usage: check_clips.sh BAKED_DIR}
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly wav=$work/clip.wav
failures=0
declare -A clip_with_sum

complain() {
  echo "$clip: $*" >&2
  failures=$((failures + 1))
}

# expect WHAT VALUE LOWEST HIGHEST
expect() {
  awk -v value="$2" -v low="$3" -v high="$4" \
    'BEGIN { exit !(value ~ /^-?[0-9]/ && value + 0 >= low && value + 0 <= high) }' ||
    complain "$1 is $2, not within $3 to $4"
}

# decibels Pk|RMS FILE EFFECTS...
decibels() {
  sox "$2" -n "${@:3}" stats 2>&1 | awk -v row="$1" '$1 == row && $2 == "lev" { print ($4 == "-inf" ? -200 : $4) }'
}

# Plays the last 50 ms into the first. A click is a step across the join well beyond the steps on either side of
# it; a gap is a last bar that ran out early.
check_seam() {
  local half=2205 step
  sox "$wav" "$work/end.wav" trim "-${half}s"
  sox "$wav" "$work/start.wav" trim 0 "${half}s"
  step=$(sox "$work/end.wav" "$work/start.wav" -t dat - | awk -v join=$((half + 1)) '
    /^;/ { next }
    {
      step = sqrt(($2 - left) ^ 2 + ($3 - right) ^ 2); left = $2; right = $3
      if (++n == join) across = step
      else if ((n - join) ^ 2 < 200 ^ 2 && step > beside) beside = step
    }
    END { printf "%.2f", across / (beside + 0.002) }')
  expect "the step across the seam, against those beside it," "$step" 0 1.5
  expect "the level before the seam (dB)" "$(decibels RMS "$work/end.wav")" -55 -10
}

check_tune() {
  expect "the length (s)" "$(soxi -D "$wav")" 45 90
  expect "the level (dB)" "$(decibels RMS "$wav")" -26 -18
  check_seam
}

# check_one_shot SHORTEST LONGEST
check_one_shot() {
  expect "the length (s)" "$(soxi -D "$wav")" "$1" "$2"
  expect "the first samples (dB)" "$(decibels Pk "$wav" trim 0 8s)" -200 -40
  expect "the last samples (dB)" "$(decibels Pk "$wav" trim -8s)" -200 -50
}

while read -r source; do
  clip=${source%.*}.ogg
  if ! sox "$baked/$clip" "$wav"; then
    complain "is missing or does not decode"
    continue
  fi
  expect "the peak (dB)" "$(decibels Pk "$wav")" -20 -0.5
  case $clip in
    music/*) check_tune ;;
    sounds/stingers/*) check_one_shot 1.5 7 ;;
    *) check_one_shot 0.03 4 ;;
  esac
  sum=$(cksum <"$wav")
  [[ -z ${clip_with_sum[$sum]:-} ]] || complain "is the same as ${clip_with_sum[$sum]}"
  clip_with_sum[$sum]=$clip
done < <(cd "$assets" && find music sounds -name '*.abc' -o -name '*.sox' | sort)

echo "${#clip_with_sum[@]} clips measured, $failures faults"
((failures == 0 && ${#clip_with_sum[@]} > 0))
