#!/usr/bin/env bash
# korvath started in a terminal whose type it cannot use (unknown, or without cursor addressing)
# says so on stderr, ends with exit code 1 and leaves the terminal as it was.
# Usage: unusable_terminal.sh <korvath binary> <data folder> <TERM value> <expected reason>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
PROGRAM_ENV=("TERM=$3")
REASON=$4

start_program --seed 1 NOINI
wait_text "korvath: the terminal type \"$3\" $REASON"
expect_ended_restored 1
echo "PASS"
