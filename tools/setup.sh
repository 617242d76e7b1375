# What run.sh and test.sh share. They source it from the root of the repository.
# shellcheck shell=bash

# install_packages game|test: installs what packages.txt lists and this system lacks.
install_packages() {
  local last='/^\[test\]$/,$d' wanted missing=() installed package sudo=()
  [[ $1 == test ]] && last='/^\[test\]$/d'
  mapfile -t wanted < <(sed -e "$last" -e '/^#/d' -e '/^$/d' packages.txt)

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. Brindlewick needs its counterparts of these Debian 12 packages:" >&2
    echo "  ${wanted[*]}" >&2
    command -v clang++-19 >/dev/null && command -v cmake >/dev/null && command -v ninja >/dev/null
    return
  fi

  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "About to install with apt-get: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "That needs root, and there is no sudo. Install them as root, and run this again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET [OPTION...]: configures a preset, unless its cache already holds every -D option given.
configure() {
  local preset=$1 option ready=true
  shift
  [[ -f build/$preset/build.ninja ]] || ready=false
  for option in "$@"; do
    grep -qsxF -- "${option#-D}" "build/$preset/CMakeCache.txt" || ready=false
  done
  $ready || cmake --preset "$preset" --log-level=WARNING "$@"
}
