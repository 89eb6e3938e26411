"""Reads a roster CSV back with Python's csv module and compares every value with the
characters' own: their JSON documents and, for the backstab multiplier, their sheets.

    check_roster_csv.py ROSTER.csv SHEET JSON [SHEET JSON ...]

Prints each difference and exits 1 when there is one."""

import csv
import json
import re
import sys

SAVES = ["paralysationPoisonDeath", "rodStaffWand", "petrificationPolymorph",
         "breathWeapon", "spells"]
SCORES = ["strength", "dexterity", "constitution", "intelligence", "wisdom", "charisma"]


def strength(doc):
    value = doc["attributes"]["strength"]
    shown = str(value["score"])
    warrior = any(c["group"] == "Warrior" for c in doc["classes"])
    if value["score"] == 18 and warrior and value.get("exceptional", 0) > 0:
        shown += "/%02d" % (value["exceptional"] % 100)
    return shown


def backstab(sheet_path):
    with open(sheet_path, encoding="cp437", newline="") as sheet:
        found = re.search(r"Backstab mult\.: (\d+)", sheet.read())
    return found.group(1) if found else ""


def expected_row(doc, sheet_path):
    weapons = [w["name"] + ("(sp)" if w["specialised"] else "")
               for w in doc["weaponProficiencies"]]
    return ([doc["name"], doc["race"],
             ",".join("%s(%d)" % (c["name"], c["level"]) for c in doc["classes"]),
             doc["alignment"], str(doc["hitPoints"]),
             str(doc["thac0"] - doc["abilityModifiers"]["hitProbability"]), ""]
            + [str(doc["savingThrows"][key]) for key in SAVES]
            + [strength(doc)]
            + [str(doc["attributes"][key]["score"]) for key in SCORES[1:]]
            + [backstab(sheet_path),
               str(doc["psionicStrength"]) if doc["psionicStrength"] > 0 else "",
               "; ".join(weapons)])


def main(arguments):
    roster_path, pairs = arguments[0], arguments[1:]
    with open(roster_path, encoding="utf-8", newline="") as roster:
        rows = list(csv.reader(roster, strict=True))
    differences = []
    if len(rows) != 1 + len(pairs) // 2:
        differences.append("%d rows for %d characters" % (len(rows) - 1, len(pairs) // 2))
    header = rows[0]
    for index, row in enumerate(rows[1:]):
        sheet_path, json_path = pairs[2 * index], pairs[2 * index + 1]
        with open(json_path, encoding="utf-8") as document:
            expected = expected_row(json.load(document), sheet_path)
        if len(row) != len(header):
            differences.append("row %d has %d fields" % (index + 1, len(row)))
        for column, (got, want) in enumerate(zip(row, expected)):
            if got != want:
                differences.append("row %d, %s: %r, the character's %r"
                                   % (index + 1, header[column], got, want))
    for difference in differences:
        print(difference)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
