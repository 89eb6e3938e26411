#!/usr/bin/env bash
# korvath --random with no terminal at all: the characters are written, the same seed gives
# the same files, and options the data cannot meet end with exit code 1 and a message.
# Usage: random_without_terminal.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

copy_data
cd "$SCRATCH/data"
mkdir first second
for folder in first second; do
  timeout 20 "$KORVATH" --random --count 8 --seed 11 --json --mode dm --out "$folder" \
    </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" || fail "exit code $? ($(cat "$SCRATCH/err"))"
done
[[ $(cat "$SCRATCH/out") == "8 characters written to second" ]] ||
  fail "summary: $(cat "$SCRATCH/out")"
[[ $(find first -type f | wc -l) == 16 ]] || fail "files: $(ls first)"
diff -r first second >/dev/null || fail "the same seed wrote different files"

status=0
timeout 20 "$KORVATH" --random --world MK --race Half-Giant </dev/null >"$SCRATCH/out" \
  2>"$SCRATCH/err" || status=$?
[[ $status == 1 ]] || fail "exit code $status for a race the world lacks"
grep -qF -- "--race Half-Giant: the world MK has no such race; its races are Human, " \
  "$SCRATCH/err" || fail "message: $(cat "$SCRATCH/err")"
echo "PASS"
