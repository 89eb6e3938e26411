#!/usr/bin/env bash
# The kill test of a converter's save: INPUT and INPUT written twice in a row are converted
# in turn over OUT.TXT, and the converter is killed at random moments from its start.
#   tests/kill/converter_save.sh KILL_DURING_SAVE ITERATIONS CONVERTER INPUT [MAKER]
# MAKER, another converter, first makes the input from INPUT (classconv makes the
# second-generation class file classconv2 reads).
source "$(dirname "$0")/harness.sh"
driver=$(realpath "$1")
iterations=$2
converter=$(realpath "$3")
input=$(realpath "$4")
maker=${5:+$(realpath "$5")}
if [ -n "$maker" ]; then
  "$maker" "$input" "$folder/a.txt" >/dev/null
else
  cp "$input" "$folder/a.txt"
fi
cat "$folder/a.txt" "$folder/a.txt" >"$folder/b.txt"
printf 'the output before the first save\r\n' >"$folder/OUT.TXT"
: >"$folder/no-keys"
cd "$folder"
"$driver" "$iterations" "$folder" OUT.TXT no-keys no-keys -- "$converter" %V.txt OUT.TXT
