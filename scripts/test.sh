#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then each fuzz target for VYR_FUZZ_SECONDS (default 20; 0 skips
# them). Any failure, sanitizer report or input that breaks a fuzz target fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for flavour in ${VYR_FLAVOURS:-release asan}; do
  echo "test: building $flavour"
  dir=$("$root/scripts/build.sh" "$flavour")
  echo "test: running $flavour tests"
  # A private temporary folder per build: test runs of other checkouts on the same machine
  # never share a scratch path with this one.
  export TMPDIR="$dir/tmp"
  rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
  ctest --test-dir "$dir" --output-on-failure -j "${VYR_JOBS:-$(nproc)}" --timeout 600
done
if [ "${VYR_FUZZ_SECONDS:-20}" != 0 ]; then
  echo "test: fuzzing"
  "$root/scripts/fuzz.sh" "${VYR_FUZZ_SECONDS:-20}"
fi
echo "test: all passed"
