#!/usr/bin/env bash
# korvath in a locale whose character set has no box-drawing glyphs (LC_ALL=C): frames, shadows
# and arrows are drawn with the terminal's line-drawing characters instead of vanishing, and the
# texts stand as they are. Usage: ascii_locale.sh <korvath binary> <data folder>
source "$(dirname "$0")/tmux_session.sh"
KORVATH=$1
DATA=$2
PROGRAM_ENV=(LC_ALL=C)
SHIFT_OUT=$'\x0e' # the terminal's line-drawing characters on
SHIFT_IN=$'\x0f'  # and off

# Row y of the pane with its control sequences, where tmux marks line-drawing cells.
row_with_controls() {
  tm capture-pane -p -e | sed -n "$1p"
}

expect_line_drawing() {
  [[ "$(row_with_controls "$1")" == *"$SHIFT_OUT$2$SHIFT_IN"* ]] ||
    fail "row $1 does not draw \"$2\" with line-drawing characters: $(row_with_controls "$1" | cat -v)"
}

start_program --seed 1 NOINI
wait_text_at 31 10 "  Select method : "
wait_text_at 30 8 "lqqqqqqqqqqqqqqqqqqqk" # as tmux shows line-drawing cells without their mark
expect_line_drawing 8 "lqqqqqqqqqqqqqqqqqqqk"
expect_line_drawing 9 "xa" # the right side and its shadow
expect_line_drawing 16 "mqqqqqqqqqqqqqqqqqqqja"
wait_bar_on 12 "  Player"

press F1
wait_text_at 31 5 "Helpscreen - Method"
wait_text_at 10 8 "   -    to move up one line"
expect_line_drawing 8 "-"
expect_line_drawing 9 "."

press C-c
expect_ended_restored 130
echo "PASS"
