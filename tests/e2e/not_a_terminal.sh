#!/usr/bin/env bash
# korvath with standard input not a terminal: a clear message on stderr, exit code 1, and
# nothing written to standard output. Usage: not_a_terminal.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

copy_data
cd "$SCRATCH/data"
status=0
timeout 20 "$KORVATH" --seed 1 NOINI </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" || status=$?

[[ $status == 1 ]] || fail "exit code $status, expected 1 (stderr: $(cat "$SCRATCH/err"))"
grep -qF "standard input and output must be a terminal" "$SCRATCH/err" ||
  fail "no clear message on stderr: $(cat "$SCRATCH/err")"
[[ ! -s "$SCRATCH/out" ]] || fail "standard output is not empty: $(cat -v "$SCRATCH/out")"
echo "PASS"
