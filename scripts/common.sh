# Shared by the scripts: installs what the build needs with apt-get when it is
# missing, and configures build trees.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"

PACKAGES=(cmake ninja-build g++ clang libclang-rt-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n libgl-dev libwayland-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-arphic-uming xvfb xauth openbox xdotool x11-utils clang-tidy
          desktop-file-utils appstream)

ensure_packages() {
  local missing=()
  for package in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # Another apt or dpkg run may hold the locks: the install waits for dpkg's,
  # and the update, which cannot wait for its own, is tried a few times.
  local attempt
  for attempt in 1 2 3 4 5 6; do
    "${sudo[@]}" apt-get update -q && break
    [ "$attempt" -lt 6 ] || return 1
    echo "apt-get update failed; trying again in 20 s" >&2
    sleep 20
  done
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends "${missing[@]}"
}

# ensure_locale LANG (e.g. zh_CN.UTF-8): generated where it is missing. A
# program started under a locale the system lacks runs in C instead: wine
# then titles its windows for X (WM_NAME, which xdotool searches) with a "?"
# for every Chinese character.
ensure_locale() {
  local lang="$1"
  locale -a | grep -qix "${lang%%.*}.utf8" && return 0
  echo "Generating the locale $lang"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" sed -i "s/^# *$lang UTF-8/$lang UTF-8/" /etc/locale.gen
  "${sudo[@]}" locale-gen >/dev/null
}

# configure DIR [cmake options...]: a Ninja build tree in DIR.
configure() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
}
