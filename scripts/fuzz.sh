#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time, starting from the seed inputs in fuzz/corpus/. A crash,
# an overrun, undefined behaviour, a leak or an input that takes longer than a second fails.
#   scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF -DSUITE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run TARGET: fuzzes one target and writes its verdict into the work folder.
run() {
  local target=$1
  mkdir -p "$work/$target" "$work/$target-found"
  cp "$root/fuzz/corpus/$target/"* "$work/$target/"
  if (cd "$work/$target-found" && "$build/bin/${target}_fuzz" "$work/$target" \
        -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/found-$target-" \
        >"$work/$target.log" 2>&1); then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
    echo "fuzz $target: ${runs:-?} inputs in ${seconds} s, no failure" >"$work/$target.verdict"
  else
    { echo "fuzz $target: FAILED"; tail -n 40 "$work/$target.log"
      ls "$build"/found-"$target"-* 2>/dev/null || true; } >"$work/$target.verdict"
  fi
}

# As many targets at a time as there are processors (or FUZZ_JOBS); each fuzzes on one.
jobs=${FUZZ_JOBS:-$(nproc)}
targets=(number_text wolpex quendra barvilo wolpex_report quendra_report barvilo_report)
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
  cat "$work/$target.verdict"
  grep -q ': FAILED$' "$work/$target.verdict" && status=1
done
exit $status
