#!/usr/bin/env bash
# Configures and builds one architecture: tools/build.sh i686|x86_64 [TARGET...]
# The build folder is build/ARCH. BUILD_TESTS=OFF leaves the test programs out.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
arch=$1
shift
dir=${BUILD_DIR:-$top/build}/$arch
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$dir" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-mingw.cmake" -DMINGW_ARCH="$arch" >/dev/null
fi
# A compiler cache, when the machine has one, lets several checkouts of the tree share
# their compiled objects (paths below the top folder are hashed relative to it).
launcher=
if command -v ccache >/dev/null; then
  launcher=ccache
  export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
fi
cmake "$dir" -DBUILD_TESTING="${BUILD_TESTS:-ON}" \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
jobs=$(nproc)
if [ $# -gt 0 ]; then
  for target in "$@"; do cmake --build "$dir" -j "$jobs" --target "$target"; done
else
  cmake --build "$dir" -j "$jobs"
fi
