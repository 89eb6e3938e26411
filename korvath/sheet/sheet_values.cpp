/*
 * Turns a character into the derived numbers, yes-or-no answers and ready-made texts that the
 * sheets and the summary screen put on their lines. The functions read the character and change
 * nothing, so they can be called in any order and keep no state between calls. A caller first asks
 * a Has function whether a section applies, then fetches its text, because the text functions for
 * spells and psionics write zeros just as readily as real counts.
 */
#include "korvath/sheet/sheet_values.h"

#include <algorithm>
#include <array>
#include <span>

#include "korvath/sheet/sheet_fields.h"

namespace sheet {
namespace {

using character::Character;

// The character's array can hold counts for further levels, which the text then leaves out. It
// must hold at least this many, since first() needs them to be there.
constexpr int kPriestLevelsPrinted = 7;

// The multiplier of one class at its current level; levels outside the table have none.
int BackstabAtLevel(const classes::ClassEntry& entry) {
  // Level 1 reads index 0, so level 0 and levels past the table have to be turned away before the
  // index is formed.
  if (entry.level < 1 || entry.level > classes::kLevels) return 0;
  return entry.backstabByLevel[entry.level - 1];
}

// The percentile as two digits, 100 written as "00".
std::string TwoDigitPercentile(int percentile) {
  // 100 leaves a remainder of 0 and so gives two zeros, while 7 gives 0 and 7, written "07". The
  // value must not be negative, or the characters would fall below '0'.
  const int shown = percentile % 100;
  return std::string(1, static_cast<char>('0' + shown / 10)) + static_cast<char>('0' + shown % 10);
}

std::string WeaponEntryText(const proficiencies::WeaponProficiency& weapon) {
  std::string text = Plain(weapon.slotsSpent) + " " + weapon.name;
  // Slots beyond the cost mark specialisation: 2 slots spent at a cost of 1 add "(sp)", while 1
  // slot at a cost of 1 adds nothing.
  if (weapon.slotsSpent > weapon.cost) text += "(sp)";
  return text;
}

std::string NonweaponEntryText(const proficiencies::NonweaponProficiency& proficiency) {
  return Plain(proficiency.slotsSpent) + " " + proficiency.name + " " + proficiency.checkText;
}

// All three conditions must hold. A percentile of 0 means none was rolled, and one stored for a
// character without a warrior class stays off the sheet.
bool ShowsExceptionalStrength(const Character& character) {
  const attributes::AttributeValue& strength = character.attributes[attributes::kStrength];
  return strength.score == 18 && strength.exceptionalStrength != 0 &&
         character::HasClassOfGroup(character.classes, classes::kWarrior);
}

}  // namespace

int WrittenThac0(const Character& character) {
  // A bonus lowers the written number and a penalty raises it: 20 with +1 becomes 19, with -1 it
  // becomes 21.
  return character.thac0 - character.abilityModifiers.hitProbability;
}

int BackstabMultiplier(const Character& character) {
  // Starting from 0 lets a character with no classes, or with none that backstab, come out as 0,
  // on which the short sheet drops the line.
  int highest = 0;
  for (const classes::ClassEntry& entry : character.classes) {
    highest = std::max(highest, BackstabAtLevel(entry));
  }
  return highest;
}

bool HasWizardSpells(const Character& character) {
  // Only the count for spell level 1 decides, so counts of 0, 3 and then zeros still answer false.
  return character.wizardSpellsPerLevel[0] != 0;
}

bool HasPriestSpells(const Character& character) {
  return character.priestSpellsPerLevel[0] != 0;
}

bool HasPsionics(const Character& character) {
  return character.psionicPowers[0] != 0;
}

bool HasThievingSkills(const Character& character) {
  // A negative skill counts as well as a positive one, so the answer is false only when every
  // skill is 0.
  return std::any_of(character.thievingSkills.begin(), character.thievingSkills.end(),
                     [](std::int16_t skill) { return skill != 0; });
}

std::string ClassListText(const Character& character) {
  std::string text;
  for (const classes::ClassEntry& entry : character.classes) {
    if (!text.empty()) text += ",";
    text += entry.name + "(" + Plain(entry.level) + ")";
  }
  return text;
}

std::string StrengthText(const Character& character) {
  const attributes::AttributeValue& strength = character.attributes[attributes::kStrength];
  std::string text = InPlaces(strength.score, 2);
  if (ShowsExceptionalStrength(character)) {
    text += " (" + TwoDigitPercentile(strength.exceptionalStrength) + ")";
  }
  return text;
}

std::string ScoreText(const Character& character, std::size_t attribute) {
  if (attribute == attributes::kStrength) return StrengthText(character);
  return InPlaces(character.attributes[attribute].score, 2);
}

std::vector<std::string> NotesLines(const Character& character) {
  std::vector<std::string> lines;
  // The race may be absent, and the lines then begin with the first class. The assignment copies,
  // so adding the class lines leaves the race's own description as it was.
  if (character.race) lines = character.race->description;
  for (const classes::ClassEntry& entry : character.classes) {
    lines.insert(lines.end(), entry.description.begin(), entry.description.end());
  }
  return lines;
}

std::string RaceName(const Character& character) {
  return character.race ? character.race->name : std::string();
}

std::string SpellLevelsText() {
  constexpr std::array<std::uint8_t, 9> kLevels{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The levels pass through the same function as the counts, so the dividers of the rows stand
  // under each other while the counts have one digit.
  return Separated(kLevels);
}

std::string WizardCountsText(const Character& character) {
  return Separated(character.wizardSpellsPerLevel);
}

std::string PriestCountsText(const Character& character) {
  return Separated(std::span(character.priestSpellsPerLevel).first(kPriestLevelsPrinted));
}

std::vector<ProficiencyRow> ProficiencyRows(const Character& character) {
  const std::size_t count =
      std::max(character.weaponProficiencies.size(), character.nonweaponProficiencies.size());
  // All rows exist with empty texts before either loop runs, so each loop fills only its own
  // column. Three weapons beside two non-weapon entries leave rows[2].nonweapon empty.
  std::vector<ProficiencyRow> rows(count);
  for (std::size_t i = 0; i < character.weaponProficiencies.size(); ++i) {
    rows[i].weapon = WeaponEntryText(character.weaponProficiencies[i]);
  }
  for (std::size_t i = 0; i < character.nonweaponProficiencies.size(); ++i) {
    rows[i].nonweapon = NonweaponEntryText(character.nonweaponProficiencies[i]);
  }
  return rows;
}

std::string SlotsLeftText(int slotsLeft) {
  return slotsLeft > 0 ? "Slots left : " + Plain(slotsLeft) : std::string();
}

bool HasSlotsLeft(const Character& character) {
  return character.weaponSlotsLeft > 0 || character.nonweaponSlotsLeft > 0;
}

std::string PsionicPowersText(const Character& character) {
  // The position in the array gives the meaning: 1, 0, 12, 1 are one discipline, no sciences,
  // twelve devotions and one defense mode.
  const std::array<std::uint8_t, 4>& powers = character.psionicPowers;
  return "Disciplines : " + InPlaces(powers[0], 2) + " Sciences : " + InPlaces(powers[1], 2) +
         " Devotions : " + InPlaces(powers[2], 2) + " Defense Modes : " + InPlaces(powers[3], 2);
}

}  // namespace sheet
