#!/usr/bin/env bash
# korvath stopped with Ctrl-Z gives the terminal back to the shell; after fg it shows its screen
# as it was, and the first key after the resume is read as the key it is.
# Usage: suspend_and_resume.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

start_program_in_shell --seed 1 NOINI
wait_text_at 31 10 "  Select method : "
press Down
wait_bar_on 13 "  Dungeon Master"

# The shell's own report of the stop can land on the program's screen before the program has
# left it, so the stop is judged from the process and the pane.
program_stopped() {
  local pid state
  pid=$(program_pid)
  read -r _ _ state _ <"/proc/$pid/stat"
  [[ "$state" == T ]]
}

press C-z
wait_until "the program is stopped" program_stopped
wait_until "the alternate screen is off" pane_flag_is alternate_on 0
wait_until "the cursor is shown" pane_flag_is cursor_flag 1

type_text fg
press Enter
wait_text_at 31 10 "  Select method : "
wait_bar_on 13 "  Dungeon Master"
press Down
wait_bar_on 14 "  Raise level"
press Up
wait_bar_on 13 "  Dungeon Master"

press C-c
expect_ended_restored 130
echo "PASS"
