# Sourced after common.sh by the checks that start from a new minimal Debian 12
# (bookworm) system, as a newcomer's machine does: debootstrap's minbase with
# the packages asked for, made once and kept as a tarball in
# ~/.cache/cet-calculator/debian-root (delete it to make it again from the
# mirror), and unpacked anew for each check. Needs root.

DEBIAN_SUITE=bookworm
DEBIAN_ROOT_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/cet-calculator/debian-root"

# The variables of the host's environment that the root's apt, npm and git
# need to reach the registries the host reaches.
DEBIAN_ROOT_PROXY_VARIABLES=(http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY)

# debian_root_private_mounts "$0" "$@": runs the calling script again in a
# mount namespace of its own, so that what it mounts in the root is seen by
# nothing else and goes away with it however it ends.
debian_root_private_mounts() {
  [ "$(id -u)" -eq 0 ] || { echo "$(basename "$1") needs root (debootstrap, chroot, mount)." >&2; exit 1; }
  [ -z "${CET_PRIVATE_MOUNTS:-}" ] || return 0
  CET_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private "$@"
}

# The host's Debian mirror: the first one its apt sources name.
debian_mirror() {
  local mirror
  mirror="$(cat /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list 2>/dev/null |
            grep -oE '(URIs:|^deb)[[:space:]]+(\[[^]]*\][[:space:]]+)?[a-z]+://[^[:space:]]+/debian/?([[:space:]]|$)' |
            grep -oE '[a-z]+://[^[:space:]]+' | head -n 1)"
  echo "${mirror:-http://deb.debian.org/debian}"
}

# debian_root_unpack DIR [PACKAGE...]: a new root in DIR with PACKAGEs
# installed besides minbase. Whatever DIR held before is removed.
debian_root_unpack() {
  local dir="$1"
  shift
  local include
  include="$(IFS=,; echo "$*")"
  local tarball="$DEBIAN_ROOT_CACHE/$DEBIAN_SUITE-minbase${include:+-${include//,/-}}.tar.gz"
  if grep -q " ${dir%/}/" /proc/self/mountinfo; then
    echo "Something is still mounted under $dir: not removing it." >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
  if [ -f "$tarball" ]; then
    echo "Unpacking the Debian $DEBIAN_SUITE root kept in $tarball into $dir"
  else
    local mirror
    mirror="$(debian_mirror)"
    echo "Making a Debian $DEBIAN_SUITE root with debootstrap (minbase${include:+, with $include}) from $mirror;" \
      "it is kept in $tarball"
    ensure_packages debootstrap
    mkdir -p "$DEBIAN_ROOT_CACHE"
    local made="$dir.debootstrap"
    rm -rf --one-file-system "$made"
    debootstrap --variant=minbase ${include:+--include="$include"} "$DEBIAN_SUITE" "$made" "$mirror" >"$made.log" 2>&1 ||
      { tail -n 20 "$made.log" >&2; echo "debootstrap failed: $made.log" >&2; return 1; }
    rm -f "$made.log"
    tar -C "$made" --numeric-owner -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$made"
  fi
  mkdir -p "$dir"
  tar -C "$dir" --numeric-owner -xzf "$tarball"
}

