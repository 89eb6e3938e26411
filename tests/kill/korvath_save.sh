#!/usr/bin/env bash
# The kill test of korvath's save: a Player-mode character from presets saved over
# Thorin.MK, two versions in turn (Strength 15 and 16), killed at random moments; then the
# saved character raised in Raise level mode and saved over its own file, which also holds
# lines the player added below the sheet, two versions in turn (the names "Thorin" and
# "Thorin!", one file name; the same experience, as a raise never takes less), killed the
# same way; then korvath --raise over the same file, each run adding experience to what the
# file holds (so the new file is the one a complete run makes from the old), killed the same
# way again.
#   tests/kill/korvath_save.sh KORVATH KILL_DURING_SAVE [ITERATIONS]
# Another program is added the same way: a folder, a target, two key files, the command.
source "$(dirname "$0")/harness.sh"
korvath=$(realpath "$1")
driver=$(realpath "$2")
iterations=${3:-1000}
copy_data "$folder"
printf 'WORLD=MK\r\nMODE=PLAYER\r\nROLLING METHOD=ENTER\r\n' >"$folder/korvath.ini"
printf 'the version before the first save\r\n' >"$folder/Thorin.MK"

# The keys of one character up to "File exists - overwrite (y/n) ?": the six scores, Dwarf,
# Fighter and Thief, the experience, the non-weapon and weapon slots and the thieving points
# left unspent, the alignment, the summary, the name, "Y" to save and the default file name.
# Then "y" saves and "N" ends.
keys() {
  local strength=$1 down=$'\e[B' esc=$'\e'
  printf '%s' "$strength"$'\r16\r17\r12\r10\r11\r'"$down"$'\r'
  printf '%s' $'\r'"$down$down$down$down"$'\r'"$esc$esc"$'5000\r'
  printf '%s' "${esc}y${esc}y${esc}y$down"$'\r thorin\rY\r'
  printf -- '--save--\nyN'
}
keys 15 >"$folder/keys-a"
keys 16 >"$folder/keys-b"
cd "$folder"
"$driver" "$iterations" "$folder" Thorin.MK keys-a keys-b -- "$korvath" --seed 1

# Raise level is chosen in the mode menu. The keys up to "File exists - overwrite (y/n) ?":
# Raise level, the file, the experience, the slots left unspent again, the summary, the
# name, "Y" to save and the default file name.
printf 'WORLD=MK\r\n' >"$folder/korvath.ini"
printf 'Bought a pony in Bree.\r\nSpells :\r\n' >>"$folder/Thorin.MK"
raise_keys() {
  local down=$'\e[B' esc=$'\e'
  printf '%s' "$down$down"$'\rThorin.MK\r5000\r'"${esc}y${esc}y"$' '"$1"$'\rY\r'
  printf -- '--save--\nyN'
}
raise_keys thorin >"$folder/keys-a"
raise_keys 'thorin!' >"$folder/keys-b"
"$driver" "$iterations" "$folder" Thorin.MK keys-a keys-b -- "$korvath" --seed 1
grep -aq "^Bought a pony in Bree." Thorin.MK || { echo "the player's lines are lost" >&2; exit 1; }

"$driver" "$iterations" "$folder" Thorin.MK --growing -- "$korvath" --raise Thorin.MK \
  --add-xp 1000 --seed 1
grep -aq "^Bought a pony in Bree." Thorin.MK || { echo "--raise lost the player's lines" >&2; exit 1; }
