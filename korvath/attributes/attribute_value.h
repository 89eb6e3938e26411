/*
 * Holds plain value types with no behaviour beyond comparison: an array of scores indexed by the
 * Attribute constants, and a flat record of the modifiers derived from them. Every member starts
 * at zero and takes part in the defaulted comparison, so whole values can be compared in one
 * expression.
 */
#pragma once
// The six attribute scores and the 25 values they grant.

#include <array>
#include <cstdint>

namespace attributes {

// The enumerators are indexes into Attributes, and kShortNames lists its texts in the same order,
// so a change of order here must be made there too.
enum Attribute { kStrength, kDexterity, kConstitution, kIntelligence, kWisdom, kCharisma };
constexpr int kAttributeCount = 6;

struct AttributeValue {
  std::int16_t score = 0;
  std::int16_t minimum = 0;
  std::int16_t maximum = 0;
  // Kept apart from the score: Strength 18/71 is score 18 with 71 here.
  std::int16_t exceptionalStrength = 0;  // Strength only; 0 = not rolled; 100 prints "00"
  bool operator==(const AttributeValue&) const = default;
};

using Attributes = std::array<AttributeValue, kAttributeCount>;

// Signed, since a low score can give a penalty, such as a hit probability of -1.
struct AbilityModifiers {
  std::int16_t hitProbability = 0;
  std::int16_t damageAdjustment = 0;
  std::int16_t weightAllowance = 0;
  std::int16_t maximumPress = 0;
  std::int16_t openDoors = 0;
  std::int16_t openLockedDoors = 0;
  std::int16_t bendBars = 0;
  std::int16_t reactionAdjustment = 0;
  std::int16_t missileAdjustment = 0;
  std::int16_t defensiveAdjustment = 0;
  std::int16_t hitPointAdjustment = 0;
  std::int16_t minimumHitDieRoll = 0;
  std::int16_t systemShock = 0;
  std::int16_t resurrectionSurvival = 0;
  std::int16_t poisonSave = 0;
  std::int16_t regeneration = 0;
  std::int16_t languages = 0;
  std::int16_t learnSpell = 0;
  std::int16_t maxSpellsPerLevel = 0;
  std::int16_t spellImmunity = 0;
  std::int16_t magicalDefenceAdjustment = 0;
  std::int16_t spellFailure = 0;
  std::int16_t maxHenchmen = 0;
  std::int16_t loyaltyBase = 0;
  std::int16_t charismaReactionAdjustment = 0;
  bool operator==(const AbilityModifiers&) const = default;
};

}  // namespace attributes
