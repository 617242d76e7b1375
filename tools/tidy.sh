#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools. It takes a few minutes, so test.sh leaves it out.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_packages test

configure dev
cmake --build --preset dev --target brindlewick brindlewick-playtest
grep -oP '"file": "\K[^"]+' build/dev/compile_commands.json | grep -vE '/tests/|cmake_pch' |
  xargs -n 1 -P "$(nproc)" clang-tidy-19 -p build/dev --quiet
