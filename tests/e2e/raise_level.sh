#!/usr/bin/env bash
# korvath makes a character in Player mode with real key presses, the player adds lines below
# the saved sheet, and a second run raises the character in Raise level mode: the file is read
# back, the new experience gives new levels and thieving points, and the sheet is saved again
# under its own name with the player's lines kept below it byte for byte.
# Usage: raise_level.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
SHEET_NAME="Thorinoa.MK"
# Four lines of any bytes: Latin-1, a label the loader must not read, a Ctrl-Z (which DOS
# copies write) with a note after it, UTF-8 (a first letter whose UTF-8 begins with code 200).
PLAYERS_LINES=$'Found the axe of Durin in the old caf\xe9.\r\nSpells :\r\n\x1a\r\n\xc8\x98tefan\xe2\x80\x99s pony \xe2\x80\x94 \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, owes Balin 5 gp\r\n'

write_settings() {
  printf '%s\r\n' "WORLD=MK" "ROLLING METHOD=ENTER" "SAVEFILE=SHORT" >"$SCRATCH/data/korvath.ini"
}

choose_mode() {
  wait_text_at 31 10 "  Select method : "
  wait_bar_on 12 "  Player"
  if [[ $1 == raise ]]; then
    press Down Down
    wait_bar_on 14 "  Raise level"
  fi
  press Enter
}

make_character() {
  local scores=(15 16 17 12 10 11) score
  wait_text_at 29 8 "Enter attributes : "
  for score in "${scores[@]}"; do
    type_text "$score"
    press Enter
  done
  wait_text_at 30 6 "Select race : "
  press Down
  wait_bar_on 9 "Dwarf"
  press Enter
  wait_text_at 23 4 "Select your class(es) : "
  press Enter Down Down Down Down
  wait_bar_on 10 "Thief"
  press Enter
  wait_text_at 21 22 "You are : Fighter Thief "
  press Escape
  wait_text_at 12 7 "Enter XP : 0"
  type_text 5000
  press Enter
  # Agriculture twice and Animal Handling; the arquebus specialised and the battle axe.
  wait_text_at 3 2 "Remaining Slots :  6"
  wait_bar_on 5 "Agriculture"
  press Enter Enter Down Enter
  leave_slots 3
  wait_text_at 3 2 "Remaining Slots :  4"
  wait_bar_on 5 "Arquebus"
  press Enter Enter Down Enter
  leave_slots 1
  wait_text_at 29 4 "Points left       : 120"
  spend_points 12 12
  wait_text_at 31 8 "  Alignment : "
  press Enter
  wait_text_at 4 7 "  Class(es)    : Fighter(2) Thief(3)"
  press Space
  wait_text_at 12 12 "Name : "
  type_text "thorin oakenshield"
  press Enter
  wait_text_at 31 12 "Save character ? "
  press y
  wait_text_at 26 12 "Enter filename : $SHEET_NAME"
  press Enter
}

# Leaves a slot screen with the slots left unspent.
leave_slots() {
  wait_text_at 3 2 "Remaining Slots :  $1"
  press Escape
  wait_text_at 42 2 "Still slots left ! Are you sure ?"
  press y
}

# Enter presses of five points each on Pick Pockets, Open Locks, ... in turn, until all are spent.
spend_points() {
  local presses i
  for presses in "$@"; do
    for ((i = 0; i < presses; i++)); do press Enter; done
    press Down
  done
  wait_text_at 29 4 "Points left       :   0"
  press Escape
}

end_program() {
  wait_text_at 30 12 "Roll another character ? "
  press n
  expect_ended_restored 0
}

