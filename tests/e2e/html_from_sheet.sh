#!/usr/bin/env bash
# korvath --html with no terminal: the long and the short sheet of one character give the
# same page, beside the sheet, where --out says or on standard output (--out -); an output
# that is the sheet itself is refused and the sheet kept; a missing sheet ends with exit
# code 1.
# Usage: html_from_sheet.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

copy_data
cd "$SCRATCH/data"
mkdir long short
for form in long short; do
  flag=()
  [[ $form == short ]] && flag=(--short)
  timeout 20 "$KORVATH" --random --seed 5 --mode dm --race Half-Elf --class Fighter/Mage/Thief \
    --level 4 "${flag[@]}" --out "$form" </dev/null >/dev/null 2>"$SCRATCH/err" ||
    fail "--random: exit code $? ($(cat "$SCRATCH/err"))"
done
sheet=$(ls long)
[[ -f short/$sheet ]] || fail "the two runs named their sheets differently: $(ls long short)"
cmp -s "long/$sheet" "short/$sheet" && fail "the long and the short sheet are the same file"

timeout 20 "$KORVATH" --html "long/$sheet" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" ||
  fail "--html long: exit code $? ($(cat "$SCRATCH/err"))"
[[ $(cat "$SCRATCH/out") == "written: long/$sheet.html" ]] || fail "summary: $(cat "$SCRATCH/out")"
timeout 20 "$KORVATH" --html "short/$sheet" --out page.html </dev/null >/dev/null \
  2>"$SCRATCH/err" || fail "--html short: exit code $? ($(cat "$SCRATCH/err"))"
cmp -s "long/$sheet.html" page.html || fail "the long and the short sheet gave different pages"
grep -qF "Fighter" page.html || fail "the page lacks the classes"

timeout 20 "$KORVATH" --html "long/$sheet" --out - </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" ||
  fail "--out -: exit code $? ($(cat "$SCRATCH/err"))"
cmp -s "long/$sheet.html" "$SCRATCH/out" || fail "--out - wrote something else than the page"
timeout 20 "$KORVATH" --html "long/$sheet" --out /dev/stdout </dev/null | cmp -s - page.html ||
  fail "--out /dev/stdout into a pipe wrote something else than the page"

cp "long/$sheet" kept.MK
ln -s "long/$sheet" link.MK
for out in "long/$sheet" "./long/$sheet" "long/../long/$sheet" link.MK; do
  status=0
  timeout 20 "$KORVATH" --html "long/$sheet" --out "$out" </dev/null >/dev/null \
    2>"$SCRATCH/err" || status=$?
  [[ $status == 1 ]] || fail "exit code $status for --out $out, the sheet itself"
  grep -qF "$out: is the character file itself, not written" "$SCRATCH/err" ||
    fail "message for --out $out: $(cat "$SCRATCH/err")"
  cmp -s "long/$sheet" kept.MK || fail "--out $out changed the sheet"
done

status=0
timeout 20 "$KORVATH" --html GONE.MK </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" || status=$?
[[ $status == 1 ]] || fail "exit code $status for a missing sheet"
grep -qF "GONE.MK: no such file" "$SCRATCH/err" || fail "message: $(cat "$SCRATCH/err")"
echo "PASS"
