#!/usr/bin/env bash
# korvath in a folder without worlds.txt: the message box, then after any key the normal end
# with exit code 0, the terminal restored and a note on how to get the data.
# Usage: missing_worlds_file.sh <korvath> <data>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

copy_data
rm "$SCRATCH/data/worlds.txt"
start_program --seed 1 NOINI
wait_text_at 29 12 "WORLDS.TXT is missing !"
wait_text_at 27 10 "╔"
wait_text_at 53 14 "╝▒"
press Up # an extended key is taken whole as the one key
expect_ended_restored 0
wait_text 'korvath: worlds.txt is missing: "korvath --init" copies the default data here'
echo "PASS"
