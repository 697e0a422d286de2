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
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The tests of real programs mostly wait for windows and boxes: at least four run at once
# even on a smaller machine.
jobs=$(nproc)
[ "$jobs" -ge 4 ] || jobs=4
status=0
"$here/wine-run" --root "$dir/wine" --session \
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" | tee "$log" || status=$?
# The wall time of each test program, slowest first, so that slow ones stand out.
echo "Wall time of each test program:"
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$log" | sort -rn |
  awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
exit $status
