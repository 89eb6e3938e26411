#!/usr/bin/env bash
# korvath makes a whole character in Player mode with real key presses on the shipped data:
# mode menu, entered scores, race, two classes, experience, non-weapon and weapon slots,
# thieving points, alignment, summary, name and the save dialogue. The short-form sheet it writes is then read back from the disk.
# Usage: player_character_sheet.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
SHEET_NAME="Thorinoa.MK"

# The world and the entering of scores are preset; the mode is chosen on the menu.
write_settings() {
  printf '%s\r\n' "WORLD=MK" "ROLLING METHOD=ENTER" "SAVEFILE=SHORT" >"$SCRATCH/data/korvath.ini"
}

choose_player() {
  wait_text_at 31 10 "  Select method : "
  wait_bar_on 12 "  Player"
  press Enter
}

enter_scores() {
  local labels=("Strength     : " "Dexterity    : " "Constitution : " "Intelligence : "
    "Wisdom       : " "Charisma     : ")
  local scores=(15 16 17 12 10 11) i
  wait_text_at 29 8 "Enter attributes : "
  for i in "${!scores[@]}"; do
    wait_text_at 29 $((10 + i)) "${labels[i]}"
    type_text "${scores[i]}"
    wait_text_at 29 $((10 + i)) "${labels[i]}${scores[i]}"
    press Enter
  done
}

choose_dwarf() {
  wait_text_at 30 6 "Select race : "
  wait_text_at 59 10 "  Str : 15" # the scores beside the list
  wait_text_at 59 15 "  Cha : 11"
  wait_bar_on 8 "Human"
  press Down
  wait_bar_on 9 "Dwarf"
  press Enter
}

choose_fighter_and_thief() {
  wait_text_at 23 4 "Select your class(es) : "
  wait_bar_on 6 "Fighter"
  press Enter
  wait_text_at 21 22 "You are : Fighter "
  press Down Down Down Down
  wait_bar_on 10 "Thief"
  press Enter
  wait_text_at 21 22 "You are : Fighter Thief "
  press Escape
}

enter_experience() {
  wait_text_at 12 7 "Enter XP : 0"
  type_text 5000
  wait_text_at 12 7 "Enter XP : 5000"
  press Enter
}

# Agriculture twice and Animal Handling once; the first Esc is taken back with "N".
spend_nonweapon_slots() {
  wait_text_at 3 2 "Remaining Slots :  6"
  wait_bar_on 5 "Agriculture"
  press Enter Enter
  wait_text_at 3 2 "Remaining Slots :  4"
  press Down
  wait_bar_on 6 "Animal Handling"
  press Enter
  wait_text_at 3 2 "Remaining Slots :  3"
  press Escape
  wait_text_at 42 2 "Still slots left ! Are you sure ?"
  press n
  wait_text_at 42 2 "                                 " # the question is gone
  wait_bar_on 5 "Agriculture"
  press Escape
  wait_text_at 42 2 "Still slots left ! Are you sure ?"
  press y
}

# The fighter specialises in the arquebus (1 + 1 slots) and takes the battle axe.
spend_weapon_slots() {
  wait_text_at 3 2 "Remaining Slots :  4"
  wait_bar_on 5 "Arquebus"
  press Enter Enter
  wait_text_at 3 2 "Remaining Slots :  2"
  press Down
  wait_bar_on 6 "Axe, Battle"
  press Enter
  wait_text_at 3 2 "Remaining Slots :  1"
  press Escape
  wait_text_at 42 2 "Still slots left ! Are you sure ? "
  press y
}

# Twelve points of five on Pick Pockets and twelve on Open Locks spend all 120.
spend_thieving_points() {
  wait_text_at 29 4 "Points left       : 120"
  local i
  for i in {1..12}; do press Enter; done
  wait_text_at 29 6 "Pick Pockets      :  75"
  press Down
  for i in {1..12}; do press Enter; done
  wait_text_at 29 7 "Open Locks        :  85"
  wait_text_at 29 4 "Points left       :   0"
  press Escape
}

