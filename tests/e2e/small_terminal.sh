#!/usr/bin/env bash
# korvath started in a terminal smaller than 80x25 asks for a larger one and passes no key on
# meanwhile; enlarged, it shows its first screen untouched.
# Usage: small_terminal.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

PANE_SIZE="70 20" start_program --seed 1 NOINI
wait_text_at 1 1 "Please enlarge the terminal to 80 x 25 (it is now 70 x 20)."
press Down Enter # not passed on while the page cannot be shown

tm resize-window -x 80 -y 22
wait_text_at 1 1 "Please enlarge the terminal to 80 x 25 (it is now 80 x 22)."
# A resize is read before keys still waiting, so the program is given time to read (and drop)
# the two keys before the terminal is large enough.
settled_pane >/dev/null

tm resize-window -x 80 -y 25
wait_text_at 31 10 "  Select method : "
wait_bar_on 12 "  Player"
[[ "$(tm capture-pane -p)" == *"Please enlarge"* ]] && fail "the request to enlarge is still shown"
press Down
wait_bar_on 13 "  Dungeon Master"
echo "PASS"
