#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) and runs each for SECONDS (default 30)
# from its seed corpus. New inputs gather in build/fuzz/corpus/<target> (kept between runs, so a
# longer run by hand goes on from there); an input that breaks a target is written to
# build/fuzz/crashes/ and fails the run: copy it to tests/fuzz/regressions/<target>/ so the
# tests keep trying it. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
dir=$("$root/scripts/build.sh" fuzz)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(player_record secured_value script config replay board_restore)
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=()
for target in "${targets[@]}"; do
  corpus="$dir/corpus/$target"
  crashes="$dir/crashes"
  mkdir -p "$corpus" "$crashes"
  echo "fuzz: $target for ${seconds}s"
  # Inputs above 64 KiB teach nothing the smaller ones do not; a slow input is a hang.
  if ! "$dir/tests/fuzz/fuzz_$target" "$corpus" "$root/tests/fuzz/corpus/$target" \
       -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$crashes/$target-" -print_final_stats=1 \
       > "$dir/$target.log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$dir/$target.log" >&2
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|Done [0-9]+ runs" "$dir/$target.log" \
    | tr '\n' ' ' | sed "s/^/fuzz: $target: /"
  echo
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: broken by an input: ${failed[*]} (inputs in $dir/crashes)" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets clean"
