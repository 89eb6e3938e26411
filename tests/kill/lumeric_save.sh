#!/usr/bin/env bash
# The kill test of lumeric's save: a spellbook of a mage of level 7 or 9 in turn, written
# over BOOK.TXT with /o, killed at random moments.
#   tests/kill/lumeric_save.sh LUMERIC KILL_DURING_SAVE [ITERATIONS]
source "$(dirname "$0")/harness.sh"
lumeric=$(realpath "$1")
driver=$(realpath "$2")
iterations=${3:-1000}
copy_data "$folder"
printf 'the book before the first save\r\n' >"$folder/BOOK.TXT"

# The first world, the sources and schools as they are, the mage level, the spell numbers
# and the random choice as they are; the last Esc ends the hand selection, which writes the
# book and ends.
keys() {
  local level=$1 esc=$'\e'
  printf '%s' $'\r'"$esc$esc$level"$'\r'"$esc"
  printf -- '--save--\n%s' "$esc"
}
keys 7 >"$folder/keys-a"
keys 9 >"$folder/keys-b"
cd "$folder"
"$driver" "$iterations" "$folder" BOOK.TXT keys-a keys-b -- "$lumeric" --seed 1 BOOK.TXT /o
