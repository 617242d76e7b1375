#!/usr/bin/env bash
# Bakes one score (.abc) or recipe (.sox) into an Ogg Vorbis clip. The same source always gives the same bytes.
#
#   bake_audio.sh SOURCE OUT.ogg
#
# The source's folder says what it is: music/ holds stereo loops, stingers/ stereo one-shots, and any other
# folder mono effects. A comment line such as "% bake: bars=32 level=-2" ("# bake:" in a recipe) adjusts it:
#
#   bars=N     length of the loop; every tune needs it, and keeps one M: and one Q: throughout
#   level=DB   louder or softer than the others of its kind
#   reverb=N   size of the room, from 0 (none) to 100
#   seconds=S  fades a one-shot out by then, for instruments that ring too long
#
# A recipe is a list of layers, one a line, which are mixed together:
#
#   START[,START...]  PEAK_DB  SECONDS  WAVE  PITCH  SOX EFFECTS...
#
# WAVE and PITCH are those of sox's synth effect: "sine 300-80" glides down, and noise takes "-" for a pitch.
# Avoid its other glide, "300/80": going down, that turns every wave but the sine into a flat line.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C
export OMP_NUM_THREADS=1 # the build already runs clips side by side
unset SOX_OPTS

readonly SOUND_FONT=${BRINDLEWICK_SOUND_FONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
readonly RATE=44100
readonly PEAK_CEILING_DB=-2.5 # Vorbis overshoots a little

if (($# != 2)); then
  echo "usage: ${0##*/} SOURCE OUT.ogg" >&2
  exit 2
fi
readonly source_file=$1 out_file=$2

fail() {
  echo "$source_file: $*" >&2
  exit 1
}

# Runs a tool that has nothing to say when all is well. They report a short bar, a missing instrument or a
# clipped sample and still exit with 0, so any word from one is a failure.
strictly() {
  local said
  said=$("$@" 2>&1) || fail "$1 failed: $said"
  said=$(grep -v -e '^$' -e '^writing MIDI file' -e '^[0-9.]* .* abc2midi$' -e '^gchord.base' <<<"$said" || true)
  [[ -z $said ]] || fail "$said"
}

# -R fixes the seed of the noise and the serial number of the Ogg stream.
run_sox() { strictly sox -R -D "$@"; }

read_options() {
  local options option
  read -ra options <<<"$(sed -n 's/^[%#] bake://p' "$source_file" | tr '\n' ' ')"
  for option in "${options[@]}"; do
    [[ $option =~ ^(bars|level|reverb|seconds)=(-?[0-9.]+)$ ]] || fail "unknown bake option '$option'"
    printf -v "${BASH_REMATCH[1]}" %s "${BASH_REMATCH[2]}"
  done
}

render_score() {
  [[ -r $SOUND_FONT ]] || fail "no sound font at $SOUND_FONT (install musescore-general-soundfont-small)"
  strictly abc2midi "$source_file" -o "$work/score.mid"
  # Unpacking samples is most of the work, so only the instruments played are loaded. The empty command
  # file keeps a user's own settings out.
  strictly fluidsynth -niq -f /dev/null -R 0 -C 0 -g 0.3 -r $RATE -O s32 -o synth.dynamic-sample-loading=1 \
    -F "$work/dry.wav" "$SOUND_FONT" "$work/score.mid"
}

render_recipe() {
  local starts peak length wave pitch rest start effects inputs=() count=0
  while read -r starts peak length wave pitch rest; do
    [[ -z $starts || $starts == '#'* ]] && continue
    [[ -n $pitch ]] || fail "a layer needs a start, a peak, a length, a wave and a pitch"
    [[ $pitch == - ]] && pitch=
    read -ra effects <<<"$rest"
    run_sox -r $RATE -c 1 -n -b 32 "$work/layer.wav" \
      synth "$length" "$wave" ${pitch:+"$pitch"} gain -24 "${effects[@]}" gain -n -3 gain "$peak"
    for start in ${starts//,/ }; do
      count=$((count + 1))
      run_sox "$work/layer.wav" "$work/$count.wav" pad "$start"
      inputs+=(-v 0.1 "$work/$count.wav")
    done
  done <"$source_file"
  ((count > 0)) || fail "the recipe has no layers"
  ((count == 1)) || inputs=(-m "${inputs[@]}")
  run_sox "${inputs[@]}" "$work/dry.wav"
}

add_room() {
  local room=()
  [[ $reverb == 0 ]] || room=(reverb "$reverb" 60 "$reverb" 100 12 -4)
  run_sox "$work/dry.wav" "$work/wet.wav" channels "$channels" gain -n -12 pad 0 2 highpass 30 "${room[@]}"
}

loop_samples() {
  local meter tempo
  meter=$(sed -nE 's|^M: *([0-9]+)/([0-9]+) *$|\1 / \2|p' "$source_file")
  tempo=$(sed -nE 's|^Q: *([0-9]+)/([0-9]+)=([0-9]+) *$|\2 / \1 / \3|p' "$source_file")
  [[ -n $bars && -n $meter && -n $tempo && $meter$tempo != *$'\n'* ]] ||
    fail "a tune needs '% bake: bars=N', one meter like M:6/8 and one tempo like Q:3/8=66"
  awk "BEGIN { printf \"%.0f\", $RATE * 60 * $bars * $meter * $tempo }"
}

# What still rings after the last bar is laid over the first, as it would sound on a second time through.
fold_loop() {
  local samples overhang
  samples=$(loop_samples)
  overhang=$(($(soxi -s "$work/dry.wav") - samples))
  ((overhang >= 0 && overhang < 12 * RATE)) || fail "the score is not $bars bars long"
  run_sox "$work/wet.wav" "$work/tail.wav" trim "${samples}s"
  run_sox -m -v 1 "$work/wet.wav" -v 1 "$work/tail.wav" "$work/cut.wav" trim 0 "${samples}s"
}

# Drops the silence at both ends, and brings both to zero so that neither clicks.
trim_one_shot() {
  local shorten=()
  [[ -z $seconds ]] || shorten=(fade h 0 "$seconds" "$(awk "BEGIN { print $seconds * 0.4 }")")
  run_sox "$work/wet.wav" "$work/cut.wav" gain -n -6 "${shorten[@]}" silence 1 1s -66d \
    reverse silence 1 1s -58d fade h 0.02 reverse fade h 0.002 pad 0.003 0.01
}

# Prints the first figure of one row of sox's statistics, taken after the given effects.
measure() {
  local row=$1
  shift
  sox "$work/cut.wav" -n "$@" stats -w 0.1 2>&1 | awk -v row="$row" 'index($0, row) == 1 { print $4 }'
}

# Loudness is taken through a rough model of the ear: over the whole of a loop, at the height of a one-shot.
encode() {
  local loudness peak gain
  loudness=$(measure "$loudness_row" pad 0.5 0.5 highpass 80 treble 4 1500)
  peak=$(measure 'Pk lev dB')
  [[ $loudness =~ ^-[0-9.]+$ ]] || fail "the clip is silent"
  gain=$(awk "BEGIN { wanted = $target_db + ($level) - ($loudness); room = $PEAK_CEILING_DB - ($peak)
                      print (wanted < room ? wanted : room) }")
  run_sox "$work/cut.wav" -C 4 "$work/out.ogg" gain "$gain"
  mkdir -p "$(dirname "$out_file")"
  mv "$work/out.ogg" "$out_file"
}

[[ -r $source_file ]] || fail "cannot be read"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bars='' seconds='' level=0
case $(realpath "$source_file") in
  */music/"${source_file##*/}") shape=fold_loop channels=2 reverb=60 loudness_row='RMS lev dB' target_db=-23 ;;
  */stingers/"${source_file##*/}") shape=trim_one_shot channels=2 reverb=55 loudness_row='RMS Pk dB' target_db=-16 ;;
  *) shape=trim_one_shot channels=1 reverb=0 loudness_row='RMS Pk dB' target_db=-18 ;;
esac
read_options

case $source_file in
  *.abc) render_score ;;
  *.sox) render_recipe ;;
  *) fail "neither a score (.abc) nor a recipe (.sox)" ;;
esac
add_room
"$shape"
encode
