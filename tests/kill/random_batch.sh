#!/usr/bin/env bash
# The kill test of a --random batch: a batch of characters with their JSON documents and
# pages, into a folder that already holds files of the user's, killed with SIGKILL at random
# moments. After each kill every file the batch wrote is complete (the file of the same name
# a complete batch writes), the user's files are unchanged; after the next complete batch
# into the same folder no temporary file remains.
#   tests/kill/random_batch.sh KORVATH [KILLS]
source "$(dirname "$0")/harness.sh"
korvath=$(realpath "$1")
kills=${2:-200}
work=$folder
mkdir "$work/data" "$work/start" "$work/complete" "$work/out"
copy_data "$work/data"
# The user's files: a sheet under a name the batch would take, a note, and the temporary
# file of a save of another kind.
printf 'my own character\r\n' >"$work/start/Aldric.MK"
printf 'my notes\r\n' >"$work/start/notes.txt"
printf 'not a batch'"'"'s\r\n' >"$work/start/.notes.txt.korvath-save.a1B2c3"
# The batch runs in the data folder; exec makes the background job's process the program.
batch() { cd "$work/data" && exec "$korvath" --random --count 12 --world MK --seed 5 --json --html --out "$1"; }
# Every file of a folder with its checksum, a line each, in the order comm needs.
listing() { (cd "$1" && find . -type f -print0 | xargs -0 sha256sum | LC_ALL=C sort); }

cp -a "$work/start/." "$work/complete/"
began=$(date +%s%N)
(batch "$work/complete" >/dev/null)
window=$((($(date +%s%N) - began) / 1000))  # microseconds
expected=$(listing "$work/complete")
start=$(listing "$work/start")

# Lines of the first listing that the second lacks.
missing() { LC_ALL=C comm -23 <(echo "$1") <(echo "$2"); }
ours='^[0-9a-f]*  \./\..*\.korvath-save\.......$'

failures=0 interrupted=0
for ((i = 0; i < kills; i++)); do
  rm -rf "$work/out" && cp -a "$work/start" "$work/out"
  (batch "$work/out" >/dev/null 2>&1) &
  pid=$!
  sleep "$(printf '0.%06d' $(((RANDOM * 32768 + RANDOM) % window)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  now=$(listing "$work/out")
  interrupted=$((interrupted + $(missing "$now" "$start" | grep -c "$ours" || true)))
  # Every other file is one the complete batch writes, byte for byte; the user's stay.
  for wrong in $(missing "$now" "$expected" | grep -v "$ours" | cut -c67-) \
    $(missing "$start" "$now" | cut -c67-); do
    echo "kill $i: $wrong is half-written, changed or gone" >&2
    failures=$((failures + 1))
  done
  (batch "$work/out" >/dev/null) || { echo "kill $i: the next batch failed" >&2; failures=$((failures + 1)); }
  now=$(listing "$work/out")
  for left in $(missing "$now" "$start" | grep "$ours" | cut -c67-) $(missing "$start" "$now" | cut -c67-); do
    echo "kill $i: $left is left or gone after the next batch" >&2
    failures=$((failures + 1))
  done
done
echo "$kills kills within $((window / 1000)) ms of a batch: temporary files left by the kill $interrupted, files half-written, changed or left after the next batch $failures"
[ "$failures" -eq 0 ]
