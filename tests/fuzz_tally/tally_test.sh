#!/usr/bin/env bash
# fuzz/tally.sh over three kept logs of one target: a run that ended by itself, one stopped
# while it ran its corpus again, one stopped after that. The total counts only the
# executions of new inputs; the target's figure in fuzz/earlier_executions.txt is shown apart.
set -euo pipefail
source_dir=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
logs="$build/logs/session"
mkdir -p "$logs"
cat >"$logs/1.log" <<'LOG'
#100	INITED cov: 40 ft: 50 corp: 9/90b exec/s: 50 rss: 31Mb
#512	pulse  cov: 41 ft: 52 corp: 9/90b lim: 8 exec/s: 60 rss: 31Mb
#1000	DONE   cov: 42 ft: 53 corp: 10/99b lim: 8 exec/s: 70 rss: 31Mb
stat::number_of_executed_units: 1000
LOG
cat >"$logs/2.log" <<'LOG'
#512	pulse  cov: 30 ft: 31 corp: 3/9b exec/s: 80 rss: 30Mb
#1024	pulse  cov: 35 ft: 36 corp: 4/12b exec/s: 90 rss: 30Mb
LOG
cat >"$logs/3.log" <<'LOG'
#50	INITED cov: 38 ft: 40 corp: 5/20b exec/s: 25 rss: 30Mb
#700	NEW    cov: 39 ft: 41 corp: 6/24b lim: 8 exec/s: 35 rss: 30Mb L: 4/8 MS: 1 ChangeBit-
LOG
earlier=$(awk '$1 == "session" { print $2 }' "$source_dir/fuzz/earlier_executions.txt")
expected=$(printf '%-16s %6d %14d %12d %8d %8d %12d %14d' session 3 2724 1174 42 35 "$earlier" \
  $((2724 - 1174)))
actual=$("$source_dir/fuzz/tally.sh" "$build" | sed -n 2p)
if [ "$actual" != "$expected" ]; then
  printf 'expected: %s\nactual:   %s\n' "$expected" "$actual" >&2
  exit 1
fi
