#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine and Xvfb.
# The i686 programs are always built; the tests run in the architecture this machine can
# execute (tools/run-arch). Where that is not i686, the i686 build leaves the tests out and
# runs in the background.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
"$here/setup.sh"
arch=$("$here/run-arch")
log=$(mktemp)
i686_log=$(mktemp)
trap 'rm -f "$log" "$i686_log"' EXIT
i686_pid=""
if [ "$arch" = i686 ]; then
  "$here/build.sh" i686
else
  # The i686 programs are built at the lowest priority beside the x86_64 build and the tests:
  # the tests mostly wait for windows, and the build takes the processor time they leave.
  BUILD_TESTS=OFF nice -n 19 "$here/build.sh" i686 >"$i686_log" 2>&1 &
  i686_pid=$!
  "$here/build.sh" "$arch"
fi
dir=${BUILD_DIR:-$top/build}/$arch
echo "Built for the tests in $SECONDS s."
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
echo "Tests done at $SECONDS s."
if [ -n "$i686_pid" ]; then
  if wait "$i686_pid"; then
    echo "The i686 programs are built ($SECONDS s)."
  else
    echo "The i686 build failed:"
    tail -n 50 "$i686_log"
    status=1
  fi
fi
exit $status
