#!/usr/bin/env bash
# tools/wine-run's verdict on a test program that Wine's server kills (SIGKILL) on its way out:
# killed after the program itself found that every test passed, it passes; killed before, or
# after a failed test or set-up, it fails.
#   wine_run_verdict_test.sh WINE_RUN KILL_PROBE.exe BUILD_DIR
set -u
wine_run=$1
probe=$2
build=$3
root=$build/wine-verdict
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the probe's test FILTER through the wrapper (with a failing environment set-up when the
# third argument is "environment"), kills it once it waits, and compares the wrapper's status
# with EXPECTED (pass or fail).
check() {
  local filter=$1 expected=$2 setup=${3:-} status=0 pid verdict
  rm -f "$work/waiting"
  "$wine_run" --root "$root" --seed "$build/wine-seed" --cwd "$work" "$probe" \
    --gtest_color=no --gtest_filter="$filter" waiting $setup >"$work/out" 2>&1 &
  pid=$!
  # The probe makes its file once it waits; a probe that ends or never gets there fails.
  for _ in $(seq 3000); do
    [ -f "$work/waiting" ] || ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.1
  done
  if [ ! -f "$work/waiting" ]; then
    echo "FAILED $filter: the probe did not come to wait"
    kill "$pid" 2>/dev/null
    wait "$pid"
    cat "$work/out"
    failures=$((failures + 1))
    return
  fi
  # What Wine's server does to a process still there after its last thread: SIGKILL to the
  # program's Unix process, the wrapper's child.
  pkill -KILL -P "$pid" -f "$(basename "$probe")"
  wait "$pid" || status=$?
  verdict=fail
  [ "$status" -ne 0 ] || verdict=pass
  if [ "$verdict" = "$expected" ]; then
    echo "ok $filter${setup:+ $setup}: status $status"
  else
    echo "FAILED $filter${setup:+ $setup}: status $status, expected to $expected"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}

check Probe.Passes pass
check Probe.Fails:Probe.Passes fail
check Probe.Hangs:Probe.Passes fail
check ProbeSetUp.*:Probe.Passes fail
check Probe.Passes fail environment
[ "$failures" -eq 0 ]
