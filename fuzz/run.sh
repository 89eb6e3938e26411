#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) and runs each over its corpus.
#   fuzz/run.sh SECONDS [NAME...]     NAME is a target without "_fuzz"; default: every target
#                                     (a NAME given twice runs two processes on one corpus)
# Environment: KORVATH_FUZZ_BUILD_DIR (build-fuzz), KORVATH_FUZZ_JOBS (4 targets at once),
# KORVATH_FUZZ_MAX_LEN (the longest input of every target; default fuzz/input_lengths.txt).
# Each corpus lives in $build/corpus/NAME (kept between runs, so longer runs grow it) and is
# seeded from the files that fuzz/seeds/NAME.txt lists. Crashes and hangs are written to
# $build/artifacts/. Every run keeps its log in $build/logs/NAME/, so that fuzz/tally.sh can
# add up the executions of all runs. Exit code 1 when any target found a crash, a hang or a
# leak.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
build=${KORVATH_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${KORVATH_FUZZ_JOBS:-4}
source fuzz/common.sh
build_fuzz_targets

names=("$@")
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(fuzz_targets)
mkdir -p "$build/artifacts" "$build/logs"
stamp=$(date +%Y%m%d-%H%M%S)

run_one() {
  local name=$1 log=$2 corpus="$build/corpus/$1"
  mkdir -p "$corpus" "$(dirname "$log")"
  if [ -f "fuzz/seeds/$name.txt" ]; then
    while IFS= read -r seed; do
      [ -n "$seed" ] && [ -f "$seed" ] && cp "$seed" "$corpus/seed-$(basename "$seed")"
    done <"fuzz/seeds/$name.txt"
  fi
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len_of "$name")" -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$corpus" >"$log" 2>&1
}

failed=0
pids=()
logs=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  logs+=("$build/logs/$name/$stamp-$$-$i.log")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" "${logs[$i]}" &
  pids+=("$!")
done
for i in "${!names[@]}"; do
  name=${names[$i]}
  log=${logs[$i]}
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; failed=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
    grep -o '[0-9]*$' || echo "?")
  printf '%-24s %-7s %12s executions  (log: %s)\n' "$name" "$result" "$runs" \
    "$log"
done
exit "$failed"