# debian_root_hand_host DIR: what the root needs of the host to reach the same
# package registries: its apt sources (the Debian ones only, so that the root
# installs Debian's packages, not a third party's), its apt proxy, its DNS, the
# certificate authorities it trusts besides Debian's (a proxy of its own may
# sign the registries' certificates with them) and its npm registry. Says what
# was handed.
debian_root_hand_host() {
  local dir="$1"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    rm -f "$dir/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/debian.sources "$dir/etc/apt/sources.list.d/"
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?[a-z]+://[^[:space:]]+/debian(-security)?/?[[:space:]]' \
      /etc/apt/sources.list >"$dir/etc/apt/sources.list"
  fi
  echo "The root's apt sources, the host's Debian ones: $(cat "$dir"/etc/apt/sources.list \
    "$dir"/etc/apt/sources.list.d/*.sources 2>/dev/null | grep -E '^(URIs:|deb[[:space:]])' |
    grep -oE '[a-z]+://[^[:space:]]+' | sort -u | paste -sd ' ')"
  local apt_proxy
  apt_proxy="$(apt-config dump | grep -iE '^Acquire::[a-z]+::Proxy' || true)"
  if [ -n "$apt_proxy" ]; then
    echo "$apt_proxy" >"$dir/etc/apt/apt.conf.d/90host-proxy"
    echo "The host's apt proxy, handed to the root: $(echo "$apt_proxy" | tr '\n' ' ')"
  fi
  cp -L /etc/resolv.conf "$dir/etc/resolv.conf"

  local authorities=()
  mapfile -t authorities < <(find /usr/local/share/ca-certificates -name '*.crt' -type f 2>/dev/null | sort)
  if [ ${#authorities[@]} -gt 0 ]; then
    local names=() file
    for file in "${authorities[@]}"; do
      mkdir -p "$dir/usr/local/share/ca-certificates"
      cp "$file" "$dir/usr/local/share/ca-certificates/"
      names+=("$(openssl x509 -in "$file" -noout -subject 2>/dev/null | sed 's/^subject=[[:space:]]*//' ||
                 basename "$file")")
    done
    # Where ca-certificates is not installed yet, its installation takes them.
    [ ! -x "$dir/usr/sbin/update-ca-certificates" ] || chroot "$dir" update-ca-certificates >/dev/null
    # Node keeps its own list of authorities: npm is told of the system's.
    echo "cafile=/etc/ssl/certs/ca-certificates.crt" >>"$dir/root/.npmrc"
    echo "The host trusts ${#authorities[@]} certificate authorities of its own (/usr/local/share/ca-certificates:" \
      "$(printf '%s; ' "${names[@]}" | sed 's/; $//')); the root is handed them, and its npm told to use them."
  else
    echo "The host trusts no certificate authority of its own: the root needs none."
  fi

  local registry=""
  command -v npm >/dev/null && registry="$(npm config get registry 2>/dev/null || true)"
  if [ -n "$registry" ] && [ "${registry%/}" != https://registry.npmjs.org ]; then
    echo "registry=$registry" >>"$dir/root/.npmrc"
    echo "The host's npm registry, handed to the root: $registry"
  fi
  local variable proxies=()
  for variable in "${DEBIAN_ROOT_PROXY_VARIABLES[@]}"; do
    [ -z "${!variable:-}" ] || proxies+=("$variable")
  done
  if [ ${#proxies[@]} -gt 0 ]; then
    echo "The host's proxy variables, handed to the root's commands: ${proxies[*]}"
  else
    echo "The host sets no proxy variables."
  fi
}

# debian_root_mount DIR: /proc, /sys and /dev (with a /dev/shm of its own) in
# the root; debian_root_unmount DIR takes them away again.
debian_root_mount() {
  local dir="$1"
  mount -t proc proc "$dir/proc"
  mount -t sysfs sysfs "$dir/sys"
  mount --rbind /dev "$dir/dev"
  mount --make-rslave "$dir/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$dir/dev/shm"
}

debian_root_unmount() {
  local dir="$1" point
  for point in dev sys proc; do
    if mountpoint -q "$dir/$point"; then
      umount -R "$dir/$point" 2>/dev/null || umount -R --lazy "$dir/$point"
    fi
  done
}

# debian_root_run DIR COMMAND...: COMMAND in the root as root, with the
# environment of a fresh login (no display, the C locale) and the host's proxy
# variables.
debian_root_run() {
  local dir="$1"
  shift
  local variable environment=(HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
  for variable in "${DEBIAN_ROOT_PROXY_VARIABLES[@]}"; do
    [ -z "${!variable:-}" ] || environment+=("$variable=${!variable}")
  done
  chroot "$dir" /usr/bin/env -i "${environment[@]}" "$@"
}
