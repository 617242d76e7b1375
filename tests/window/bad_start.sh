#!/usr/bin/env bash
# Starts the real executable where it cannot run. It must end with one line that says why:  bad_start.sh BUILD_DIR
set -euo pipefail

build=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# What the graphics driver drops when it gives up is not the game's to free.
export ASAN_OPTIONS=detect_leaks=0

# Takes the pattern of that line, and then arguments for env.
expect_refusal() {
  local pattern=$1 said status=0
  shift
  said=$(timeout 60 env "$@" "$home/brindlewick" 2>&1) || status=$?
  [[ $status == 1 && $said =~ ^Brindlewick:.*$pattern && $said != *$'\n'* ]] && return
  echo "Expected one line about '$pattern', but the game ended with $status and said: $said" >&2
  exit 1
}

cp "$build/brindlewick" "$home"
expect_refusal 'assets are missing'

cp -rL "$build/assets" "$home"
expect_refusal 'cannot open the display' -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR
expect_refusal 'OpenGL ES 3' __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere

# No new game needs this file.
printf '\nBones = = 1\n' >"$home/assets/data/figures/demon.toml"
expect_refusal 'demon.toml:2:'
