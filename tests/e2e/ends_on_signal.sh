#!/usr/bin/env bash
# korvath ended by a signal while it shows the world list: Ctrl-C typed in the terminal, or
# SIGTERM or SIGHUP sent to it. It must end with 128 + the signal number and leave the terminal
# as it found it. Usage: ends_on_signal.sh <korvath binary> <data folder> <INT|TERM|HUP>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
SIGNAL=$3

start_program --seed 1 NOINI
wait_text_at 31 10 "  Select method : "
press Enter
wait_text_at 30 6 "Select world : "

case "$SIGNAL" in
  INT) press C-c; expected=130 ;;
  TERM) kill -TERM "$(program_pid)"; expected=143 ;;
  HUP) kill -HUP "$(program_pid)"; expected=129 ;;
  *) fail "unknown signal $SIGNAL" ;;
esac

expect_ended_restored "$expected"
[[ "$(tm capture-pane -p)" == *"Select world"* ]] && fail "the program's screen is still shown"
echo "PASS"
