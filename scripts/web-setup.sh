#!/usr/bin/env bash
# Installs what the web build needs (emscripten, Chromium, Node and the font and sound tools) and
# builds its libraries from Debian's own sources with emscripten: SDL2, SQLite, Bullet, FreeType,
# SDL2_ttf and SDL2_mixer. Emscripten's ports cannot be fetched here, so each is built from the
# source package into a cache folder that later runs reuse; a change to this script rebuilds it.
# With --tests it also installs what the browser tests need: Chromium and puppeteer-core.
# Prints the cache's install prefix on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
[ "${1:-}" = "--tests" ] && tests=1
packages=(emscripten dpkg-dev gcc libc6-dev make tcl cmake ninja-build pkg-config
  python3-fonttools vorbis-tools nlohmann-json3-dev libglm-dev libstb-dev libcli11-dev fonts-wqy-microhei)
if [ $tests -eq 1 ]; then
  packages+=(chromium)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else
    echo "Run as root: $*" >&2
    exit 1
  fi
}

# Source packages need a deb-src entry for the release's main archive.
sources_file=/etc/apt/sources.list.d/noodlefarm-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  mirror=$(grep -rhos 'URIs: *[^ ]*debian/\?$' /etc/apt/sources.list.d/ | head -1 | sed 's/URIs: *//')
  [ -n "$mirror" ] || mirror=$(grep -hos '^deb \+[^ ]*debian/\? ' /etc/apt/sources.list | head -1 | awk '{print $2}')
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" | as_root tee "$sources_file" >/dev/null
  need_update=1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  as_root apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# puppeteer-core drives the system Chromium; its 24 line runs on Debian 12's Node.
if [ $tests -eq 1 ] && [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs
# Emscripten writes its cache next to itself unless told otherwise; the packaged one is frozen.
export EM_CACHE=${EM_CACHE:-/usr/share/emscripten/cache}

cache=${NF_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/noodlefarm/web-deps}
prefix=$cache/prefix
# Only a change to the build steps below rebuilds the cache.
stamp=$(sed -n '/^# The libraries\./,$p' "$0" | sha256sum | cut -c1-16)
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$stamp" ]; then
  echo "$prefix"
  exit 0
fi
# The libraries. Each is built from its Debian source package, statically, without threads.
rm -rf "$cache"
mkdir -p "$cache/src" "$prefix/lib/pkgconfig" "$prefix/include"
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
log=$cache/build.log
: >"$log"
step() {
  echo "web-setup: $1" >&2
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "web-setup: failed; the whole log is $log" >&2
    exit 1
  fi
}
srcdir() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

(cd "$cache/src" && step "fetching sources" apt-get source -qq libsdl2 sqlite3 bullet freetype libsdl2-ttf libsdl2-mixer)

emconfig() { emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"; }

sdl=$(srcdir libsdl2)
step "SDL2" emconfig -S "$sdl" -B "$cache/b/sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
step "SDL2 build" cmake --build "$cache/b/sdl" -j "$jobs" --target install

sqlite=$(srcdir sqlite3)
mkdir -p "$cache/b/sqlite"
step "SQLite amalgamation" sh -c "cd '$cache/b/sqlite' && '$sqlite/configure' --disable-tcl >/dev/null && make sqlite3.c"
step "SQLite build" emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$cache/b/sqlite/sqlite3.c" \
  -o "$cache/b/sqlite/sqlite3.o"
step "SQLite install" emar rcs "$prefix/lib/libsqlite3.a" "$cache/b/sqlite/sqlite3.o"
cp "$cache/b/sqlite/sqlite3.h" "$cache/b/sqlite/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
  cp "$cache/b/sqlite/sqlite3.h" "$sqlite/src/sqlite3ext.h" "$prefix/include/"
cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: 3
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC

bullet=$(srcdir bullet)
step "Bullet" emconfig -S "$bullet" -B "$cache/b/bullet" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON
step "Bullet build" cmake --build "$cache/b/bullet" -j "$jobs" --target LinearMath BulletCollision BulletDynamics
find "$cache/b/bullet" -name 'lib*.a' -exec cp {} "$prefix/lib/" \;
(cd "$bullet/src" && find . -name '*.h' -exec install -D -m 644 {} "$prefix/include/bullet/{}" \;)
cat >"$prefix/lib/pkgconfig/bullet.pc" <<PC
prefix=$prefix
Name: bullet
Description: Bullet physics (collision and rigid bodies, single precision)
Version: 3
Libs: -L\${prefix}/lib -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I\${prefix}/include/bullet
PC

freetype=$(srcdir freetype)
[ -f "$freetype/CMakeLists.txt" ] || freetype=$(find "$freetype" -maxdepth 2 -name CMakeLists.txt -path '*freetype-2*' -printf '%h\n' | head -1)
step "FreeType" emconfig -S "$freetype" -B "$cache/b/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step "FreeType build" cmake --build "$cache/b/freetype" -j "$jobs" --target install

ttf=$(srcdir libsdl2-ttf)
step "SDL2_ttf" emcc -O2 -c "$ttf/SDL_ttf.c" -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" \
  -o "$cache/b/SDL_ttf.o"
step "SDL2_ttf install" emar rcs "$prefix/lib/libSDL2_ttf.a" "$cache/b/SDL_ttf.o"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"
cat >"$prefix/lib/pkgconfig/SDL2_ttf.pc" <<PC
prefix=$prefix
Name: SDL2_ttf
Description: TrueType fonts for SDL2
Version: 2
Requires: sdl2 freetype2
Libs: -L\${prefix}/lib -lSDL2_ttf
Cflags: -I\${prefix}/include/SDL2
PC

mixer=$(srcdir libsdl2-mixer)
step "SDL2_mixer" emconfig -S "$mixer" -B "$cache/b/mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
step "SDL2_mixer build" cmake --build "$cache/b/mixer" -j "$jobs" --target install
cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
Name: SDL2_mixer
Description: Mixer for SDL2 (WAV and OGG)
Version: 2
Requires: sdl2
Libs: -L\${prefix}/lib -lSDL2_mixer
Cflags: -I\${prefix}/include/SDL2
PC

# Header-only libraries: the host's packages, seen from the cross build.
cp -r /usr/include/nlohmann /usr/include/glm "$prefix/include/"
mkdir -p "$prefix/include/stb" && cp /usr/include/stb/stb_image_write.h "$prefix/include/stb/"
mkdir -p "$prefix/share/cmake" && cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$cache/b" "$cache/src"
echo "$stamp" >"$prefix/.stamp"
echo "$prefix"