choose_alignment() {
  wait_text_at 31 8 "  Alignment : "
  wait_bar_on 10 "  Lawful Neutral"
  press Down
  wait_bar_on 11 "  Lawful Evil"
  press Enter
}

leave_summary() {
  wait_text_at 4 5 "  Race         : Dwarf"
  wait_text_at 4 7 "  Class(es)    : Fighter(2) Thief(3)"
  press Space
}

save_sheet() {
  wait_text_at 12 12 "Name : "
  type_text "thorin oakenshield"
  wait_text_at 12 12 "Name : thorin oakenshield"
  press Enter
  wait_text_at 31 12 "Save character ? "
  press y
  wait_text_at 26 12 "Enter filename : $SHEET_NAME"
  press Enter
}

end_program() {
  wait_text_at 30 12 "Roll another character ? "
  press n
  expect_ended_restored 0
}

# The sheet as written: CR LF line ends throughout, the name, race and class lines, and the
# single code 200 as its last line. Nothing else is left in the folder.
check_sheet() {
  local sheet="$SCRATCH/data/$SHEET_NAME"
  [[ -f "$sheet" ]] || fail "no $SHEET_NAME was written"
  local lines crlfLines
  lines=$(LC_ALL=C grep -ac '' "$sheet")
  crlfLines=$(LC_ALL=C grep -ac $'\r$' "$sheet")
  [[ "$lines" == "$crlfLines" && "$(tail -c 2 "$sheet" | od -An -tx1)" == " 0d 0a" ]] ||
    fail "not every line of the sheet ends with CR LF"
  sheet_line_is 1 "Name       : Thorin oakenshield"
  sheet_line_starts 2 "Race       : Dwarf "
  sheet_line_is 6 "Class(es)  : Fighter(2),Thief(3)"
  sheet_line_is 7 "World      : The Middle Kingdoms"
  sheet_has_line "  2 Arquebus(sp)                      │ 2 Agriculture Int +1"
  sheet_has_line "  1 Axe, Battle                       │ 1 Animal Handling Wis -1"
  sheet_has_line "  Slots left : 1                      │  Slots left : 3"
  [[ "$(tail -n 1 "$sheet" | od -An -tx1)" == " c8 0d 0a" ]] ||
    fail "the last line is not the single code 200: $(tail -n 1 "$sheet" | od -An -tx1)"
  local added
  added=$(ls -A "$SCRATCH/data" | grep -vxF -f <(ls -A "$DATA") | sort | tr '\n' ' ')
  [[ "$added" == "$(printf '%s\n' korvath.ini "$SHEET_NAME" | sort | tr '\n' ' ')" ]] ||
    fail "besides the data set the folder holds: $added"
}

sheet_line() {
  sed -n "$1p" "$SCRATCH/data/$SHEET_NAME" | tr -d '\r'
}

sheet_line_is() {
  [[ "$(sheet_line "$1")" == "$2" ]] || fail "sheet line $1 is \"$(sheet_line "$1")\", not \"$2\""
}

sheet_has_line() {
  tr -d '\r' <"$SCRATCH/data/$SHEET_NAME" | iconv -f CP437 -t UTF-8 | grep -qxF "$1" ||
    fail "the sheet has no line \"$1\""
}

sheet_line_starts() {
  [[ "$(sheet_line "$1")" == "$2"* ]] || fail "sheet line $1 \"$(sheet_line "$1")\" does not start \"$2\""
}

copy_data
write_settings
start_program --seed 7
choose_player
enter_scores
choose_dwarf
choose_fighter_and_thief
enter_experience
spend_nonweapon_slots
spend_weapon_slots
spend_thieving_points
choose_alignment
leave_summary
save_sheet
end_program
check_sheet
echo "PASS"
