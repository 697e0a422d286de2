#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine and Xvfb.
# The i686 programs are always built; the tests run in the architecture this machine can
# execute (tools/run-arch). Where that is not i686, the i686 build leaves the tests out.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
"$here/setup.sh"
arch=$("$here/run-arch")
if [ "$arch" = i686 ]; then
  "$here/build.sh" i686
else
  BUILD_TESTS=OFF "$here/build.sh" i686
  "$here/build.sh" "$arch"
fi
dir=${BUILD_DIR:-$top/build}/$arch
"$here/wine-run" --root "$dir/wine" --session \
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
