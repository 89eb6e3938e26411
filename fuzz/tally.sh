#!/usr/bin/env bash
# Adds up, per target, the executions of every run whose log fuzz/run.sh kept.
#   fuzz/tally.sh [BUILD_DIR]        (default: build-fuzz)
# Columns: the target, its runs, their executions, how many of those ran the corpus again at
# the start of a run (up to libFuzzer's INITED line; all of a run stopped before it), the
# most edges a run covered, the rate (executions a second) the latest run last reported,
# the executions of earlier campaigns without logs (fuzz/earlier_executions.txt: shown, not
# counted, as what of them ran a corpus again is not known) and the total: the executions
# of new inputs in the kept logs. A run still going counts up to its last progress line.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVATH_FUZZ_BUILD_DIR:-build-fuzz}}
earlier=fuzz/earlier_executions.txt
printf '%-16s %6s %14s %12s %8s %8s %12s %14s\n' target runs executions replayed edges rate earlier total
for folder in "$build"/logs/*/; do
  [ -d "$folder" ] || continue
  name=$(basename "$folder")
  before=$(awk -v name="$name" '$1 == name { print $2 }' "$earlier")
  awk -v name="$name" -v before="${before:-0}" '
    function close_run() { total += last; replayed += inited ? inited : last; last = 0; inited = 0 }
    FNR == 1 { if (runs++) close_run() }
    /^#[0-9]+/ { n = substr($1, 2) + 0; if (n > last) last = n }
    /^#[0-9]+[ \t]+INITED/ { inited = substr($1, 2) + 0 }
    /stat::number_of_executed_units:/ { last = $2 + 0 }
    {
      for (i = 1; i < NF; i++) {
        if ($i == "cov:" && $(i + 1) + 0 > edges) edges = $(i + 1) + 0
        if ($i == "exec/s:") rate = $(i + 1) + 0
      }
    }
    END {
      close_run()
      printf "%-16s %6d %14d %12d %8d %8d %12d %14d\n", name, runs, total, replayed, edges, rate, before,
        total - replayed
    }
  ' $(ls "$folder"*.log | sort)
done
