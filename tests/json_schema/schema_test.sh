#!/usr/bin/env bash
# Every document korvath writes follows docs/character.schema.json: those --random --json
# writes for a thousand characters of both modes and many levels, and those --json writes of
# saved long and short sheets (the same documents); documents edited to break the schema
# are refused. Usage: schema_test.sh <korvath> <data folder> <schema>
set -euo pipefail
KORVATH=$1
DATA=$2
SCHEMA=$3
VALIDATE="python3 $(cd "$(dirname "$0")" && pwd)/validate.py"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
python3 -c "import jsonschema" 2>/dev/null ||
  fail "python3-jsonschema is not installed (see .ci/packages.sh)"

# korvath --random --json into $WORK/FOLDER with the options given.
random_batch() {
  local folder=$WORK/$1
  shift
  mkdir -p "$folder"
  (cd "$DATA" && "$KORVATH" --random --json --out "$folder" "$@" >/dev/null) ||
    fail "korvath --random --json $*"
}

# A thousand characters: players of level 1, game masters' characters, veterans.
random_batch player --count 500 --seed 28
random_batch master --count 250 --seed 29 --mode dm
random_batch veteran --count 250 --seed 30 --xp 750000
documents=("$WORK"/player/*.json "$WORK"/master/*.json "$WORK"/veteran/*.json)
[[ ${#documents[@]} -eq 1000 ]] || fail "--random wrote ${#documents[@]} documents, not 1000"
$VALIDATE "$SCHEMA" "${documents[@]}" >"$WORK/random.out" || fail "$(cat "$WORK/random.out")"
echo "random: $(tail -n 1 "$WORK/random.out")"

# Saved sheets of both forms: the document --json writes of each is valid and is the one
# --random wrote of the character.
random_batch long --count 40 --seed 31 --mode dm --level 4
random_batch short --count 40 --seed 31 --mode dm --level 4 --short
mkdir "$WORK/saved"
for sheet in "$WORK"/long/* "$WORK"/short/*; do
  [[ $sheet == *.json ]] && continue
  form=$(basename "$(dirname "$sheet")")
  out=$WORK/saved/$form-$(basename "$sheet").json
  (cd "$DATA" && "$KORVATH" --json "$sheet" --out "$out" >/dev/null) || fail "korvath --json $sheet"
  cmp -s "$out" "$sheet.json" || fail "--json of $sheet differs from --random --json of it"
done
saved=("$WORK"/saved/*.json)
[[ ${#saved[@]} -eq 80 ]] || fail "--json wrote ${#saved[@]} documents, not 80"
$VALIDATE "$SCHEMA" "${saved[@]}" >"$WORK/saved.out" || fail "$(cat "$WORK/saved.out")"
echo "saved sheets: $(tail -n 1 "$WORK/saved.out")"

# One valid document edited in each way below must be refused, naming the place.
edit_cases=(
  "attributes/strength/score|d['attributes']['strength']['score'] = 26"
  "(document)|del d['strengthAdjustedThac0']"
  "(document)|d['armourClass'] = 5"
  "classes/0/level|d['classes'][0]['level'] = '3'"
  "thievingSkills|d['thievingSkills'].pop()"
  "schemaVersion|d['schemaVersion'] = 1"
)
for edit_case in "${edit_cases[@]}"; do
  place=${edit_case%%|*}
  edit=${edit_case#*|}
  python3 -c "import json, sys
d = json.load(open(sys.argv[1]))
$edit
json.dump(d, open(sys.argv[2], 'w'))" "${documents[0]}" "$WORK/broken.json"
  if $VALIDATE "$SCHEMA" "$WORK/broken.json" >"$WORK/broken.out"; then
    fail "a document edited by \"$edit\" passed the schema"
  fi
  grep -q "broken.json: $place: " "$WORK/broken.out" ||
    fail "\"$edit\" was refused for another reason: $(cat "$WORK/broken.out")"
done
echo "edited documents: ${#edit_cases[@]} of ${#edit_cases[@]} refused"
echo "PASS"
