#include "korvath/sheet/ability_block.h"

#include "korvath/sheet/sheet_box.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_values.h"

namespace sheet {
namespace {

using attributes::AbilityModifiers;
using character::Character;

// The signed form, or the word written for zero.
std::string SignedOr(int value, const char* zero) {
  return value == 0 ? zero : Signed(value);
}

// The value, or " -" when the character has no class of the group.
std::string ForGroup(const Character& character, const char* group, const std::string& value) {
  return character::HasClassOfGroup(character.classes, group) ? value : " -";
}

std::string SpellImmunityText(int level) {
  if (level <= 0) return " -";
  static constexpr const char* kFirstLevels[] = {"1st-lvl", "2nd-lvl", "3rd-lvl"};
  if (level <= 3) return kFirstLevels[level - 1];
  return Plain(level) + "th-lvl";
}

std::string OpenDoorsText(const AbilityModifiers& modifiers) {
  std::string text = Plain(modifiers.openDoors);
  if (modifiers.openLockedDoors > 0) text += "(" + Plain(modifiers.openLockedDoors) + ")";
  return text;
}

std::string RegenerationText(int turns) {
  if (turns <= 0) return "Nil";
  return "1/" + Plain(turns) + (turns == 1 ? " turn" : " turns");
}

int Score(const Character& character, attributes::Attribute attribute) {
  return character.attributes[attribute].score;
}

void StrengthAndIntelligence(const Character& character, std::vector<std::string>& lines) {
  const AbilityModifiers& m = character.abilityModifiers;
  lines.push_back(
      TwoColumn(" Strength      : " + StrengthText(character),
                "  Intelligence : " + InPlaces(Score(character, attributes::kIntelligence), 2)));
  lines.push_back(TwoColumn("  Hit Prob.        : " + SignedOr(m.hitProbability, "Normal"),
                            "  # of Languages   : " + InPlaces(m.languages, 2)));
  lines.push_back(TwoColumn(
      "  Damage Adj.      : " + SignedOr(m.damageAdjustment, "None"),
      "  Learn Spell      : " + ForGroup(character, classes::kWizard, Plain(m.learnSpell) + "%")));
  lines.push_back(TwoColumn(
      "  Weight Allow.    : " + InPlaces(m.weightAllowance, 4),
      "  Max. Spell #     : " + ForGroup(character, classes::kWizard, Plain(m.maxSpellsPerLevel))));
  lines.push_back(TwoColumn("  Max. Press       : " + InPlaces(m.maximumPress, 4),
                            "  Spell Immunity   : " + SpellImmunityText(m.spellImmunity)));
  lines.push_back(TwoColumn("  Open Doors       : " + OpenDoorsText(m), ""));
  lines.push_back(TwoColumn("  Bend Bars        : " + Plain(m.bendBars) + "%", ""));
  lines.push_back(RuleLine(Rule::kCross));
}

void DexterityAndWisdom(const Character& character, std::vector<std::string>& lines) {
  const AbilityModifiers& m = character.abilityModifiers;
  lines.push_back(
      TwoColumn("  Dexterity    : " + InPlaces(Score(character, attributes::kDexterity), 2),
                "  Wisdom       : " + InPlaces(Score(character, attributes::kWisdom), 2)));
  lines.push_back(TwoColumn("  Reaction Adj.    : " + Signed(m.reactionAdjustment),
                            "  Mag. Def. Adj.   : " + Signed(m.magicalDefenceAdjustment)));
  lines.push_back(TwoColumn("  Missile Adj.     : " + InPlaces(m.missileAdjustment, 2),
                            "  Spell Failure    : " + ForGroup(character, classes::kPriest,
                                                               Plain(m.spellFailure) + "%")));
  lines.push_back(TwoColumn("  Defensive Adj.   : " + Signed(m.defensiveAdjustment), ""));
  lines.push_back(RuleLine(Rule::kCross));
}

void ConstitutionAndCharisma(const Character& character, std::vector<std::string>& lines) {
  const AbilityModifiers& m = character.abilityModifiers;
  lines.push_back(
      TwoColumn("  Constitution : " + InPlaces(Score(character, attributes::kConstitution), 2),
                "  Charisma     : " + InPlaces(Score(character, attributes::kCharisma), 2)));
  lines.push_back(TwoColumn("  Hit Point Adj.   : " + Signed(m.hitPointAdjustment),
                            "  Max. # Henchmen  : " + InPlaces(m.maxHenchmen, 2)));
  lines.push_back(TwoColumn("  System Shock     : " + InPlaces(m.systemShock, 2) + "%",
                            "  Loyalty Base     : " + InPlaces(m.loyaltyBase, 2)));
  lines.push_back(TwoColumn("  Resurrect. Surv. : " + Plain(m.resurrectionSurvival) + "%",
                            "  Reaction Adj.    : " + Signed(m.charismaReactionAdjustment)));
  lines.push_back(TwoColumn("  Poison Save      : " + Signed(m.poisonSave), ""));
  lines.push_back(TwoColumn("  Regeneration     : " + RegenerationText(m.regeneration), ""));
  lines.push_back(RuleLine(Rule::kCross));
}

}  // namespace

std::vector<std::string> AbilityBlock(const Character& character) {
  std::vector<std::string> lines;
  StrengthAndIntelligence(character, lines);
  DexterityAndWisdom(character, lines);
  ConstitutionAndCharisma(character, lines);
  return lines;
}

}  // namespace sheet
