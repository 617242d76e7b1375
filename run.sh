#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. With --build-only it stops before starting; any other
# arguments go to the game.
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")
(
  cd "$root"
  source tools/setup.sh
  install_packages game
  # A player needs neither the tests nor their packages.
  [[ -f build/release/build.ninja ]] || configure release -DBRINDLEWICK_TESTS:BOOL=OFF
  cmake --build --preset release --target brindlewick bake_audio
)

[[ ${1:-} == --build-only ]] || exec "$root/build/release/brindlewick" "$@"