raise_character() {
  wait_text_at 22 12 "Please enter savefile :"
  type_text "$SHEET_NAME"
  wait_text_at 46 12 "$SHEET_NAME"
  press Enter
  wait_text_at 12 7 "Enter XP : 0"
  type_text 20000
  press Enter
  # Only the new levels' slots: 7 non-weapon slots less the 3 spent, 5 weapon slots less the
  # 3 spent. The proficiencies read back are taken; Agriculture is taken a third time.
  wait_text_at 3 2 "Remaining Slots :  4"
  wait_bar_on 5 "Agriculture"
  press Enter
  leave_slots 3
  wait_text_at 3 2 "Remaining Slots :  2"
  leave_slots 2
  # The thief's two new levels bring 60 points; the skills start from the values read back
  # and rise to the skill maximum of 95 at most.
  wait_text_at 29 4 "Points left       : 60"
  wait_text_at 29 6 "Pick Pockets      :  75"
  wait_text_at 29 7 "Open Locks        :  85"
  wait_text_at 29 8 "Find/Remove Traps :  20"
  spend_points 4 2 6
  wait_text_at 4 5 "  Race         : Dwarf"
  wait_text_at 4 7 "  Class(es)    : Fighter(4) Thief(5)"
  press Space
  wait_text_at 12 12 "Name : Thorin oakenshield"
  press Enter
  wait_text_at 31 12 "Save character ? "
  press y
  wait_text_at 26 12 "Enter filename : $SHEET_NAME"
  press Enter
  wait_text_at 25 18 "File exists - overwrite (y/n) ?"
  press y
}

sheet_line() {
  sed -n "$1p" "$SCRATCH/data/$SHEET_NAME" | tr -d '\r'
}

sheet_line_is() {
  [[ "$(sheet_line "$1")" == "$2" ]] || fail "sheet line $1 is \"$(sheet_line "$1")\", not \"$2\""
}

# The raised sheet under the same name, the player's lines below its last line, byte for byte,
# and nothing else left in the folder.
check_raised_sheet() {
  local sheet="$SCRATCH/data/$SHEET_NAME"
  sheet_line_is 1 "Name       : Thorin oakenshield"
  sheet_line_is 4 "XP         :  20000                   AC            :"
  sheet_line_is 6 "Class(es)  : Fighter(4),Thief(5)"
  local row
  for row in "  2 Arquebus(sp)                      "$'\xb3'" 3 Agriculture Int +2" \
    "  1 Axe, Battle                       "$'\xb3'" 1 Animal Handling Wis -1" \
    "  Slots left : 2                      "$'\xb3'"  Slots left : 3"; do
    grep -aqF "$row" "$sheet" || fail "the raised sheet lacks the row \"$row\""
  done
  local skill
  for skill in "Pick Pockets      :  95" "Open Locks        :  95" "Find/Remove Traps :  50"; do
    grep -aq "^$skill" "$sheet" || fail "the raised sheet lacks \"$skill\""
  done
  local bytes
  bytes=$(printf '%s' "$PLAYERS_LINES" | wc -c)
  cmp -s <(tail -c "$bytes" "$sheet") <(printf '%s' "$PLAYERS_LINES") ||
    fail "the player's lines are not kept: $(tail -n 4 "$sheet")"
  local last_sheet_line
  last_sheet_line=$(($(grep -ac '' "$sheet") - 4))
  [[ "$(sed -n "${last_sheet_line}p" "$sheet" | od -An -tx1)" == " c8 0d 0a" ]] ||
    fail "the sheet's last line does not stand right above the player's lines"
  local added
  added=$(ls -A "$SCRATCH/data" | grep -vxF -f <(ls -A "$DATA") | sort | tr '\n' ' ')
  [[ "$added" == "$(printf '%s\n' korvath.ini "$SHEET_NAME" | sort | tr '\n' ' ')" ]] ||
    fail "besides the data set the folder holds: $added"
}

copy_data
write_settings
start_program --seed 7
choose_mode player
make_character
end_program
[[ -f "$SCRATCH/data/$SHEET_NAME" ]] || fail "no $SHEET_NAME was written"
printf '%s' "$PLAYERS_LINES" >>"$SCRATCH/data/$SHEET_NAME"

tm kill-server >/dev/null 2>&1 || true
rm -f "$SCRATCH/pid"
start_program --seed 8
choose_mode raise
raise_character
end_program
check_raised_sheet
echo "PASS"
