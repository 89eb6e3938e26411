#!/usr/bin/env bash
# korvath in an 80x25 terminal: the mode menu and the world list driven with real key presses
# (arrows, F1 and back, Esc ignored, Enter). Dungeon Master mode in a world no race belongs to
# then ends the cycle at once ("No races available !"), and "N" ends the program with the
# terminal restored. Usage: world_and_mode_menu.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
EMPTY_WORLD="Test Nowhere"
EMPTY_CODE="QZ9"

# Puts a world that no race belongs to second in the scratch copy's worlds.txt.
add_world_without_races() {
  grep -qF "$EMPTY_CODE" "$SCRATCH/data/races.txt" && fail "races.txt names $EMPTY_CODE"
  local worlds="$SCRATCH/data/worlds.txt" first
  first=$(awk '!/^[[:blank:]]*(#|$)/ { print NR; exit }' "$worlds")
  sed -i "${first}a $EMPTY_WORLD;$EMPTY_CODE;" "$worlds"
}

# The names of the first worlds of worlds.txt, as the world list shows them.
world_name() {
  sed -e 's/#.*//' -e 's/^[[:blank:]]*//' "$SCRATCH/data/worlds.txt" | grep -v '^$' |
    sed -n "$1p" | cut -d';' -f1 | cut -c1-20
}

check_mode_menu() {
  wait_text_at 31 10 "  Select method : "
  wait_text_at 31 12 "  Player          "
  wait_text_at 31 13 "  Dungeon Master  "
  wait_text_at 31 14 "  Raise level     "
}

mode_menu() {
  check_mode_menu
  wait_bar_on 12 "  Player"
  press Down
  wait_bar_on 13 "  Dungeon Master"
  row_has_bar 12 "  Player" && fail "the bar stayed on Player"
  press Down
  wait_bar_on 14 "  Raise level"
  press_ignored Down # the bar stops on the last line

  press Up
  wait_bar_on 13 "  Dungeon Master"
  press F1
  wait_text_at 31 5 "Helpscreen - Method"
  wait_text_at 33 21 "Press any key"
  press Down # dismisses the help screen without moving the bar
  check_mode_menu
  wait_bar_on 13 "  Dungeon Master"
  row_has_bar 14 "  Raise level" && fail "the key that closed the help moved the bar"
  press_ignored Escape

  press Up
  wait_bar_on 12 "  Player"
  press Down
  wait_bar_on 13 "  Dungeon Master"
  press Enter
}

world_list() {
  local first second
  first=$(world_name 1)
  second=$(world_name 2)
  [[ -n "$first" && "$second" == "$EMPTY_WORLD" ]] || fail "worlds.txt is not as the test set it"
  wait_text_at 30 6 "Select world : "
  wait_text_at 28 4 "╔═══"
  wait_text_at 49 21 "═══╝▒"
  wait_text_at 30 8 "$first"
  wait_text_at 30 9 "$second"
  wait_bar_on 8 "$first"
  press Down
  wait_bar_on 9 "$second"

  press F1
  wait_text_at 31 7 "Helpscreen - Worlds"
  wait_text_at 33 18 "Press any key"
  press Enter # dismisses the help screen; it does not choose a world
  wait_text_at 30 6 "Select world : "
  wait_bar_on 9 "$second"
  press_ignored Escape

  press Up
  wait_bar_on 8 "$first"
  press Down
  wait_bar_on 9 "$second"
  press Enter
}

no_races_available() {
  wait_text_at 31 12 "No races available !"
  wait_text_at 28 10 "╔"
  wait_text_at 53 14 "╝▒"
  press Space
}

end_program() {
  wait_text_at 30 12 "Roll another character ? "
  press_ignored x
  press n
  expect_ended_restored 0
  [[ "$(tm capture-pane -p)" == *"Roll another"* ]] && fail "the program's screen is still shown"
  return 0
}

copy_data
add_world_without_races
start_program --seed 1 NOINI
mode_menu
world_list
no_races_available
end_program
echo "PASS"
