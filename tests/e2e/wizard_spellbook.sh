#!/usr/bin/env bash
# A first-level mage made in Dungeon Master mode with real key presses leaves his proficiency
# slots unspent, answers "Y" to the spellbook question, passes the source, school,
# spell-number and spell lists, and the eight first-level spells drawn for him stand on the
# short-form sheet read back from the disk.
# Usage: wizard_spellbook.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
SHEET_NAME="Ysolde.MK"

write_settings() {
  printf '%s\r\n' "WORLD=MK" "MODE=DM" "ROLLING METHOD=ENTER" "SAVEFILE=SHORT" \
    >"$SCRATCH/data/korvath.ini"
}

choose_human_mage() {
  wait_text_at 30 6 "Select race : "
  wait_bar_on 8 "Human"
  press Enter
  wait_text_at 23 4 "Select your class(es) : "
  press Down Down Down
  wait_bar_on 9 "Mage"
  press Enter
  wait_text_at 21 22 "You are : Mage "
  press Escape
}

enter_scores_and_level() {
  local scores=(9 14 12 17 13 11) i
  wait_text_at 23 8 "Enter attributes : "
  for i in "${!scores[@]}"; do
    type_text "${scores[i]}"
    press Enter
  done
  wait_text_at 12 7 "Enter level for : "
  type_text 1
  press Enter
}

# Both proficiency lists are left at once, their slots unspent.
leave_proficiencies() {
  local slots
  for slots in "10" " 1"; do
    wait_text_at 3 2 "Remaining Slots : $slots"
    press Escape
    wait_text_at 42 2 "Still slots left ! Are you sure ?"
    press y
  done
}

draw_up_spellbook() {
  wait_text_at 31 12 "Do you want a spellbook ? "
  press y
  wait_text_at 30 6 "Deselect Sources : "
  wait_bar_on 8 "Arcane Codex"
  press Escape
  wait_text_at 30 6 "Deselect schools : "
  wait_bar_on 8 "Abjuration"
  press Escape
  wait_text_at 30 8 "Mage-Level :  1 old"
  wait_text_at 30 10 "Level 1    :  8   0"
  wait_text_at 30 11 "Level 2    :  0   0"
  press Escape
  wait_text_at 3 2 "Spells : "
  press Escape
}

choose_alignment_and_save() {
  wait_text_at 31 8 "  Alignment : "
  press Enter
  wait_text_at 4 7 "  Class(es)    : Mage(1)"
  press Space
  wait_text_at 12 12 "Name : "
  type_text "ysolde"
  press Enter
  wait_text_at 31 12 "Save character ? "
  press y
  wait_text_at 26 12 "Enter filename : $SHEET_NAME"
  press Enter
  wait_text_at 30 12 "Roll another character ? "
  press n
  expect_ended_restored 0
}

# The first-level spells of the world MK in spells.txt: a name line whose level field is 1
# and whose world field is empty or holds MK.
first_level_spells() {
  LC_ALL=C awk -F';' '/^[^#;][^;]*;[^;]*;1;([^;]*MK[^;]*)?;/ { print $1 }' "$DATA/spells.txt"
}

# After the heading, eight lines: a first-level spell of the catalogue, its level ending in
# column 47, its source and page; then the code 200.
check_spells_on_sheet() {
  local sheet="$SCRATCH/data/$SHEET_NAME"
  [[ -f "$sheet" ]] || fail "no $SHEET_NAME was written"
  local heading="Spells :                                    Level   Source               Page "
  local at
  at=$(LC_ALL=C grep -naxF "$heading"$'\r' "$sheet" | cut -d: -f1)
  [[ -n "$at" ]] || fail "the sheet has no spell heading"
  local known line name count=0
  known=$(first_level_spells)
  while IFS= read -r line; do
    line=${line%$'\r'}
    [[ "$line" == $'\xc8' ]] && break
    [[ -z "$line" ]] && continue
    [[ "${line:44:3}" == "  1" ]] || fail "level not in columns 45 to 47: \"$line\""
    name=${line:0:42}
    name=${name%"${name##*[! ]}"}
    grep -qxF "$name" <<<"$known" || fail "\"$name\" is no first-level spell of MK"
    [[ "${line:52:20}" == "Arcane Codex"* || "${line:52:20}" == "Tome of the Sages"* ]] ||
      fail "unexpected source in \"$line\""
    count=$((count + 1))
  done < <(LC_ALL=C tail -n +"$((at + 1))" "$sheet")
  [[ "$count" == 8 ]] || fail "$count spells on the sheet, not 8"
}

copy_data
write_settings
start_program --seed 11
choose_human_mage
enter_scores_and_level
leave_proficiencies
draw_up_spellbook
choose_alignment_and_save
check_spells_on_sheet
echo "PASS"
