#!/usr/bin/env bash
# Configures and builds one flavour: release (default), asan, or fuzz (the libFuzzer targets
# only, with clang). Prints the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
targets=()
# The test programs' own code is built with less optimisation than the code under test: it
# costs most of the compile time and little of the run time.
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release -DVYR_TEST_FLAGS=-O1) ;;
  # Light optimisation and line tables only: sanitizer reports stay readable and the build
  # stays quick on a small machine. Benchmarks are timed in the release build only.
  asan) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
              -DVYR_SANITIZE=ON -DVYR_BENCHMARKS=OFF -DVYR_TEST_FLAGS=-Og) ;;
  # The same light optimisation; libFuzzer needs clang's coverage instrumentation. A few
  # targets only, so no precompiled headers.
  fuzz) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
              -DVYR_FUZZ=ON -DVYR_TESTS=OFF -DVYR_BENCHMARKS=OFF -DVYR_PCH=OFF)
        targets=(--target vyr_fuzz) ;;
  *) echo "build: unknown flavour '$flavour' (release, asan or fuzz)" >&2; exit 2 ;;
esac
dir="$root/build/$flavour"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
# A folder made with the other generator cannot be reused: start it again.
wanted=$([ ${#generator[@]} -gt 0 ] && echo Ninja || echo "Unix Makefiles")
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$wanted" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Units built on a precompiled header are cached only with these; paths are hashed relative
  # to the checkout, so another clone of the same tree finds the same entries.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_BASEDIR="$root"
fi
cmake -S "$root" -B "$dir" "${generator[@]}" "${args[@]}" "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "${VYR_JOBS:-$(nproc)}" "${targets[@]}" >&2
echo "$dir"
