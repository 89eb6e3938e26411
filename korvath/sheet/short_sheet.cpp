/*
 * Builds the short sheet as a list of lines, each section appending to the same vector in the
 * order in which it is read. Identity, attributes and proficiencies are written for every
 * character, while spell counts, thieving skills and the spell list appear only when there is
 * something to show. The sections also own the blank lines between them, so moving or dropping one
 * changes the spacing of its neighbours. Columns are made by padding the left text before the
 * right one is added.
 */
#include "korvath/sheet/short_sheet.h"

#include <cstddef>

#include "korvath/sheet/box_codes.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_labels.h"
#include "korvath/sheet/sheet_values.h"

namespace sheet {
namespace {

using character::Character;
using Lines = std::vector<std::string>;

constexpr std::size_t kRightColumn = 38;   // the right-hand texts follow it
// A spell line takes 42 places for the name, 2 blanks, 3 for the level and 5 blanks, so the source
// starts after place 52 and has 21 places before the page.
constexpr std::size_t kSpellNameEnd = 42;  // spell list: the level follows two blanks later
constexpr std::size_t kSourceEnd = 73;     // spell list: the page follows it
constexpr const char* kSpellHeading =
    "Spells :                                    Level   Source               Page ";

std::string Pair(const std::string& left, const std::string& right) {
  return PaddedTo(left, kRightColumn) + right;
}

// The two proficiency columns, divided by code 179 at column 39.
std::string Divided(const std::string& left, const std::string& right) {
  return PaddedTo(left, kRightColumn) + codes::kDivider + right;
}

void Header(const Character& c, Lines& lines) {
  lines.push_back("Name       : " + c.name);
  lines.push_back(
      Pair("Race       : " + RaceName(c), "HitPoints     : " + InPlaces(c.hitPoints, 2)));
  lines.push_back(
      Pair("Alignment  : " + c.alignment, "ThAC0         : " + InPlaces(WrittenThac0(c), 2)));
  lines.push_back(Pair("XP         :  " + Plain(c.experience), "AC            :"));
  // The two optional lines have an empty left half, so their texts still land in the right column.
  // A value of 0 drops the whole line.
  if (BackstabMultiplier(c) > 0) {
    lines.push_back(Pair("", "Backstab mult.: " + Plain(BackstabMultiplier(c))));
  }
  if (c.psionicStrength > 0) {
    lines.push_back(Pair("", "PSP           : " + Plain(c.psionicStrength)));
  }
  lines.push_back("Class(es)  : " + ClassListText(c));
  lines.push_back("World      : " + c.world.name);
}

void Attributes(const Character& c, Lines& lines) {
  lines.insert(lines.end(), {"", "Attributes : ", ""});
  // The index picks both the label and the score, so the labels must stay in the order of the
  // character's attributes.
  for (std::size_t i = 0; i < std::size(kAttributeLabels); ++i) {
    lines.push_back(std::string(kAttributeLabels[i]) + ScoreText(c, i));
  }
  lines.push_back("");
}

void SpellCounts(const Character& c, Lines& lines) {
  const bool wizard = HasWizardSpells(c), priest = HasPriestSpells(c), psionics = HasPsionics(c);
  // Leaving before anything is written also skips the closing blank line, as Attributes has
  // already ended with one.
  if (!wizard && !priest && !psionics) return;
  // The level row is shared: a priest without wizard spells gets the heading, the level row and
  // the priest row alone.
  if (wizard || priest) {
    lines.push_back("Spells :");
    lines.push_back("Level  : " + SpellLevelsText());
    if (wizard) lines.push_back("Wizard : " + WizardCountsText(c));
    if (priest) lines.push_back("Priest : " + PriestCountsText(c));
  }
  if (psionics) {
    lines.push_back("Psionic Powers :");
    lines.push_back(PsionicPowersText(c));
  }
  lines.push_back("");
}

void Proficiencies(const Character& c, Lines& lines) {
  lines.push_back(Divided("Weapon Proficiencies : ", " Non-Weapon Proficiencies :"));
  lines.push_back("");
  for (const ProficiencyRow& row : ProficiencyRows(c)) {
    lines.push_back(Divided("  " + row.weapon, " " + row.nonweapon));
  }
  lines.push_back("");
  // One line serves both columns. With 1 weapon slot and no other slot left, the right half holds
  // only its two blanks after the divider.
  if (HasSlotsLeft(c)) {
    lines.push_back(Divided("  " + SlotsLeftText(c.weaponSlotsLeft),
                            "  " + SlotsLeftText(c.nonweaponSlotsLeft)));
  }
}

void ThievingSkills(const Character& c, Lines& lines) {
  lines.insert(lines.end(), {"Thieving Skills : ", ""});
  // Label and skill share the index here too. Once the section is written, skills of 0 are listed
  // as well.
  for (std::size_t i = 0; i < std::size(kThievingSkillLabels); ++i) {
    lines.push_back(std::string(kThievingSkillLabels[i]) + InPlaces(c.thievingSkills[i], 3));
  }
}

std::string SpellLine(const spells::SpellEntry& spell) {
  const std::string start =
      PaddedTo(spell.name, kSpellNameEnd) + "  " + InPlaces(spell.level, 3) + "     ";
  return PaddedTo(start + spell.sourceText, kSourceEnd) + InPlaces(spell.page, 3);
}

void SpellList(const Character& c, bool afterSkills, Lines& lines) {
  // The thieving skills end on a line of text, so the list brings its own blank line after them.
  // After the proficiencies none is added, even when the slots line comes last.
  if (afterSkills) lines.push_back("");
  lines.insert(lines.end(), {kSpellHeading, ""});
  for (const spells::SpellEntry& spell : c.spells) lines.push_back(SpellLine(spell));
}

}  // namespace

Lines ShortSheetLines(const Character& c) {
  Lines lines;
  Header(c, lines);
  Attributes(c, lines);
  SpellCounts(c, lines);
  Proficiencies(c, lines);
  // Kept in a variable because it decides both whether the skills are written and whether the
  // spell list needs a blank line before it.
  const bool skills = HasThievingSkills(c);
  if (skills) ThievingSkills(c, lines);
  if (!c.spells.empty()) SpellList(c, skills, lines);
  // The last line is this single code, and it is written even when all optional sections are
  // missing.
  lines.push_back(std::string(1, codes::kLastLine));
  return lines;
}

}  // namespace sheet
