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

press C-z
wait_text "Stopped"
[[ "$(tm display -p '#{alternate_on}')" == 0 ]] || fail "the alternate screen is still on"
[[ "$(tm display -p '#{cursor_flag}')" == 1 ]] || fail "the cursor is still hidden"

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
