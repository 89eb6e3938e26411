#!/usr/bin/env bash
# Builds the benchmarks in Release, runs every one and writes their figures, each as a ratio to
# its baseline measured in the same run, into docs/performance.md.
# Usage: bench/run.sh [extra Google Benchmark options, e.g. --benchmark_filter=races]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KORVATH_BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target korvath_bench korvath minimal_curses
results="$build/bench-results.json"
"$build/bench/korvath_bench" --benchmark_repetitions="${KORVATH_BENCH_REPETITIONS:-5}" \
  --benchmark_report_aggregates_only=true --benchmark_out="$results" \
  --benchmark_out_format=json "$@"
python3 bench/report.py "$results" docs/performance.md "bench/run.sh $*"
