/*
 * Reduces a character to the 21 texts of a roster line. RosterRow fills them strictly from left to
 * right, taking some straight from the character and asking the sheet's own functions for those
 * whose form the sheet decides. The headings are a separate array in the same order, so a column
 * added to one must be added to the other at the same place.
 */
#include "korvath/commands/roster/roster_row.h"

#include "common/text/trim.h"
#include "korvath/sheet/sheet_values.h"

namespace roster {
namespace {

constexpr std::array<std::string_view, kRosterColumns> kHeadings{"Name",
                                                                 "Race",
                                                                 "Classes",
                                                                 "Alignment",
                                                                 "HP",
                                                                 "THAC0",
                                                                 "AC",
                                                                 "Paral./Poison/Death",
                                                                 "Rod/Staff/Wand",
                                                                 "Petrific./Polymorph",
                                                                 "Breath Weapon",
                                                                 "Spells",
                                                                 "Str",
                                                                 "Dex",
                                                                 "Con",
                                                                 "Int",
                                                                 "Wis",
                                                                 "Cha",
                                                                 "Backstab",
                                                                 "PSP",
                                                                 "Weapon Proficiencies"};
// The page draws its empty box by this number, so moving AC without changing the constant stops
// the build.
static_assert(kHeadings[kArmourClassColumn] == "AC");

// "18/45" for a warrior's 18 (45) as the sheet writes it, "18/00" for 100; the score alone
// otherwise.
std::string StrengthValue(const character::Character& c) {
  const std::string written = text::Trim(sheet::StrengthText(c));
  const std::size_t open = written.find(" (");
  if (open == std::string::npos) return written;
  // In "18 (45)" the " (" is at 2, and the two characters from 4 on are "45", giving "18/45".
  // Taking exactly two leaves the closing bracket behind.
  return written.substr(0, open) + "/" + written.substr(open + 2, 2);
}

// Gives a blank cell for 0 or less, so a character without the ability shows no number.
std::string ShownWhenAbove0(int value) {
  return value > 0 ? std::to_string(value) : std::string();
}

// The weapons as the sheet's rows name them ("Long Sword(sp)"), without their slots,
// separated by "; " (a name may hold a comma: "Crossbow, Heavy").
std::string Weapons(const character::Character& c) {
  std::string weapons;
  for (const sheet::ProficiencyRow& row : sheet::ProficiencyRows(c)) {
    // Rows without a weapon are passed over, so they add no stray separator.
    if (row.weapon.empty()) continue;
    // The text up to the first space is the slot part and is cut off; later spaces belong to the
    // name. Without a space, npos + 1 wraps to 0 and the whole text is kept.
    const std::size_t name = row.weapon.find(' ');
    weapons += (weapons.empty() ? "" : "; ") + row.weapon.substr(name + 1);
  }
  return weapons;
}

}  // namespace

const std::array<std::string_view, kRosterColumns>& RosterHeadings() {
  return kHeadings;
}

std::array<std::string, kRosterColumns> RosterRow(const character::Character& c) {
  std::array<std::string, kRosterColumns> row;
  // Running position: the order of the statements below is the order of the columns.
  std::size_t i = 0;
  row[i++] = c.name;
  row[i++] = sheet::RaceName(c);
  row[i++] = sheet::ClassListText(c);
  row[i++] = c.alignment;
  row[i++] = std::to_string(c.hitPoints);
  row[i++] = std::to_string(sheet::WrittenThac0(c));
  // The blank still takes up position 6; without it the values after it would stand one column too
  // far left.
  row[i++] = std::string();  // the armour class, for the player
  // Five saves fill 7 to 11, which puts strength at 12.
  for (const auto save : c.savingThrows) row[i++] = std::to_string(save);
  row[i++] = StrengthValue(c);
  // Strength is already written, so this starts at dexterity and fills 13 to 17 with the plain
  // scores.
  for (std::size_t a = attributes::kDexterity; a < attributes::kAttributeCount; ++a) {
    row[i++] = std::to_string(c.attributes[a].score);
  }
  row[i++] = ShownWhenAbove0(sheet::BackstabMultiplier(c));
  row[i++] = ShownWhenAbove0(c.psionicStrength);
  row[i++] = Weapons(c);
  return row;
}

}  // namespace roster
