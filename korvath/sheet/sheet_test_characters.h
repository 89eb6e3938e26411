/*
 * Fills character structures field by field, so that tests start from known input. Small builders
 * turn names and plain ints into class, race, proficiency and spell entries, SetScores and
 * SetGrants write the two blocks of ability numbers, and the character functions put these
 * together. Each character is returned by value, so a test can change its own without touching
 * another's. Nothing is worked out from anything else: scores, grants, hit points and THAC0 are
 * typed in separately, and changing one leaves the others as they were. The functions are inline
 * so that several test files can include them.
 */
#pragma once
// Characters built by hand for the sheet and dialogue tests (tests only).

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace sheet::test_characters {

// The text with each "|" turned into code 179, the divider between counts.
inline std::string Bars(std::string text) {
  // `text` is a copy, so the caller's string stays as it was. Bars("12|0|3") gives the same text
  // as Separated for the values 12, 0 and 3.
  for (char& c : text) {
    if (c == '|') c = '\xB3';
  }
  return text;
}

// The level arrives as an int, so that callers can write plain numbers, and is narrowed to 8 bits;
// a level above 255 would wrap. Fields not set here, such as the backstab table, are left for the
// caller.
inline classes::ClassEntry MakeClass(const std::string& name, const std::string& group, int level,
                                     std::vector<std::string> notes = {}) {
  classes::ClassEntry entry;
  entry.name = name;
  entry.group = group;
  entry.level = static_cast<std::uint8_t>(level);
  entry.description = std::move(notes);
  return entry;
}

inline races::RaceEntry MakeRace(const std::string& name, std::vector<std::string> notes = {}) {
  races::RaceEntry race;
  race.name = name;
  race.description = std::move(notes);
  return race;
}

// Slots spent and cost are separate numbers because their difference carries meaning: the ranger's
// specialised sword is 2 slots at a cost of 1, while a weapon group is 2 slots at a cost of 2.
inline proficiencies::WeaponProficiency Weapon(const std::string& name, int slots, int cost) {
  proficiencies::WeaponProficiency weapon;
  weapon.name = name;
  weapon.slotsSpent = static_cast<std::uint8_t>(slots);
  weapon.cost = static_cast<std::uint8_t>(cost);
  return weapon;
}

// The cost is set equal to the slots, which fits a skill taken once. For a repeated skill the
// caller lowers the cost afterwards, as Ranger does for Blacksmithing. The check text is stored as
// given and not worked out from the scores.
inline proficiencies::NonweaponProficiency Nonweapon(const std::string& name, int slots,
                                                     const std::string& check) {
  proficiencies::NonweaponProficiency proficiency;
  proficiency.name = name;
  proficiency.slotsSpent = static_cast<std::uint8_t>(slots);
  proficiency.cost = static_cast<std::uint8_t>(slots);
  proficiency.checkText = check;
  return proficiency;
}

inline spells::SpellEntry Spell(const std::string& name, int level, const std::string& source,
                                int page) {
  spells::SpellEntry spell;
  spell.name = name;
  spell.level = static_cast<std::uint8_t>(level);
  spell.sourceText = source;
  spell.page = static_cast<std::int16_t>(page);
  return spell;
}

// The scores go in the order of the attribute indices, Strength first. Only `score` is written, so
// an exceptional Strength has to be set separately. A braced list with fewer than six numbers
// leaves the last scores at 0 without an error.
inline void SetScores(character::Character& c, std::array<int, 6> scores) {
  for (std::size_t i = 0; i < scores.size(); ++i) {
    c.attributes[i].score = static_cast<std::int16_t>(scores[i]);
  }
}

// The values a score table grants, in the order of the sheet's ability block.
struct Grants {
  // The characters below fill these 24 fields by position, so moving or inserting a field changes
  // the meaning of each later number in their lists. A list that is too short still compiles and
  // leaves the last fields at 0.
  int hitProbability, damage, weight, press, openDoors, lockedDoors, bendBars;
  int reaction, missile, defensive;
  int hitPointAdjustment, systemShock, resurrection, poisonSave, regeneration;
  int languages, learnSpell, maxSpells, spellImmunity;
  int magicalDefence, spellFailure;
  int henchmen, loyalty, charismaReaction;
};

// Copies each grant to the modifier it belongs to. The names differ in places, as with `press` and
// maximumPress, so a new field needs a line here as well as a place in Grants.
inline void SetGrants(character::Character& c, const Grants& g) {
  attributes::AbilityModifiers& m = c.abilityModifiers;
  // Takes the field by reference and does the narrowing to 16 bits in one place.
  auto set = [](std::int16_t& field, int value) { field = static_cast<std::int16_t>(value); };
  set(m.hitProbability, g.hitProbability), set(m.damageAdjustment, g.damage);
  set(m.weightAllowance, g.weight), set(m.maximumPress, g.press), set(m.openDoors, g.openDoors);
  set(m.openLockedDoors, g.lockedDoors), set(m.bendBars, g.bendBars);
  set(m.reactionAdjustment, g.reaction), set(m.missileAdjustment, g.missile);
  set(m.defensiveAdjustment, g.defensive), set(m.hitPointAdjustment, g.hitPointAdjustment);
  set(m.systemShock, g.systemShock), set(m.resurrectionSurvival, g.resurrection);
  set(m.poisonSave, g.poisonSave), set(m.regeneration, g.regeneration);
  set(m.languages, g.languages), set(m.learnSpell, g.learnSpell);
  set(m.maxSpellsPerLevel, g.maxSpells), set(m.spellImmunity, g.spellImmunity);
  set(m.magicalDefenceAdjustment, g.magicalDefence), set(m.spellFailure, g.spellFailure);
  set(m.maxHenchmen, g.henchmen), set(m.loyaltyBase, g.loyalty);
  set(m.charismaReactionAdjustment, g.charismaReaction);
}

// A single-class fighter: no spells, psionics, thieving skills or notes.
inline character::Character Fighter() {
  character::Character c;
  c.name = "Brom Ironfist";
  c.world = {"Greyhawk", "GH"};
  c.race = MakeRace("Human");
  c.classes = {MakeClass("Fighter", classes::kWarrior, 3)};
  c.alignment = "Lawful Neutral";
  SetScores(c, {16, 14, 15, 10, 9, 11});
  // Read by position: damage 1, weight 70, press 195, open doors 9, bend bars 10, hit points 1,
  // system shock 90, resurrection 94, languages 2, spell failure 100 and henchmen 4. The rest are
  // 0.
  SetGrants(c, {0, 1, 70, 195, 9, 0, 10, 0, 0, 0, 1, 90, 94, 0, 0, 2, 0, 0, 0, 0, 100, 4, 0, 0});
  c.hitPoints = 27;
  c.thac0 = 18;
  c.savingThrows = {13, 15, 14, 16, 16};
  c.experience = 4500;
  // These take 2 + 1 + 1 = 4 slots, and weaponSlotsLeft below adds the one still free.
  c.weaponProficiencies = {Weapon("Long Sword", 2, 1), Weapon("Short Bow", 1, 1),
                           Weapon("Dagger", 1, 1)};
  c.nonweaponProficiencies = {Nonweapon("Riding, Land-based", 1, "Wis +3"),
                              Nonweapon("Swimming", 1, "Str +0")};
  c.weaponSlotsLeft = 1;
  return c;
}

// A fighter/mage/thief with a backstab multiplier, wizard spells, thieving skills, notes
// of race and classes, and a spellbook.
inline character::Character Multiclass() {
  character::Character c;
  c.name = "Elwen Swiftfoot";
  c.world = {"Dragonlance", "DL"};
  // Tests add their own notes through race->description, so the race has to be set here.
  c.race =
      MakeRace("Half-Elf", {"Infravision 60 feet.", "30% resistance to sleep and charm spells."});
  classes::ClassEntry thief = MakeClass("Thief", classes::kRogue, 3, {"Backstab from behind."});
  // The thief is built ahead of the class list because MakeClass has no parameter for the
  // multiplier. Element 2 is the one set for this thief of level 3.
  thief.backstabByLevel[2] = 2;
  c.classes = {MakeClass("Fighter", classes::kWarrior, 2),
               MakeClass("Mage", classes::kWizard, 2, {"Cannot wear armour while casting."}),
               thief};
  c.alignment = "Chaotic Good";
  SetScores(c, {15, 17, 14, 16, 10, 12});
  // Reaction 2, missile 2 and defensive -3 give the sheet both signs within one block.
  SetGrants(c, {0, 0, 55, 170, 8, 0, 7, 2, 2, -3, 0, 88, 92, 0, 0, 5, 70, 11, 0, 0, 100, 5, 0, 0});
  c.hitPoints = 12;
  c.thac0 = 19;
  c.savingThrows = {14, 11, 13, 15, 12};
  c.experience = 6000;
  c.wizardSpellsPerLevel = {2};
  c.thievingSkills = {35, 29, 20, 33, 25, 20, 70, 5};
  c.weaponProficiencies = {Weapon("Long Sword", 1, 1)};
  c.nonweaponProficiencies = {Nonweapon("Reading/Writing", 1, "Int +1"),
                              Nonweapon("Spellcraft", 1, "Int -2"),
                              Nonweapon("Tumbling", 1, "Dex +0")};
  c.nonweaponSlotsLeft = 2;
  c.spells = {Spell("Magic Missile", 1, "Player's Handbook", 173),
              Spell("Sleep", 1, "Player's Handbook", 187),
              Spell("Protection From Evil", 1, "Tome of Magic", 5)};
  return c;
}

// A single-class mage with a spellbook and nothing else: no thieving skills, notes or
// proficiencies; a spell name of 40 characters and a source text of 20.
inline character::Character Mage() {
  character::Character c;
  c.name = "Ysolde";
  c.world = {"The Middle Kingdoms", "MK"};
  c.race = MakeRace("Human");
  c.classes = {MakeClass("Mage", classes::kWizard, 5)};
  c.alignment = "Neutral Good";
  SetScores(c, {9, 14, 12, 17, 13, 11});
  SetGrants(c, {0, 0, 35, 110, 5, 0, 1, 0, 0, 0, 0, 80, 85, 0, 0, 6, 75, 14, 0, 0, 100, 4, 0, 0});
  c.hitPoints = 13;
  c.thac0 = 19;
  c.savingThrows = {14, 11, 13, 15, 12};
  c.experience = 20000;
  c.wizardSpellsPerLevel = {4, 2, 1};
  // One spell for each of the three levels that wizardSpellsPerLevel fills, with page numbers of
  // one, two and three digits.
  c.spells = {Spell("Magic Missile", 1, "Arcane Codex", 12),
              Spell("Mordenkainen's Faithful Phantom Guardian", 2, "Tidecaller's Almanac", 7),
              Spell("Fireball", 3, "Arcane Codex", 179)};
  return c;
}

// A psionicist: psionic powers and strength points, no spells and no proficiencies.
inline character::Character Psionicist() {
  character::Character c;
  c.name = "Kaelen";
  c.world = {"Dark Sun", "DS"};
  c.race = MakeRace("Human");
  c.classes = {MakeClass("Psionicist", classes::kPsionicist, 5)};
  c.alignment = "True Neutral";
  SetScores(c, {12, 13, 16, 15, 17, 10});
  // The 3 near the end is magicalDefence, which is 0 in the other characters here.
  SetGrants(c, {0, 0, 45, 140, 7, 0, 4, 0, 0, 0, 2, 95, 96, 0, 0, 4, 0, 0, 0, 3, 100, 4, 0, 0});
  c.hitPoints = 28;
  c.thac0 = 18;
  c.savingThrows = {13, 15, 10, 16, 12};
  c.experience = 20000;
  // Four separate counts, which differ from one another so that a swapped pair would show.
  c.psionicPowers = {2, 1, 6, 3};
  c.psionicStrength = 82;
  return c;
}

// A dwarven fighter/cleric with Strength 18/00, priest spells and race notes.
inline character::Character DwarfFighterCleric() {
  character::Character c;
  c.name = "Thorin Oakshield";
  c.world = {"Greyhawk", "GH"};
  c.race = MakeRace("Dwarf", {"Infravision 60 feet."});
  c.classes = {MakeClass("Fighter", classes::kWarrior, 4),
               MakeClass("Cleric", classes::kPriest, 4)};
  c.alignment = "Lawful Good";
  SetScores(c, {18, 10, 17, 9, 14, 8});
  // SetScores leaves this part alone. The value 100 gives the "00" of 18/00, just as 45 gives
  // 18/45 in HighLevelFighterMage.
  c.attributes[attributes::kStrength].exceptionalStrength = 100;
  // Locked doors 6, poison save 4 and loyalty -1 are values that no other character here has; the
  // others leave these three at 0.
  SetGrants(c, {3, 6, 335, 480, 16, 6, 40, 0, 0, 0, 3, 97, 98, 4, 0, 2, 0, 0, 0, 0, 0, 3, -1, 0});
  c.hitPoints = 30;
  c.thac0 = 17;
  c.savingThrows = {9, 11, 10, 12, 12};
  c.experience = 16000;
  c.priestSpellsPerLevel = {3, 2};
  c.weaponProficiencies = {Weapon("Warhammer", 1, 1), Weapon("Battle Axe", 1, 1)};
  c.nonweaponProficiencies = {Nonweapon("Mining", 2, "Wis -3")};
  return c;
}

// A fighter/mage at two-digit levels with Strength 18/45, a specialised weapon whose name
// fills the long form's column, a weapon group, a repeated non-weapon proficiency and a spell
// name too long for the long form's column.
inline character::Character HighLevelFighterMage() {
  // Starts from Fighter and replaces some of it. World, race, alignment, grants, THAC0, saving
  // throws and experience stay those of the fighter of level 3, because nothing below sets them
  // again. A change to Fighter therefore shows up here too.
  character::Character c = Fighter();
  c.name = "Aldric of the Long Road";
  c.classes = {MakeClass("Fighter", classes::kWarrior, 12),
               MakeClass("Mage", classes::kWizard, 10)};
  c.attributes[attributes::kStrength].score = 18;
  c.attributes[attributes::kStrength].exceptionalStrength = 45;
  c.hitPoints = 104;
  c.weaponProficiencies = {Weapon("Sword, Bastard (2-hd)", 2, 1), Weapon("Bows", 2, 2)};
  c.nonweaponProficiencies = {Nonweapon("Ancient History", 3, "Int +1"),
                              Nonweapon("Swimming", 1, "Str +0")};
  // Nonweapon has set the cost to 3 along with the slots. Lowering it to 1 makes this the repeated
  // skill, with 3 slots spent at 1 each.
  c.nonweaponProficiencies[0].cost = 1;
  c.wizardSpellsPerLevel = {4, 4, 4, 3, 3, 2};
  c.spells = {Spell("Otiluke's Freezing Sphere and Cone Blast", 6, "Player's Handbook", 265),
              Spell("Fireball", 3, "Player's Handbook", 150)};
  return c;
}

// A ranger who spent every weapon slot: a specialised sword, a weapon group and a dagger;
// a non-weapon skill taken three times (its check raised by two) and a skill of 2 slots.
inline character::Character Ranger() {
  character::Character c;
  c.name = "Aldric Greenmantle";
  c.world = {"The Middle Kingdoms", "MK"};
  c.race = MakeRace("Human");
  c.classes = {MakeClass("Ranger", classes::kWarrior, 4)};
  c.alignment = "Neutral Good";
  SetScores(c, {17, 16, 15, 12, 14, 10});
  SetGrants(c, {1, 1, 85, 220, 10, 0, 13, 1, 1, -2, 1, 91, 95, 0, 0, 3, 0, 0, 0, 0, 0, 4, 0, 0});
  c.hitPoints = 31;
  c.thac0 = 17;
  c.savingThrows = {13, 15, 14, 16, 16};
  c.experience = 9000;
  // The slots add up to 2 + 2 + 1 = 5. weaponSlotsLeft is not assigned in this function, since
  // none remain.
  c.weaponProficiencies = {Weapon("Sword, Long", 2, 1), Weapon("Bows (group)", 2, 2),
                           Weapon("Dagger", 1, 1)};
  // Built ahead of the list because two fields need values that Nonweapon does not give: 3 slots
  // are 3 times a cost of 1. "Str +2" already includes the raise by two, so a test must not add it
  // again.
  proficiencies::NonweaponProficiency blacksmithing = Nonweapon("Blacksmithing", 3, "Str +2");
  blacksmithing.cost = 1;
  blacksmithing.timesTaken = 3;
  // Tracking keeps the cost of 2 that Nonweapon gave it, so 2 slots here mean one costly skill and
  // not a repeated one.
  c.nonweaponProficiencies = {blacksmithing, Nonweapon("Tracking", 2, "Wis +0")};
  c.nonweaponSlotsLeft = 1;
  return c;
}

}  // namespace sheet::test_characters
