/*
 * Copies a character into one JSON object and prints it indented. CharacterJson lists the fields
 * and calls a helper for most of the nested parts; names pass through Text on the way in. Keys
 * stay in the order they are inserted, so the order of the statements is the order in the
 * document.
 */
#include "korvath/commands/shared/character_json.h"

#include <nlohmann/json.hpp>

#include "common/text/cp437.h"

namespace batch {
namespace {

// Keys in the order of the sheet.
using json = nlohmann::ordered_json;

// Indexed by the attribute's number, so the order must follow the attributes constants.
constexpr const char* kAttributeKeys[] = {"strength",     "dexterity", "constitution",
                                          "intelligence", "wisdom",    "charisma"};
// Matched by position with the character's savingThrows; the roster's headings name the same five
// in the same order.
constexpr const char* kSavingThrowKeys[] = {"paralysationPoisonDeath", "rodStaffWand",
                                            "petrificationPolymorph", "breathWeapon", "spells"};
// Matched by position with thievingSkills: a skill inserted in the middle relabels those after it
// unless both sides change.
constexpr const char* kThievingSkillKeys[] = {"pickPockets",  "openLocks",     "findRemoveTraps",
                                              "moveSilently", "hideInShadows", "detectNoise",
                                              "climbWalls",   "readLanguages"};

// The data files' texts are code page 437; JSON is UTF-8.
std::string Text(const std::string& cp437) {
  return text::Cp437ToUtf8(cp437);
}

json Attributes(const character::Character& c) {
  json attributes = json::object();
  for (int a = 0; a < attributes::kAttributeCount; ++a) {
    json value = {{"score", c.attributes[a].score}};
    // The key is there only for strength with a percentile above 0, so a reader must allow for its
    // absence: 18 with 45 gives score 18 and exceptional 45, 16 with 0 gives the score alone. A
    // percentile of 100 is written as 100, not as "00".
    if (a == attributes::kStrength && c.attributes[a].exceptionalStrength > 0) {
      value["exceptional"] = c.attributes[a].exceptionalStrength;
    }
    attributes[kAttributeKeys[a]] = value;
  }
  return attributes;
}

// The library turns a list made up wholly of key and value pairs into an object; a single entry of
// another shape would make the whole an array.
json AbilityModifiers(const attributes::AbilityModifiers& m) {
  return {{"hitProbability", m.hitProbability},
          {"damageAdjustment", m.damageAdjustment},
          {"weightAllowance", m.weightAllowance},
          {"maximumPress", m.maximumPress},
          {"openDoors", m.openDoors},
          {"openLockedDoors", m.openLockedDoors},
          {"bendBars", m.bendBars},
          {"reactionAdjustment", m.reactionAdjustment},
          {"missileAdjustment", m.missileAdjustment},
          {"defensiveAdjustment", m.defensiveAdjustment},
          {"hitPointAdjustment", m.hitPointAdjustment},
          {"minimumHitDieRoll", m.minimumHitDieRoll},
          {"systemShock", m.systemShock},
          {"resurrectionSurvival", m.resurrectionSurvival},
          {"poisonSave", m.poisonSave},
          {"regeneration", m.regeneration},
          {"languages", m.languages},
          {"learnSpell", m.learnSpell},
          {"maxSpellsPerLevel", m.maxSpellsPerLevel},
          {"spellImmunity", m.spellImmunity},
          {"magicalDefenceAdjustment", m.magicalDefenceAdjustment},
          {"spellFailure", m.spellFailure},
          {"maxHenchmen", m.maxHenchmen},
          {"loyaltyBase", m.loyaltyBase},
          {"charismaReactionAdjustment", m.charismaReactionAdjustment}};
}

json Classes(const character::Character& c) {
  // An explicit array, so that a character without entries gives [] and not null; the other list
  // helpers begin the same way.
  json classes = json::array();
  for (const classes::ClassEntry& entry : c.classes) {
    classes.push_back(
        {{"name", Text(entry.name)}, {"group", Text(entry.group)}, {"level", entry.level}});
  }
  return classes;
}

json SavingThrows(const character::Character& c) {
  // An object keyed by name, so a reader can pick one save without knowing the order.
  json saves = json::object();
  for (std::size_t s = 0; s < c.savingThrows.size(); ++s)
    saves[kSavingThrowKeys[s]] = c.savingThrows[s];
  return saves;
}

json ThievingSkills(const character::Character& c) {
  json skills = json::array();
  for (std::size_t s = 0; s < c.thievingSkills.size(); ++s) {
    // An array of skill and value objects, unlike the saves. The key table has 8 entries, so
    // thievingSkills may hold at most 8.
    skills.push_back({{"skill", kThievingSkillKeys[s]}, {"value", c.thievingSkills[s]}});
  }
  return skills;
}

json WeaponProficiencies(const character::Character& c) {
  json list = json::array();
  for (const proficiencies::WeaponProficiency& p : c.weaponProficiencies) {
    // Whether a weapon is specialised is derived here, not copied: 2 slots spent at a cost of 1
    // gives true, 1 at a cost of 1 gives false.
    list.push_back({{"name", Text(p.name)},
                    {"slotsSpent", p.slotsSpent},
                    {"specialised", p.slotsSpent > p.cost}});
  }
  return list;
}

json NonweaponProficiencies(const character::Character& c) {
  json list = json::array();
  for (const proficiencies::NonweaponProficiency& p : c.nonweaponProficiencies) {
    // The check is carried over as text, so a reader gets it as a string.
    list.push_back(
        {{"name", Text(p.name)}, {"slotsSpent", p.slotsSpent}, {"check", Text(p.checkText)}});
  }
  return list;
}

json Spells(const character::Character& c) {
  json list = json::array();
  for (const spells::SpellEntry& s : c.spells) {
    // Schools and source are passed on as single texts, not split into lists.
    list.push_back({{"name", Text(s.name)},
                    {"level", s.level},
                    {"schools", Text(s.schools)},
                    {"source", Text(s.sourceText)},
                    {"page", s.page}});
  }
  return list;
}

}  // namespace

std::string CharacterJson(const character::Character& c) {
  // A character without a race gives an empty text under "race", so the key is there in every
  // document. The thac0 here is the stored value, while the roster prints WrittenThac0, so the two
  // need not be equal.
  const json document = {
      {"name", Text(c.name)},
      {"world", {{"name", Text(c.world.name)}, {"code", Text(c.world.code)}}},
      {"race", c.race ? Text(c.race->name) : ""},
      {"classes", Classes(c)},
      {"alignment", Text(c.alignment)},
      {"experience", c.experience},
      {"hitPoints", c.hitPoints},
      {"thac0", c.thac0},
      {"attributes", Attributes(c)},
      {"abilityModifiers", AbilityModifiers(c.abilityModifiers)},
      {"savingThrows", SavingThrows(c)},
      {"thievingSkills", ThievingSkills(c)},
      {"psionicStrength", c.psionicStrength},
      {"psionicPowers", c.psionicPowers},
      {"wizardSpellsPerLevel", c.wizardSpellsPerLevel},
      {"priestSpellsPerLevel", c.priestSpellsPerLevel},
      {"weaponProficiencies", WeaponProficiencies(c)},
      {"weaponSlotsLeft", c.weaponSlotsLeft},
      {"nonweaponProficiencies", NonweaponProficiencies(c)},
      {"nonweaponSlotsLeft", c.nonweaponSlotsLeft},
      {"spells", Spells(c)},
  };
  // dump(2) indents by two spaces and adds no line end of its own, so one is appended. It throws
  // on a string that isn't valid UTF-8, so a new field holding CP437 text has to go through Text.
  return document.dump(2) + "\n";
}

}  // namespace batch
