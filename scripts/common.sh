# Shared by the scripts: installs what the build needs with apt-get when it is
# missing, and configures build trees.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"

PACKAGES=(cmake ninja-build g++ clang libclang-rt-dev qt6-base-dev libgl-dev libgtest-dev
          libgmock-dev libbenchmark-dev fonts-arphic-uming xvfb xauth clang-tidy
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
  # Waits for another apt or dpkg run to finish instead of failing at once.
  local wait=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${wait[@]}" update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -q \
    --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]: a Ninja build tree in DIR.
configure() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
}
