# Shared by build-windows, check-windows and CI: where the Windows build lives,
# the static Qt for Windows it needs (built from Debian's qt6-base source and
# kept under ~/.cache, keyed by what goes into it), and wine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip dpkg-dev
                  googletest wine wine64 xvfb xauth xdotool x11-utils imagemagick qt6-base-dev-tools
                  qt6-tools-dev qt6-l10n-tools
                  qt6-translations-l10n fonts-arphic-uming xclip locales)

WINDOWS_DIR="$ROOT/packaging/windows"
WINDOWS_TOOLCHAIN="$WINDOWS_DIR/mingw-w64-x86_64.cmake"
WINDOWS_BUILD_DIR="$ROOT/build-windows"
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/cet-calculator/windows"

# The Windows Qt is built from the same Debian source version as the host's
# Qt, whose moc, rcc and uic it uses.
qt_debian_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null
}

# What Qt is configured with, beyond the toolchain, the host tools and the
# prefix: a static Qt with its runtime linked in, Core, Gui, Widgets and Test,
# the windows and offscreen platforms; the image, text and regular-expression
# libraries bundled with Qt, since Debian has no MinGW builds of them.
QT_CONFIGURE_ARGS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON
)

# The cache key: Qt's Debian version, our patches, the configure line, the
# toolchain file and the compiler.
qt_cache_key() {
  {
    qt_debian_version
    echo
    printf '%s\n' "${QT_CONFIGURE_ARGS[@]}"
    cat "$WINDOWS_TOOLCHAIN" "$WINDOWS_DIR"/qt-patches/*.patch
    x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1 || true
  } | sha256sum | cut -c1-12
}

qt_cache_dir() {
  echo "$CACHE_ROOT/qt-$(qt_debian_version | tr '+~:' '___')-$(qt_cache_key)"
}

# The installed Windows Qt, if it has been built.
qt_windows_prefix() {
  local dir
  dir="$(qt_cache_dir)"
  [ -f "$dir/install/.complete" ] && echo "$dir/install"
}

# apt-get with an apt configuration of our own, which only knows Debian's
# source packages: the machine's own configuration is left alone.
private_apt() {
  local dir="$1"
  shift
  apt-get -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$dir/sources.list.d" \
    -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" "$@"
}

# fetch_qt_source DIR: Debian's qt6-base source of the host's version, with
# Debian's security fixes and our own patches applied, in DIR/src.
fetch_qt_source() {
  local dir="$1" version
  version="$(qt_debian_version)"
  local apt_dir="$dir/apt"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local codename
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  cat >"$apt_dir/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  local attempt
  for attempt in 1 2 3 4 5; do
    private_apt "$apt_dir" update -q && break
    [ "$attempt" -lt 5 ] || return 1
    sleep 15
  done
  (cd "$dir" && private_apt "$apt_dir" source --download-only -q "qt6-base=$version")
  rm -rf "$dir/src"
  dpkg-source --skip-patches -x "$dir"/qt6-base_*.dsc "$dir/src" >/dev/null
  # Debian's security fixes only: its other patches serve its own packaging.
  local patch
  for patch in $(grep -E '^cve-' "$dir/src/debian/patches/series"); do
    echo "Applying Debian's $patch"
    patch -d "$dir/src" -p1 -s <"$dir/src/debian/patches/$patch"
  done
  for patch in "$WINDOWS_DIR"/qt-patches/*.patch; do
    echo "Applying $(basename "$patch")"
    patch -d "$dir/src" -p1 -s <"$patch"
  done
}

# build_qt_windows: the static Windows Qt, unless the cache already has it.
build_qt_windows() {
  local dir
  dir="$(qt_cache_dir)"
  if [ -f "$dir/install/.complete" ]; then
    echo "Windows Qt: using $dir/install"
    return 0
  fi
  mkdir -p "$dir"
  local log="$dir/build.log"
  echo "Windows Qt: not in the cache; building it in $dir (log: $log)"
  local load
  load="$(cut -d' ' -f1 /proc/loadavg)"
  echo "This takes about 25-30 minutes on a quiet 2-core machine, over an hour under" \
    "load ($(nproc) cores here, load average $load), a 2 GB build tree and 100 MB installed."
  [ -d "$dir/src" ] || fetch_qt_source "$dir"
  # Qt's own toolchain file, installed with it, loads this one: a copy kept
  # with the cache, so that it outlives the work tree it came from.
  cp "$WINDOWS_TOOLCHAIN" "$dir/"
  local started=$SECONDS
  cmake -S "$dir/src" -B "$dir/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$dir/$(basename "$WINDOWS_TOOLCHAIN")" -DCMAKE_INSTALL_PREFIX="$dir/install" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake \
    "${QT_CONFIGURE_ARGS[@]}" >"$log" 2>&1 || {
    tail -n 40 "$log"
    echo "Windows Qt: configuring failed; see $log" >&2
    return 1
  }
  # Ninja's progress, a line every half minute, while the whole output goes to
  # the log.
  NINJA_STATUS="[%f/%t] " cmake --build "$dir/build" >>"$log" 2>&1 &
  local build_pid=$!
  while kill -0 "$build_pid" 2>/dev/null; do
    sleep 30
    local status
    status="$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1)"
    printf 'Windows Qt: %s after %d min %02d s\n' "${status:-configured}" \
      $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
  done
  wait "$build_pid" || {
    grep -B5 -A20 -m3 'FAILED\|error:' "$log" | head -n 60
    echo "Windows Qt: the build failed; see $log" >&2
    return 1
  }
  cmake --install "$dir/build" >>"$log" 2>&1
  touch "$dir/install/.complete"
  printf 'Windows Qt: built and installed in %d min %02d s\n' \
    $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
}

# build_googletest_windows: GoogleTest for Windows from Debian's googletest
# source, kept in the cache beside Qt; prints its prefix.
build_googletest_windows() {
  local key dir
  key="$({
    dpkg-query -W -f='${Version}' googletest
    cat "$WINDOWS_TOOLCHAIN"
  } | sha256sum | cut -c1-12)"
  dir="$CACHE_ROOT/googletest-$key"
  if [ ! -f "$dir/install/.complete" ]; then
    echo "GoogleTest for Windows: building it in $dir" >&2
    cmake -S /usr/src/googletest -B "$dir/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$dir/install" -Dgtest_disable_pthreads=ON >"$dir.log" 2>&1 &&
      cmake --build "$dir/build" >>"$dir.log" 2>&1 &&
      cmake --install "$dir/build" >>"$dir.log" 2>&1 || {
      tail -n 30 "$dir.log" >&2
      return 1
    }
    touch "$dir/install/.complete"
  fi
  echo "$dir/install"
}

# configure_windows QT_PREFIX: the program and its tests for Windows in
# build-windows/, linked statically, warnings as errors (at -O2, as the Linux
# build: GCC 12 warns falsely of overlapping copies in std::string at -O3);
# ctest runs the tests under wine.
configure_windows() {
  local qt="$1" googletest
  googletest="$(build_googletest_windows)"
  cmake -S "$ROOT" -B "$WINDOWS_BUILD_DIR" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
    -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$googletest" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DBUILD_TESTING=ON -DCET_BUILD_BENCHMARKS=OFF -DCLANG_TIDY=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/scripts/wine-run" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
}

# Wine: a prefix of the project's own, and a wineserver kept running (-p) so
# that each test's process does not start one anew.
WINEPREFIX="${WINEPREFIX:-$CACHE_ROOT/wine}"
export WINEPREFIX WINEDEBUG="${WINEDEBUG:--all}" WINEARCH=win64
# No Mono or Gecko installer dialogs: the tests need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

start_wine() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Wine: making the prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    # Qt 6 is made for Windows 10 and later.
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
    wineserver -w
  fi
  # A program that crashes ends there, with its exception code, instead of
  # waiting in wine's debugger until ctest's timeout.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Auto /t REG_SZ /d 1 /f >/dev/null 2>&1
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Debugger /t REG_SZ /d 'false' /f >/dev/null 2>&1
  # A server already running for the prefix (another check's) serves as well.
  wineserver -p 2>/dev/null || true
  # The first process of a fresh server loads the whole of wine: once here.
  wine cmd /c exit >/dev/null 2>&1 || true
}

# set_wine_dpi DPI: the desktop's scale as Windows keeps it (96 is 100 %,
# 144 is 150 %), taking effect for the processes started after it.
set_wine_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  # Wine reads it when its server starts.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 || true
}
