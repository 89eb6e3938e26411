#!/usr/bin/env bash
# korvath given files that are no regular files: /dev/zero as colour.ini, a FIFO as
# worlds.txt. Each is told with its name and reason and then taken as missing: the default
# colours apply, and the missing worlds.txt ends the program with exit code 0 and the
# terminal restored (neither blocks nor grows without bound).
# Usage: hostile_files.sh <korvath> <data>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2

copy_data
ln -s /dev/zero "$SCRATCH/data/colour.ini"
rm "$SCRATCH/data/worlds.txt"
mkfifo "$SCRATCH/data/worlds.txt"
start_program --seed 1 NOINI
wait_text_at 24 12 "COLOUR.INI is not a regular file !"
press Enter
wait_text_at 24 12 "WORLDS.TXT is not a regular file !"
press Enter
wait_text_at 29 12 "WORLDS.TXT is missing !"
press Enter
expect_ended_restored 0
echo "PASS"
