/*
 * Turns a character's ability modifiers into labelled texts, one list for each attribute. The
 * small helpers handle the values that are not written as bare numbers: words for zero, dashes for
 * what does not apply, and endings that depend on the number. The padding is part of each text, so
 * a caller can print it as it stands.
 */
#include "korvath/sheet/ability_grants.h"

#include "korvath/sheet/sheet_fields.h"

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
  // The caller passes the finished text, percent sign included, so a character outside the group
  // gets a bare dash and not a dash with a percent sign.
  return character::HasClassOfGroup(character.classes, group) ? value : " -";
}

// Levels 1 to 3 have endings of their own and index the table as level - 1; from 4 on the ending
// is th, as in 4th-lvl.
std::string SpellImmunityText(int level) {
  if (level <= 0) return " -";
  static constexpr const char* kFirstLevels[] = {"1st-lvl", "2nd-lvl", "3rd-lvl"};
  if (level <= 3) return kFirstLevels[level - 1];
  return Plain(level) + "th-lvl";
}

// 9 with a locked value of 3 gives 9(3); with 0 it gives 9.
std::string OpenDoorsText(const AbilityModifiers& modifiers) {
  std::string text = Plain(modifiers.openDoors);
  if (modifiers.openLockedDoors > 0) text += "(" + Plain(modifiers.openLockedDoors) + ")";
  return text;
}

// 6 gives 1/6 turns, 1 gives 1/1 turn and 0 gives Nil.
std::string RegenerationText(int turns) {
  if (turns <= 0) return "Nil";
  return "1/" + Plain(turns) + (turns == 1 ? " turn" : " turns");
}

}  // namespace

AttributeGrants AbilityGrants(const Character& c) {
  const AbilityModifiers& m = c.abilityModifiers;
  AttributeGrants grants;
  // Labels must be string literals, here and below: Grant holds only a view, which would dangle on
  // a string built at run time.
  grants[attributes::kStrength] = {
      {"Hit Prob.", SignedOr(m.hitProbability, "Normal")},
      {"Damage Adj.", SignedOr(m.damageAdjustment, "None")},
      {"Weight Allow.", InPlaces(m.weightAllowance, 4)},
      {"Max. Press", InPlaces(m.maximumPress, 4)},
      {"Open Doors", OpenDoorsText(m)},
      {"Bend Bars", Plain(m.bendBars) + "%"},
  };
  grants[attributes::kDexterity] = {
      {"Reaction Adj.", Signed(m.reactionAdjustment)},
      {"Missile Adj.", InPlaces(m.missileAdjustment, 2)},
      {"Defensive Adj.", Signed(m.defensiveAdjustment)},
  };
  grants[attributes::kConstitution] = {
      {"Hit Point Adj.", Signed(m.hitPointAdjustment)},
      {"System Shock", InPlaces(m.systemShock, 2) + "%"},
      {"Resurrect. Surv.", Plain(m.resurrectionSurvival) + "%"},
      {"Poison Save", Signed(m.poisonSave)},
      {"Regeneration", RegenerationText(m.regeneration)},
  };
  grants[attributes::kIntelligence] = {
      {"# of Languages", InPlaces(m.languages, 2)},
      {"Learn Spell", ForGroup(c, classes::kWizard, Plain(m.learnSpell) + "%")},
      {"Max. Spell #", ForGroup(c, classes::kWizard, Plain(m.maxSpellsPerLevel))},
      {"Spell Immunity", SpellImmunityText(m.spellImmunity)},
  };
  grants[attributes::kWisdom] = {
      {"Mag. Def. Adj.", Signed(m.magicalDefenceAdjustment)},
      {"Spell Failure", ForGroup(c, classes::kPriest, Plain(m.spellFailure) + "%")},
  };
  grants[attributes::kCharisma] = {
      {"Max. # Henchmen", InPlaces(m.maxHenchmen, 2)},
      {"Loyalty Base", InPlaces(m.loyaltyBase, 2)},
      {"Reaction Adj.", Signed(m.charismaReactionAdjustment)},
  };
  return grants;
}

}  // namespace sheet
