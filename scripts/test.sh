#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the run.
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
echo "test: all passed"
