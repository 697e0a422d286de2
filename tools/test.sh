#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine and Xvfb.
# The i686 programs are always built; the tests run in the architecture this machine can
# execute (tools/run-arch).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
"$here/setup.sh"
arch=$("$here/run-arch")
"$here/build.sh" i686
[ "$arch" = i686 ] || "$here/build.sh" "$arch"
dir=${BUILD_DIR:-$top/build}/$arch
"$here/wine-run" --root "$dir/wine" --session \
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
