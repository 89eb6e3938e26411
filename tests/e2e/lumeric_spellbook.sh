#!/usr/bin/env bash
# lumeric in an 80x25 terminal, driven with real keys from the world list to a written
# spellbook on the shipped catalogue; then again with /u, which keeps the old spells and asks
# no file question. Without arguments it prints its usage text and ends with code 0.
# Usage: lumeric_spellbook.sh <lumeric binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1 # the program the session helpers start
DATA=$2

copy_data
usage=$(cd "$SCRATCH/data" && "$KORVATH" </dev/null) || fail "usage: exit code $?"
[[ "$(head -n 1 <<<"$usage")" == "Usage :$(printf '%53s' '')" ]] || fail "usage: $usage"

# World, sources, schools, mage level, spell numbers, spell list.
draw_up_book() {
  wait_text "The Middle Kingdoms"
  press Enter
  wait_text "Deselect Sources : "
  press Escape
  wait_text "Deselect schools : "
  press Escape
  wait_text "Number of Spells :"
  type_text "3"
  press Enter Escape
  wait_text "Spells : "
  press Escape
  expect_ended_restored 0
}

book_spells() {
  iconv -f CP437 -t UTF-8 "$SCRATCH/data/BOOK.TXT" | sed -n '7,$p' | grep -c '^║ [^ ]'
}

start_program --seed 5 BOOK.TXT
draw_up_book
[[ -f "$SCRATCH/data/BOOK.TXT" ]] || fail "no spellbook written"
[[ $(head -c 1 "$SCRATCH/data/BOOK.TXT" | od -An -tu1 | tr -d ' ') == 201 ]] ||
  fail "the book does not start with its frame"
first=$(book_spells)
((first > 0)) || fail "the book holds no spell"
old_names=$(iconv -f CP437 -t UTF-8 "$SCRATCH/data/BOOK.TXT" | sed -n '7,$p' | cut -c3-42)

tm kill-server >/dev/null 2>&1 || true
rm -f "$SCRATCH/pid"
start_program --seed 6 BOOK.TXT /u
draw_up_book
while IFS= read -r name; do
  [[ -z "${name// /}" ]] && continue
  grep -qF "$name" <(iconv -f CP437 -t UTF-8 "$SCRATCH/data/BOOK.TXT") ||
    fail "the update lost \"$name\""
done <<<"$old_names"
echo "PASS"
