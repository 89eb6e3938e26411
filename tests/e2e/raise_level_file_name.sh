#!/usr/bin/env bash
# Raise level with a character file saved under a mixed-case name: the name typed in another
# letter case finds the file, and the save dialogue offers the file's own name (not the
# default name of the character), so that taking it replaces that file and writes no other.
# Usage: raise_level_file_name.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
SHEET_NAME="Hero01.Mk"
TYPED_NAME="HERO01.MK"

# A fighter of the first level, made without the screen, saved under the mixed-case name.
make_sheet() {
  mkdir "$SCRATCH/data/made"
  (cd "$SCRATCH/data" && "$KORVATH" --random --world MK --race Human --class Fighter \
    --level 1 --seed 5 --out made >/dev/null) || fail "korvath --random failed"
  local made
  made=$(ls "$SCRATCH/data/made")
  [[ $(wc -w <<<"$made") == 1 ]] || fail "korvath --random wrote: $made"
  mv "$SCRATCH/data/made/$made" "$SCRATCH/data/$SHEET_NAME"
  rmdir "$SCRATCH/data/made"
  grep -aq "XP           : 0 " "$SCRATCH/data/$SHEET_NAME" || fail "the made sheet has experience"
}

# Leaves a slot screen, answering the question when slots are left.
leave_slots() {
  wait_text_at 3 2 "Remaining Slots : "
  press Escape
  sleep 0.3
  if [[ "$(text_at 42 2 16)" == "Still slots left" ]]; then press y; fi
}

raise_character() {
  wait_text_at 31 10 "  Select method : "
  press Down Down
  wait_bar_on 14 "  Raise level"
  press Enter
  wait_text_at 22 12 "Please enter savefile :"
  type_text "$TYPED_NAME"
  wait_text_at 46 12 "$TYPED_NAME"
  press Enter
  wait_text_at 12 7 "Enter XP : 0"
  type_text 40000
  press Enter
  leave_slots
  leave_slots
  wait_text_at 4 7 "  Class(es)    : Fighter("
  press Space
  wait_text_at 12 12 "Name : "
  press Enter
  wait_text_at 31 12 "Save character ? "
  press y
  # The file it was read from, as the folder has it, not the character's default name.
  wait_text_at 26 12 "Enter filename : $SHEET_NAME "
  press Enter
  wait_text_at 25 18 "File exists - overwrite (y/n) ?"
  press y
  wait_text_at 30 12 "Roll another character ? "
  press n
  expect_ended_restored 0
}

check_replaced() {
  grep -aq "XP           : 40000" "$SCRATCH/data/$SHEET_NAME" ||
    fail "$SHEET_NAME was not replaced by the raised sheet"
  local added
  added=$(ls -A "$SCRATCH/data" | grep -vxF -f <(ls -A "$DATA") | tr '\n' ' ')
  [[ "$added" == "$SHEET_NAME " ]] || fail "besides the data set the folder holds: $added"
}

copy_data
make_sheet
start_program --seed 3
raise_character
check_replaced
echo "PASS"
