#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses the installed programs as a user
# would. Usage: install_test.sh <cmake> <build folder> <manual page folder>
set -euo pipefail
CMAKE=$1
BUILD=$2
PAGES=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

PREFIX=$WORK/prefix
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || fail "cmake --install"
KORVATH=$PREFIX/bin/korvath
[[ -x $KORVATH ]] || fail "korvath is not installed in bin/"
[[ -f $PREFIX/share/korvath/worlds.txt ]] || fail "the data set is not in share/korvath/"
[[ -f $PREFIX/share/doc/korvath/data-files.md ]] || fail "the data-file guide is not installed"
for doc in character-json.md character.schema.json; do
  [[ -f $PREFIX/share/doc/korvath/$doc ]] || fail "$doc is not installed beside the guide"
done

# --init in an empty folder copies the installed data set, not the source tree's.
mkdir "$WORK/game"
cd "$WORK/game"
"$KORVATH" --init >"$WORK/init.out" || fail "korvath --init exited $?"
grep -qx "copied worlds.txt" "$WORK/init.out" || fail "--init did not say it copied worlds.txt"
tail -n 1 "$WORK/init.out" | grep -q "from $PREFIX/share/korvath$" ||
  fail "--init copied from elsewhere: $(tail -n 1 "$WORK/init.out")"
cmp -s worlds.txt "$PREFIX/share/korvath/worlds.txt" || fail "worlds.txt differs from the data set"

# A second --init keeps what is there, an edited file included.
echo "# my own worlds" >>worlds.txt
"$KORVATH" --init >"$WORK/init2.out" || fail "the second korvath --init exited $?"
grep -qx "kept worlds.txt: a file of that name is there" "$WORK/init2.out" ||
  fail "the second --init did not keep worlds.txt"
grep -q "^copied 0 files" "$WORK/init2.out" || fail "the second --init copied files"
tail -n 1 worlds.txt | grep -qx "# my own worlds" || fail "--init replaced an edited file"

# The copied data passes the check, in the folder and named on the command line.
"$KORVATH" --check >"$WORK/check.out" || fail "korvath --check exited $?: $(cat "$WORK/check.out")"
tail -n 1 "$WORK/check.out" | grep -q ": no findings$" || fail "--check: $(cat "$WORK/check.out")"
(cd / && "$KORVATH" --check "$WORK/game" >/dev/null) || fail "korvath --check FOLDER exited $?"

# One manual page for every installed program; every page (also those of programs not
# built yet) rendered without a warning.
for program in "$PREFIX"/bin/*; do
  [[ -f $PREFIX/share/man/man6/$(basename "$program").6 ]] ||
    fail "no manual page for $(basename "$program")"
done
for page in "$PREFIX"/share/man/man6/*.6 "$PAGES"/*.6; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | grep -q "EXIT STATUS" ||
    fail "$(basename "$page") shows no EXIT STATUS"
  # Every option of the SYNOPSIS opens a paragraph of its own under OPTIONS (it is named
  # in the tag line after a .TP), so no description runs into another's.
  unparted=$(awk '
    function options(line, found) {
      while (match(line, /\\-\\-[a-z]+/)) {
        found[substr(line, RSTART + 4, RLENGTH - 4)] = 1
        line = substr(line, RSTART + RLENGTH)
      }
    }
    /^\.SH/ { section = $2; next }
    section == "SYNOPSIS" { options($0, named) }
    section == "OPTIONS" && previous == ".TP" { options($0, tagged) }
    { previous = $0 }
    END { for (option in named) if (!(option in tagged)) print "--" option }' "$page")
  [[ -z $unparted ]] || fail "$(basename "$page"): no paragraph of its own for" $unparted
done
echo "PASS"
