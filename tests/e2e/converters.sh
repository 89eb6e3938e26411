#!/usr/bin/env bash
# The four converters as programs: the shipped samples converted file to file, two names of
# one file refused (plain text into a pipe, red on a terminal) with the input untouched, and
# a missing input reported with exit code 1.
# Usage: converters.sh <brannock binary> <data folder>; the other converters stand beside it.
source "$(dirname "$0")/tmux_session.sh"
TOOLS=$(cd "$(dirname "$1")" && pwd)
DATA=$2

copy_data
cd "$SCRATCH/data"
for run in "classconv old/classes1.txt classes2.txt" "classconv2 classes2.txt classes.txt" \
  "spellconv old/spells.old spells.txt" "brannock races.txt races2.txt"; do
  read -r -a words <<<"$run"
  "$TOOLS/${words[0]}" "${words[@]:1}" </dev/null >"$SCRATCH/out" 2>&1 ||
    fail "$run: exit code $? ($(cat "$SCRATCH/out"))"
  [[ ! -s "$SCRATCH/out" ]] || fail "$run printed: $(cat "$SCRATCH/out")"
done
grep -qF $'Chaotic Good;Chaotic Neutral;Chaotic Evil.\r' classes.txt || fail "no alignments"
grep -qF $'Wish          ;Conjuration;9;;\r' spells.txt || fail "no split spell line"
grep -qF 'Acrobat' races2.txt || fail "no thief kits"

before=$(cksum races.txt)
"$TOOLS/brannock" races.txt ./races.txt </dev/null >"$SCRATCH/out" || fail "exit code $?"
[[ $(cat "$SCRATCH/out") == "<infile> must be different from <outfile> !" ]] ||
  fail "same file: $(cat -v "$SCRATCH/out")"
[[ $(cksum races.txt) == "$before" ]] || fail "the input changed"

status=0
"$TOOLS/spellconv" nothing.old spells.txt </dev/null 2>"$SCRATCH/err" || status=$?
[[ $status == 1 ]] || fail "exit code $status for a missing input"
[[ $(cat "$SCRATCH/err") == "spellconv: nothing.old: No such file or directory" ]] ||
  fail "missing input: $(cat "$SCRATCH/err")"

KORVATH="$TOOLS/classconv"
ln -s classes.txt link.txt
before=$(cksum classes.txt)
start_program classes.txt link.txt
wait_text "PROGRAM ENDED status=0"
tm capture-pane -p -e | grep -qF $'\e[31m<infile> must be different from <outfile> !' ||
  fail "the refusal is not red: $(tm capture-pane -p -e | cat -v)"
[[ $(cksum classes.txt) == "$before" ]] || fail "classes.txt changed"
echo "PASS"
