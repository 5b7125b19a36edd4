#!/usr/bin/env bash
# Configures and builds one flavour: release (default), asan, or fuzz (the libFuzzer targets
# only, with clang). Prints the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
targets=()
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
  # Light optimisation and line tables only: sanitizer reports stay readable and the build
  # stays quick on a small machine. Benchmarks are timed in the release build only.
  asan) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
              -DVYR_SANITIZE=ON -DVYR_BENCHMARKS=OFF) ;;
  # The same light optimisation; libFuzzer needs clang's coverage instrumentation.
  fuzz) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
              -DVYR_FUZZ=ON -DVYR_TESTS=OFF -DVYR_BENCHMARKS=OFF)
        targets=(--target vyr_fuzz) ;;
  *) echo "build: unknown flavour '$flavour' (release, asan or fuzz)" >&2; exit 2 ;;
esac
dir="$root/build/$flavour"
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$dir" "${args[@]}" "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "${VYR_JOBS:-$(nproc)}" "${targets[@]}" >&2
echo "$dir"
