#!/usr/bin/env bash
# Builds the libraries of the browser build once: Debian's emscripten compiles the sources of
# Debian's own SDL2, SDL2_ttf with FreeType, SDL2_image, SDL2_mixer, SQLite and Box2D packages
# (and the JSON headers) into a static prefix. Emscripten's ports are not used: they download from the internet.
#
#   tools/web-deps.sh [FOLDER]     (default build/web-deps; the web preset reads FOLDER/prefix)
#
# A second run finds its stamp and does nothing; a changed script builds again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=$(realpath -m "${1:-$root/build/web-deps}")
prefix=$deps/prefix
stamp=$deps/built-$(sha1sum "$0" | cut -c1-12)
if [ -e "$stamp" ]; then
  exit 0
fi
started=$(date +%s)

# The desktop's packages build the host tool that renders the emoji atlas; dpkg-dev unpacks the
# sources; tcl generates SQLite's single-file source; python3 serves the page.
bash "$root/tools/install-deps.sh"
bash "$root/tools/install-deps.sh" emscripten dpkg-dev tcl python3
export NODE_PATH=/usr/share/nodejs

SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
# apt-get source needs a deb-src line for the distribution the packages come from.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
  . /etc/os-release
  echo "Adding a deb-src line for $VERSION_CODENAME"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$VERSION_CODENAME" "$VERSION_CODENAME" | "${SUDO[@]}" tee /etc/apt/sources.list.d/tavorin-deb-src.sources >/dev/null
  "${SUDO[@]}" apt-get update -qq
fi

rm -rf "$deps"
mkdir -p "$deps/src" "$prefix"
cd "$deps/src"
apt-get source -qq libsdl2 libsdl2-ttf freetype libsdl2-image libsdl2-mixer sqlite3 box2d nlohmann-json3 >"$deps/apt-source.log" 2>&1 ||
  { cat "$deps/apt-source.log" >&2; exit 1; }
source_of() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
cmake_lib() {  # NAME SOURCE OPTIONS...
  local name=$1 src=$2
  shift 2
  echo "Building $name"
  emcmake cmake -S "$src" -B "$deps/build/$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/build-$name.log" 2>&1 &&
    cmake --build "$deps/build/$name" -j"$jobs" >>"$deps/build-$name.log" 2>&1 &&
    cmake --install "$deps/build/$name" >>"$deps/build-$name.log" 2>&1 ||
    { tail -n 40 "$deps/build-$name.log" >&2; echo "tools/web-deps.sh: $name failed, see $deps/build-$name.log" >&2; exit 1; }
}

cmake_lib SDL2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib SDL2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# PNG only, through the built-in stb loader and miniz writer.
cmake_lib SDL2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
# The game synthesises its sounds and plays them as chunks: no music decoder.
cmake_lib SDL2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
cmake_lib box2d "$(source_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_lib nlohmann_json "$(source_of nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

# SQLite: its single-file source is generated from the tree, then compiled alone. No threads in
# the page; WAL keeps its index in memory under exclusive locking, as no other process shares it.
echo "Building SQLite"
sqlite_src=$(source_of sqlite3)
mkdir -p "$deps/build/sqlite"
(cd "$deps/build/sqlite" && "$sqlite_src/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null 2>&1) ||
  { echo "tools/web-deps.sh: generating sqlite3.c failed" >&2; exit 1; }
emcc -O2 -c "$deps/build/sqlite/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DQS=0
emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
cp "$deps/build/sqlite/sqlite3.h" "$deps/build/sqlite/sqlite3ext.h" "$prefix/include/"

# The sources and objects are not needed once installed.
rm -rf "$deps/src" "$deps/build"
touch "$stamp"
echo "tools/web-deps.sh: libraries in $prefix ($(($(date +%s) - started)) s)"
