/*
 * Rebuilds a character's wizard and priest spell counts from zero. Class rows are merged by
 * maximum first, then a priest's Wisdom bonuses are added on top, and the Intelligence limit cuts
 * the wizard list last. The bonuses must follow the merge, or a class row could swallow them.
 */
#include "korvath/derivation/spells_per_level.h"

#include <algorithm>
#include <iterator>

#include "korvath/derivation/level_row.h"
#include "korvath/derivation/score_rows.h"

namespace derivation {
namespace {

// One bonus of the priest table: one more spell of `spellLevel` from that Wisdom on, once the
// priest's level lets him cast that spell level.
struct PriestBonus {
  int wisdom, priestLevel, spellLevel;
};

// Rows add up instead of replacing each other: Wisdom 15 at priest level 3 meets the rows for 13,
// 14 and 15, giving two 1st-level spells and one 2nd-level spell.
constexpr PriestBonus kPriestBonus[] = {
    {13, 0, 1}, {14, 0, 1},  {15, 3, 2}, {16, 3, 2},  {17, 5, 3},  {18, 7, 4},  {19, 0, 1},
    {19, 5, 3}, {20, 3, 2},  {20, 7, 4}, {21, 5, 3},  {21, 9, 5},  {22, 7, 4},  {22, 9, 5},
    {23, 0, 1}, {23, 11, 6}, {24, 9, 5}, {24, 11, 6}, {25, 11, 6}, {25, 14, 7},
};
static_assert(std::size(kPriestBonus) == 20);

struct WizardLimit {
  int lowest, highest, highestSpellLevel;
};

constexpr WizardLimit kWizardLimits[] = {
    {1, 8, 0}, {9, 9, 4}, {10, 11, 5}, {12, 13, 6}, {14, 15, 7}, {16, 17, 8},
};
static_assert(std::size(kWizardLimits) == 6);

template <std::size_t N>
void TakeHigher(SpellCounts& counts, const std::array<std::uint8_t, N>& row) {
  // Counts past N stay untouched, so a row may be shorter than the nine counts but never longer.
  for (std::size_t k = 0; k < N; ++k) counts[k] = std::max(counts[k], row[k]);
}

int HighestPriestLevel(const std::vector<classes::ClassEntry>& classes) {
  int level = 0;
  for (const classes::ClassEntry& entry : classes) {
    if (entry.group == classes::kPriest) level = std::max<int>(level, entry.level);
  }
  return level;
}

}  // namespace

void AddPriestBonusSpells(SpellCounts& priestSpells, int wisdom, int priestLevel) {
  for (const PriestBonus& bonus : kPriestBonus) {
    if (wisdom >= bonus.wisdom && priestLevel >= bonus.priestLevel) {
      ++priestSpells[bonus.spellLevel - 1];
    }
  }
  // Index 6 is the 7th spell level. Clearing also removes what the class tables gave, not just
  // bonuses.
  if (wisdom < 18) priestSpells[6] = 0;
  if (wisdom < 17) priestSpells[5] = 0;
}

int HighestWizardSpellLevel(int intelligence) {
  const WizardLimit* row = FindScoreRow(kWizardLimits, intelligence);
  // Scores outside the rows, such as 18 or 0, get all nine levels.
  return row ? row->highestSpellLevel : 9;
}

void SetSpellsPerLevel(character::Character& character) {
  character.wizardSpellsPerLevel.fill(0);
  character.priestSpellsPerLevel.fill(0);
  for (const classes::ClassEntry& entry : character.classes) {
    if (const auto* row = RowAtLevel(entry.wizardSpellsByLevel, entry.level)) {
      TakeHigher(character.wizardSpellsPerLevel, *row);
    }
    if (const auto* row = RowAtLevel(entry.priestSpellsByLevel, entry.level)) {
      TakeHigher(character.priestSpellsPerLevel, *row);
    }
  }
  const auto& scores = character.attributes;
  if (character::HasClassOfGroup(character.classes, classes::kPriest)) {
    AddPriestBonusSpells(character.priestSpellsPerLevel, scores[attributes::kWisdom].score,
                         HighestPriestLevel(character.classes));
  }
  const int highest = HighestWizardSpellLevel(scores[attributes::kIntelligence].score);
  // The limit doubles as the first index to clear: 4 keeps indexes 0 to 3, 0 clears everything and
  // 9 nothing.
  std::fill(character.wizardSpellsPerLevel.begin() + highest, character.wizardSpellsPerLevel.end(),
            0);
}

}  // namespace derivation
