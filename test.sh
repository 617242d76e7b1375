#!/usr/bin/env bash
# Installs what is missing, checks the format, and builds and runs every test twice: as released, and under the
# sanitizers. It needs no display and no sound device.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh
install_packages test

echo "Checking the format"
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 64 -P "$(nproc)" clang-format-19 --dry-run --Werror

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
for preset in release sanitize; do
  configure "$preset" -DBRINDLEWICK_TESTS:BOOL=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error
done
