#!/usr/bin/env bash
# Writes the seed inputs of the fuzz targets that take several parts (separated by the
# bytes FE FF, see fuzz_input.h) from the shipped data set. Run again when data/ changes.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=fuzz/testdata
sep=$'\xFE\xFF'

# Method files: sixteen little-endian words (base, sides, dice per roll, dice per value,
# values to roll, values to take, rolls per value, rolls per die, reroll, raise, minimum
# sum, maximum sum, taken, added, modify, select).
method() {
  local file=$1
  shift
  : >"$file"
  for word in "$@"; do
    printf "\\x$(printf %02x $((word & 255)))\\x$(printf %02x $(((word >> 8) & 255)))" >>"$file"
  done
}
method "$out/unlisted.mth" 0 6 4 3 6 6 1 1 0 1 75 108 1 5 1 1
method "$out/base_eight.mth" 8 6 1 1 7 7 1 1 0 1 55 90 0 0 0 1
method "$out/six_eighteens.mth" 0 6 3 3 6 6 1 1 0 1 108 108 0 0 0 0

# A sheet followed by the player's lines.
{ cat korvath/sheet/testdata/fighter_long.txt; printf 'Met the king.\r\n  Owes 10 gp\r\n'; } \
  >"$out/sheet_with_notes.txt"

# The sheet writer: worlds, races, classes, the name, scores and levels.
{
  cat data/worlds.txt; printf %s "$sep"; cat data/races.txt; printf %s "$sep"
  cat data/classes.txt; printf %s "$sep"; printf 'Sir Gawain'; printf %s "$sep"
  printf '\x00\x01\x01\x00\x04\x07\x02\x00\x11\x0e\x0f\x0c\x0a\x09\x32\x05'
} >"$out/sheet_shipped.bin"

# Sessions: worlds, races, classes, korvath.ini, colour.ini, HERO.MTH, keys.
session() {
  local file=$1 ini=$2 keys=$3
  {
    cat data/worlds.txt; printf %s "$sep"; cat data/races.txt; printf %s "$sep"
    cat data/classes.txt; printf %s "$sep"; printf %b "$ini"; printf %s "$sep"
    cat data/colour.ini.alt; printf %s "$sep"; cat "$out/unlisted.mth"; printf %s "$sep"
    printf %b "$keys"
  } >"$file"
}
up='\xc8' down='\xd0' esc='\x1b' space=' '
# Player mode from presets: entered values, a dwarf fighter/thief, to the saved sheet.
session "$out/session_player.bin" 'WORLD=MK\r\nMODE=PLAYER\r\nROLLING METHOD=ENTER\r\n' \
  "15\r16\r17\r12\r10\r11\r${down}\r\r${down}${down}${down}${down}\r${esc}${esc}5000\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r${down}\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r${esc}${down}\r${space}thorin\rY\rN"
# Dungeon Master from the menus, a rolled method, help screens on the way.
session "$out/session_master.bin" '' \
  "${down}\r\r\xbb\r\r${esc}${down}${down}\rN\r\r\r\r\r\r\r${esc}5\r\r${space}gawain\rY\rN"
# The method file from the settings, points moved, another character.
session "$out/session_method.bin" 'WORLD=DS\r\nMODE=PLAYER\r\nROLLING METHOD=HERO.MTH\r\n' \
  "N\r\r\r\r\r\r${esc}${up}\r\r\r${esc}3\r\r${space}bob\rN\rY${esc}N"

# Small seeds, one record each, so that the fuzzer starts from short inputs.
records() {
  local source=$1 prefix=$2 count=$3
  grep -v '^#' "$source" | awk -v prefix="$prefix" -v count="$count" \
    'BEGIN { RS = ""; ORS = "\n\n" } NR <= count { print > (prefix "-" NR ".txt") }'
}
records data/races.txt "$out/race" 4
records data/classes.txt "$out/class" 6

# A small session: one world, two races, two classes, entered values, the whole character.
{
  printf 'The Middle Kingdoms;MK;\r\nSunscorched Wastes;DS;\r\n'; printf %s "$sep"
  cat "$out/race-1.txt" "$out/race-2.txt"; printf %s "$sep"
  cat "$out/class-1.txt" "$out/class-5.txt"; printf %s "$sep"
  printf 'MODE=PLAYER\r\nROLLING METHOD=HERO.MTH\r\n'; printf %s "$sep"; printf %s "$sep"
  cat "$out/unlisted.mth"; printf %s "$sep"
  printf %b "\r\r\r\r\r\r\r\r\r\r\r${esc}${down}\r\r\r${esc}3\r\r\r\r\r\r${esc}\r${space}bob\rY\r\rN"
} >"$out/session_small.bin"

# A small data set for the sheet writer.
{
  printf 'The Middle Kingdoms;MK;\r\n'; printf %s "$sep"; cat "$out/race-2.txt"; printf %s "$sep"
  cat "$out/class-1.txt"; printf %s "$sep"; printf 'Thorin'; printf %s "$sep"
  printf '\x00\x00\x00\x00\x04\x00\x00\x00\x11\x0e\x11\x0c\x0a\x09\x00\x02'
} >"$out/sheet_small.bin"
