/*
 * Turns the six attribute scores into ability modifiers: each lookup finds the row whose range
 * holds the score, copies its columns, and where needed adjusts them for class group or race. All
 * six write into one shared AbilityModifiers, but each into fields of its own, so none depends on
 * another having run. Only the Strength lookup draws random numbers and may change the character's
 * scores. The tables are checked at compile time for gaps and overlaps, so a search comes back
 * empty only for a key outside the table's whole range.
 */
#include "korvath/scores/ability_tables.h"

#include <array>
#include <cstdint>
#include <limits>

namespace attributes {
namespace {

using Value = std::int16_t;
constexpr Value kHighest = std::numeric_limits<Value>::max();

// Whether the rows follow each other without gap or overlap from `first` to `last`.
template <typename Row, std::size_t N>
constexpr bool Covers(const std::array<Row, N>& table, int first, int last) {
  // Held as int because the last exceptional row ends at the largest Value, and one more than that
  // would not fit the 16 bits.
  int next = first;
  for (const Row& row : table) {
    // After row {3, 3} the next row must start at 4: a start at 5 would leave 4 without a row, a
    // start at 3 would claim 3 twice.
    if (row.from != next || row.to < row.from) return false;
    next = row.to + 1;
  }
  return next == last + 1;
}

// Rows are filled by position, so the order of these members is the column order of both Strength
// tables. Swapping two members still compiles and silently swaps their meaning.
struct StrengthRow {
  Value from, to;  // scores, or percentiles in the exceptional table
  Value hitProbability, damageAdjustment, weightAllowance, maximumPress, openDoors, openLockedDoors,
      bendBars;
};

// Read across, the row for 16 gives hit probability 0, damage 1, weight 70, press 195, open doors
// 9, locked doors 0 and bend bars 10.
constexpr auto kStrengthRows = std::to_array<StrengthRow>({
    {1, 1, -5, -4, 1, 3, 1, 0, 0},           {2, 2, -3, -2, 1, 5, 1, 0, 0},
    {3, 3, -3, -1, 5, 10, 2, 0, 0},          {4, 5, -2, -1, 10, 25, 3, 0, 0},
    {6, 7, -1, 0, 20, 55, 4, 0, 0},          {8, 9, 0, 0, 35, 90, 5, 0, 1},
    {10, 11, 0, 0, 40, 115, 6, 0, 2},        {12, 13, 0, 0, 45, 140, 7, 0, 4},
    {14, 15, 0, 0, 55, 170, 8, 0, 7},        {16, 16, 0, 1, 70, 195, 9, 0, 10},
    {17, 17, 1, 1, 85, 220, 10, 0, 13},      {18, 18, 1, 2, 110, 255, 11, 0, 16},
    {19, 19, 3, 7, 485, 640, 16, 8, 50},     {20, 20, 3, 8, 535, 700, 17, 10, 60},
    {21, 21, 4, 9, 635, 810, 17, 12, 70},    {22, 22, 4, 10, 785, 970, 18, 14, 80},
    {23, 23, 5, 11, 935, 1130, 18, 16, 90},  {24, 24, 6, 12, 1235, 1440, 19, 17, 95},
    {25, 25, 7, 14, 1535, 1750, 19, 18, 99},
});
// The row count catches what Covers cannot: a row dropped or added while its neighbours were
// stretched to keep the ranges joined.
static_assert(kStrengthRows.size() == 19 && Covers(kStrengthRows, 1, 25));

// Strength 18 of a Warrior, by percentile; a stored percentile above 100 counts as 100.
constexpr auto kExceptionalStrengthRows = std::to_array<StrengthRow>({
    {1, 50, 1, 3, 135, 280, 12, 0, 20},
    {51, 75, 2, 3, 160, 305, 13, 0, 25},
    {76, 90, 2, 4, 185, 330, 14, 0, 30},
    {91, 99, 2, 5, 235, 380, 15, 3, 35},
    {100, kHighest, 3, 6, 335, 480, 16, 6, 40},
});
// Coverage starts at 1, not 0, because percentile 0 means there is none and is sent to the
// ordinary table.
static_assert(kExceptionalStrengthRows.size() == 5 &&
              Covers(kExceptionalStrengthRows, 1, kHighest));

// The columns run in opposite directions: reaction and missile adjustments rise with the score
// from -6 to 5, while the defensive one falls from 5 to -6.
struct DexterityRow {
  Value from, to;
  Value reactionAdjustment, missileAdjustment, defensiveAdjustment;
};

constexpr auto kDexterityRows = std::to_array<DexterityRow>({
    {1, 1, -6, -6, 5},
    {2, 2, -4, -4, 5},
    {3, 3, -3, -3, 4},
    {4, 4, -2, -2, 3},
    {5, 5, -1, -1, 2},
    {6, 6, 0, 0, 1},
    {7, 14, 0, 0, 0},
    {15, 15, 0, 0, -1},
    {16, 16, 1, 1, -2},
    {17, 17, 2, 2, -3},
    {18, 18, 2, 2, -4},
    {19, 20, 3, 3, -4},
    {21, 23, 4, 4, -5},
    {24, 25, 5, 5, -6},
});
static_assert(kDexterityRows.size() == 14 && Covers(kDexterityRows, 1, 25));

// There are two hit point columns because Warriors gain more: they agree up to score 16, then part
// at 17 with 2 against 3, and reach 2 against 7 at 24.
struct ConstitutionRow {
  Value from, to;
  Value hitPointAdjustment, warriorHitPointAdjustment, minimumHitDieRoll, systemShock,
      resurrectionSurvival, poisonSave, regeneration;
};

// The last column is not a rising scale: it is 0 up to score 19, then jumps to 6 at 20 and counts
// down to 1 at 25.
constexpr auto kConstitutionRows = std::to_array<ConstitutionRow>({
    {1, 1, -3, -3, 1, 25, 30, -2, 0},  {2, 2, -2, -2, 1, 30, 35, -1, 0},
    {3, 3, -2, -2, 1, 35, 40, 0, 0},   {4, 4, -1, -1, 1, 40, 45, 0, 0},
    {5, 5, -1, -1, 1, 45, 50, 0, 0},   {6, 6, -1, -1, 1, 50, 55, 0, 0},
    {7, 7, 0, 0, 1, 55, 60, 0, 0},     {8, 8, 0, 0, 1, 60, 65, 0, 0},
    {9, 9, 0, 0, 1, 65, 70, 0, 0},     {10, 10, 0, 0, 1, 70, 75, 0, 0},
    {11, 11, 0, 0, 1, 75, 80, 0, 0},   {12, 12, 0, 0, 1, 80, 85, 0, 0},
    {13, 13, 0, 0, 1, 85, 90, 0, 0},   {14, 14, 0, 0, 1, 88, 92, 0, 0},
    {15, 15, 1, 1, 1, 90, 94, 0, 0},   {16, 16, 2, 2, 1, 95, 96, 0, 0},
    {17, 17, 2, 3, 1, 97, 98, 0, 0},   {18, 18, 2, 4, 1, 99, 100, 0, 0},
    {19, 19, 2, 5, 1, 99, 100, 1, 0},  {20, 20, 2, 5, 2, 99, 100, 1, 6},
    {21, 21, 2, 6, 3, 99, 100, 2, 5},  {22, 22, 2, 6, 3, 99, 100, 2, 4},
    {23, 23, 2, 6, 4, 99, 100, 3, 3},  {24, 24, 2, 7, 4, 99, 100, 3, 2},
    {25, 25, 2, 7, 4, 100, 100, 4, 1},
});
static_assert(kConstitutionRows.size() == 25 && Covers(kConstitutionRows, 1, 25));

// Row shape for tables with a single result, the only shape ValueOr accepts.
struct ScoreValue {
  Value from, to;
  Value value;
};

// A Dwarf's poison save bonus; scores no row names (18 and above, below 1) give 5.
constexpr auto kDwarfPoisonBonus = std::to_array<ScoreValue>({
    {1, 3, 0},
    {4, 6, 1},
    {7, 10, 2},
    {11, 13, 3},
    {14, 17, 4},
});
static_assert(kDwarfPoisonBonus.size() == 5 && Covers(kDwarfPoisonBonus, 1, 17));
constexpr Value kDwarfPoisonBonusOtherwise = 5;

// The two middle spell columns, learnSpell and maxSpellsPerLevel, reach only a Wizard;
// LookUpIntelligence sets them to 0 for everyone else.
struct IntelligenceRow {
  Value from, to;
  Value languages, learnSpell, maxSpellsPerLevel, spellImmunity;
};

constexpr auto kIntelligenceRows = std::to_array<IntelligenceRow>({
    {1, 1, 0, 0, 0, 0},       {2, 8, 1, 0, 0, 0},      {9, 9, 2, 35, 6, 0},
    {10, 10, 2, 40, 7, 0},    {11, 11, 2, 45, 7, 0},   {12, 12, 3, 50, 7, 0},
    {13, 13, 3, 55, 9, 0},    {14, 14, 4, 60, 9, 0},   {15, 15, 4, 65, 11, 0},
    {16, 16, 5, 70, 11, 0},   {17, 17, 6, 75, 14, 0},  {18, 18, 7, 85, 18, 0},
    {19, 19, 8, 95, 99, 1},   {20, 20, 9, 96, 99, 2},  {21, 21, 10, 97, 99, 3},
    {22, 22, 11, 98, 99, 4},  {23, 23, 12, 99, 99, 5}, {24, 24, 15, 100, 99, 6},
    {25, 25, 20, 100, 99, 7},
});
static_assert(kIntelligenceRows.size() == 19 && Covers(kIntelligenceRows, 1, 25));

constexpr auto kMagicalDefenceAdjustment = std::to_array<ScoreValue>({
    {1, 1, -6},
    {2, 2, -4},
    {3, 3, -3},
    {4, 4, -2},
    {5, 7, -1},
    {8, 14, 0},
    {15, 15, 1},
    {16, 16, 2},
    {17, 17, 3},
    {18, 25, 4},
});
// Unlike the two other single-value tables, this one spans every score from 1 to 25, so its
// fallback matters only for scores outside that range.
static_assert(kMagicalDefenceAdjustment.size() == 10 && Covers(kMagicalDefenceAdjustment, 1, 25));

// A Priest's spell failure; scores no row names give 0.
constexpr auto kPriestSpellFailure = std::to_array<ScoreValue>({
    {1, 1, 80},
    {2, 2, 60},
    {3, 3, 50},
    {4, 4, 45},
    {5, 5, 40},
    {6, 6, 35},
    {7, 7, 30},
    {8, 8, 25},
    {9, 9, 20},
    {10, 10, 15},
    {11, 11, 10},
    {12, 12, 5},
});
static_assert(kPriestSpellFailure.size() == 12 && Covers(kPriestSpellFailure, 1, 12));
// Used for a character without a class of the Priest group, whatever the Wisdom score.
constexpr Value kNoPriestSpellFailure = 100;

// Only maxHenchmen starts at 0 and never goes negative; the other two columns pass from penalties
// through 0 to bonuses as the score rises.
struct CharismaRow {
  Value from, to;
  Value maxHenchmen, loyaltyBase, charismaReactionAdjustment;
};

constexpr auto kCharismaRows = std::to_array<CharismaRow>({
    {1, 1, 0, -8, -7},    {2, 2, 1, -7, -6},    {3, 3, 1, -6, -5},    {4, 4, 1, -5, -4},
    {5, 5, 2, -4, -3},    {6, 6, 2, -3, -2},    {7, 7, 3, -2, -1},    {8, 8, 3, -1, 0},
    {9, 11, 4, 0, 0},     {12, 12, 5, 0, 0},    {13, 13, 5, 0, 1},    {14, 14, 6, 1, 2},
    {15, 15, 7, 3, 3},    {16, 16, 8, 4, 5},    {17, 17, 10, 6, 6},   {18, 18, 15, 8, 7},
    {19, 19, 20, 10, 8},  {20, 20, 25, 12, 9},  {21, 21, 30, 14, 10}, {22, 22, 35, 16, 11},
    {23, 23, 40, 18, 12}, {24, 24, 45, 20, 13}, {25, 25, 50, 20, 14},
});
static_assert(kCharismaRows.size() == 23 && Covers(kCharismaRows, 1, 25));

// The row whose range holds the key, or none.
template <typename Row, std::size_t N>
const Row* FindRow(const std::array<Row, N>& table, int key) {
  // Both ends of a range belong to it, so key 5 finds {4, 5}. The pointer leads into a table that
  // lives as long as the program, so callers may keep it after the return.
  for (const Row& row : table) {
    if (row.from <= key && key <= row.to) return &row;
  }
  return nullptr;
}

// A row whose value is 0 still counts as found: with the Dwarf's table, key 2 gives 0 from its
// row, while key 18 gives the fallback 5.
template <std::size_t N>
Value ValueOr(const std::array<ScoreValue, N>& table, int key, Value otherwise) {
  const ScoreValue* row = FindRow(table, key);
  return row != nullptr ? row->value : otherwise;
}

bool Has(const std::vector<classes::ClassEntry>& classes, const char* group) {
  return character::HasClassOfGroup(classes, group);
}

// The percentile the Strength lookup uses: rolled once and kept for a Warrior of a race
// that allows it, with a Strength of exactly 18; 0 otherwise.
Value StrengthPercentile(AttributeValue& strength, const std::vector<classes::ClassEntry>& classes,
                         const std::optional<races::RaceEntry>& race,
                         random_source::RandomSource& random) {
  const bool applies = strength.score == 18 && Has(classes, classes::kWarrior) &&
                       race.has_value() && race->allowsExceptionalStrength;
  // A percentile stored earlier is ignored here but not erased, so it counts again once the
  // conditions hold again.
  if (!applies) return 0;
  // Zero marks a percentile not rolled yet. The + 1 keeps a rolled 0 from being stored as that
  // mark, which would cause another roll at the next lookup.
  if (strength.exceptionalStrength == 0) {
    strength.exceptionalStrength = static_cast<Value>(random.Below(100) + 1);
  }
  return strength.exceptionalStrength;
}

// A percentile replaces the score as the key: 18 with percentile 60 uses row 51 to 75 and gets hit
// 2 and damage 3, where a plain 18 gets 1 and 2.
const StrengthRow* FindStrengthRow(int score, Value percentile) {
  if (percentile > 0) return FindRow(kExceptionalStrengthRows, percentile);
  return FindRow(kStrengthRows, score);
}

}  // namespace

// Takes the Strength value by non-const reference because the first lookup for an exceptional
// Strength stores the rolled percentile in it.
void LookUpStrength(AttributeValue& strength, const std::vector<classes::ClassEntry>& classes,
                    const std::optional<races::RaceEntry>& race, AbilityModifiers& modifiers,
                    random_source::RandomSource& random) {
  const Value percentile = StrengthPercentile(strength, classes, race, random);
  // Reset before the search, so a score outside 1 to 25 leaves 0 here, while the other Strength
  // modifiers keep what they held.
  modifiers.openLockedDoors = 0;
  const StrengthRow* row = FindStrengthRow(strength.score, percentile);
  if (row == nullptr) return;
  modifiers.hitProbability = row->hitProbability;
  modifiers.damageAdjustment = row->damageAdjustment;
  modifiers.weightAllowance = row->weightAllowance;
  modifiers.maximumPress = row->maximumPress;
  modifiers.openDoors = row->openDoors;
  modifiers.openLockedDoors = row->openLockedDoors;
  modifiers.bendBars = row->bendBars;
}

// For a score outside 1 to 25 all three modifiers stay as they were.
void LookUpDexterity(const AttributeValue& dexterity, AbilityModifiers& modifiers) {
  const DexterityRow* row = FindRow(kDexterityRows, dexterity.score);
  if (row == nullptr) return;
  modifiers.reactionAdjustment = row->reactionAdjustment;
  modifiers.missileAdjustment = row->missileAdjustment;
  modifiers.defensiveAdjustment = row->defensiveAdjustment;
}

void LookUpConstitution(const AttributeValue& constitution,
                        const std::vector<classes::ClassEntry>& classes,
                        const std::optional<races::RaceEntry>& race, AbilityModifiers& modifiers) {
  // These defaults stand when no row holds the score; a found row overwrites all six. The reset of
  // poisonSave also keeps the Dwarf's bonus below from piling up over repeated calls.
  modifiers.hitPointAdjustment = 0;
  modifiers.minimumHitDieRoll = 1;
  modifiers.systemShock = 99;
  modifiers.resurrectionSurvival = 100;
  modifiers.poisonSave = 0;
  modifiers.regeneration = 0;
  if (const ConstitutionRow* row = FindRow(kConstitutionRows, constitution.score)) {
    // One class of the Warrior group is enough: at 18 such a character gets 4, others 2.
    modifiers.hitPointAdjustment =
        Has(classes, classes::kWarrior) ? row->warriorHitPointAdjustment : row->hitPointAdjustment;
    modifiers.minimumHitDieRoll = row->minimumHitDieRoll;
    modifiers.systemShock = row->systemShock;
    modifiers.resurrectionSurvival = row->resurrectionSurvival;
    modifiers.poisonSave = row->poisonSave;
    modifiers.regeneration = row->regeneration;
  }
  // Has to follow the row lookup, because it adds to the row's value: a Dwarf with Constitution 19
  // gets 1 + 5 = 6, one with 2 gets -1 + 0 = -1. The race is recognised by its exact name.
  if (race.has_value() && race->name == "Dwarf") {
    modifiers.poisonSave =
        static_cast<Value>(modifiers.poisonSave + ValueOr(kDwarfPoisonBonus, constitution.score,
                                                          kDwarfPoisonBonusOtherwise));
  }
}

void LookUpIntelligence(const AttributeValue& intelligence,
                        const std::vector<classes::ClassEntry>& classes,
                        AbilityModifiers& modifiers) {
  modifiers.spellImmunity = 0;
  if (const IntelligenceRow* row = FindRow(kIntelligenceRows, intelligence.score)) {
    modifiers.languages = row->languages;
    modifiers.learnSpell = row->learnSpell;
    modifiers.maxSpellsPerLevel = row->maxSpellsPerLevel;
    modifiers.spellImmunity = row->spellImmunity;
  }
  // Must come after the row is copied, or the row would overwrite the zeros. Languages and spell
  // immunity stay as the row gave them for every class.
  if (!Has(classes, classes::kWizard)) {
    modifiers.learnSpell = 0;
    modifiers.maxSpellsPerLevel = 0;
  }
}

// Both modifiers are assigned on every path, so nothing survives from an earlier lookup. A Priest
// with Wisdom 9 gets spell failure 20 and one with 13 gets 0; a character without a Priest class
// gets 100.
void LookUpWisdom(const AttributeValue& wisdom, const std::vector<classes::ClassEntry>& classes,
                  AbilityModifiers& modifiers) {
  modifiers.magicalDefenceAdjustment = ValueOr(kMagicalDefenceAdjustment, wisdom.score, 0);
  modifiers.spellFailure = Has(classes, classes::kPriest)
                               ? ValueOr(kPriestSpellFailure, wisdom.score, 0)
                               : kNoPriestSpellFailure;
}

// Outside 1 to 25 loyalty and reaction drop to 0, while maxHenchmen keeps its former value.
void LookUpCharisma(const AttributeValue& charisma, AbilityModifiers& modifiers) {
  modifiers.loyaltyBase = 0;
  modifiers.charismaReactionAdjustment = 0;
  const CharismaRow* row = FindRow(kCharismaRows, charisma.score);
  if (row == nullptr) return;
  modifiers.maxHenchmen = row->maxHenchmen;
  modifiers.loyaltyBase = row->loyaltyBase;
  modifiers.charismaReactionAdjustment = row->charismaReactionAdjustment;
}

// Works on references into the character, so the percentile rolled for Strength is kept there.
// Deriving again after a change of score, class or race therefore reuses that percentile instead
// of rolling a new one.
void DeriveAbilityModifiers(character::Character& character, random_source::RandomSource& random) {
  Attributes& scores = character.attributes;
  AbilityModifiers& modifiers = character.abilityModifiers;
  LookUpStrength(scores[kStrength], character.classes, character.race, modifiers, random);
  LookUpDexterity(scores[kDexterity], modifiers);
  LookUpConstitution(scores[kConstitution], character.classes, character.race, modifiers);
  LookUpIntelligence(scores[kIntelligence], character.classes, modifiers);
  LookUpWisdom(scores[kWisdom], character.classes, modifiers);
  LookUpCharisma(scores[kCharisma], modifiers);
}

}  // namespace attributes
