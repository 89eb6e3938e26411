/*
 * Checks ReadCharacterFile mainly by round trips: a sample character is written out with
 * sheet::CharacterSheet, read back and compared with what Expected builds from the same character.
 * Expected holds only what a sheet can give back, so a value that the sheet shortens or leaves out
 * has to be shortened or left out there too. Other tests extend, cut or re-encode such a sheet, or
 * feed in broken and hand-written text to pin down the missing label, the zeros taken and the line
 * numbers reported.
 */
#include "korvath/loading/character_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/trim.h"
#include "common/text/utf8_text.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace loading {
namespace {

using character::Character;
namespace tc = sheet::test_characters;

// What reading the character's sheet must give: the values as the character holds them,
// a non-weapon proficiency as the first 24 characters of its name and check text, and
// spell names cut to the 38 characters the long form's column holds.
SavedCharacter Expected(const Character& c, bool longSheet) {
  SavedCharacter saved;
  saved.name = c.name;
  saved.hitPoints = c.hitPoints;
  saved.experience = c.experience;
  saved.alignment = c.alignment;
  // Trimmed because ReadWorld trims; a world name with spaces around it would otherwise never
  // match.
  saved.worldName = text::Trim(c.world.name);
  for (std::size_t i = 0; i < c.attributes.size(); ++i) {
    saved.attributes[i].score = c.attributes[i].score;
  }
  // The percentile is expected back only for a warrior with a score of exactly 18. For others the
  // field keeps its default, even if the character holds a value.
  if (c.attributes[attributes::kStrength].score == 18 &&
      character::HasClassOfGroup(c.classes, classes::kWarrior)) {
    saved.attributes[attributes::kStrength].exceptionalStrength =
        c.attributes[attributes::kStrength].exceptionalStrength;
  }
  saved.thievingSkills = c.thievingSkills;
  for (const spells::SpellEntry& spell : c.spells) {
    spells::SpellEntry read;
    // The short form is expected to keep two more characters of a spell name, 40 against 38.
    read.name = text::Cut(spell.name, longSheet ? 38 : 40);
    read.level = spell.level;
    saved.spells.push_back(read);
  }
  saved.placeholders.raceName = c.race->name;
  for (const classes::ClassEntry& entry : c.classes) {
    saved.placeholders.classes.push_back({entry.name, entry.level});
  }
  for (const proficiencies::WeaponProficiency& weapon : c.weaponProficiencies) {
    saved.placeholders.weapons.push_back({weapon.name, weapon.slotsSpent});
  }
  for (const proficiencies::NonweaponProficiency& p : c.nonweaponProficiencies) {
    // Trimmed after the cut because the cut can end on a space: with a name of 23 characters, the
    // 24th is the space before the check text.
    const std::string text = text::Trim(text::Cut(p.name + " " + p.checkText, 24));
    saved.placeholders.nonweapons.push_back({text, p.slotsSpent});
  }
  return saved;
}

void ExpectRoundTrip(const Character& c) {
  for (bool longSheet : {true, false}) {
    SCOPED_TRACE(c.name + (longSheet ? " long" : " short"));
    text::Diagnostics diagnostics;
    const CharacterFileReading read =
        ReadCharacterFile(sheet::CharacterSheet(c, longSheet), "X.GH", &diagnostics);
    // Stops before the empty optional is read below. It leaves only this helper, so a calling test
    // still goes on to its next character.
    ASSERT_TRUE(read.character) << read.missingLabel;
    EXPECT_EQ(*read.character, Expected(c, longSheet));
    // The message is evaluated only when the check fails, that is when there is an entry, so
    // front() is never called on an empty list.
    EXPECT_TRUE(diagnostics.entries().empty()) << diagnostics.entries().front().message;
  }
}

TEST(ReadCharacterFile, ReadsBackEveryValueOfBothForms) {
  ExpectRoundTrip(tc::Fighter());
  ExpectRoundTrip(tc::Multiclass());
  ExpectRoundTrip(tc::Psionicist());
  ExpectRoundTrip(tc::DwarfFighterCleric());
  ExpectRoundTrip(tc::HighLevelFighterMage());
  ExpectRoundTrip(tc::Ranger());
}

TEST(ReadCharacterFile, ReadsTheExceptionalStrengthAndTheLevelsInFull) {
  const CharacterFileReading read =
      ReadCharacterFile(sheet::CharacterSheet(tc::HighLevelFighterMage(), true));
  ASSERT_TRUE(read.character);
  // Equality covers the whole AttributeValue, so the fields that the reader leaves alone are
  // checked to be 0 as well.
  EXPECT_EQ(read.character->attributes[attributes::kStrength],
            (attributes::AttributeValue{18, 0, 0, 45}));
  EXPECT_EQ(read.character->placeholders.classes,
            (std::vector<ClassPlaceholder>{{"Fighter", 12}, {"Mage", 10}}));
  const CharacterFileReading dwarf =
      ReadCharacterFile(sheet::CharacterSheet(tc::DwarfFighterCleric(), false));
  ASSERT_TRUE(dwarf.character);
  // 100 is the stored form of the percentile 00; a plain 0 here would mean that the conversion in
  // ReadAttribute was lost.
  EXPECT_EQ(dwarf.character->attributes[attributes::kStrength].exceptionalStrength, 100);
}

TEST(ReadCharacterFile, TakesTheSpecialisedWeaponByItsPlainName) {
  const CharacterFileReading read = ReadCharacterFile(sheet::CharacterSheet(tc::Fighter(), true));
  ASSERT_TRUE(read.character);
  // The text is compared exactly, so any mark of specialisation left on the name would fail the
  // test.
  EXPECT_EQ(read.character->placeholders.weapons.front(),
            (ProficiencyPlaceholder{"Long Sword", 2}));
}

// Code 200 in a typed name or in a note does not end the sheet early.
TEST(ReadCharacterFile, PassesOverCode200InTheNameAndTheNotes) {
  Character c = tc::Multiclass();
  c.name = "Elwen \xC8";
  // The space after \xC8 is needed: a hex escape takes in every hex digit that follows, and the
  // letter a is one.
  c.race->description.push_back("\xC8 a Latin-1 letter");
  ExpectRoundTrip(c);
}

// The player's lines after a short sheet are never read as spells or skills.
TEST(ReadCharacterFile, DoesNotReadThePlayersLines) {
  // Both labels that ReadCharacterFile looks for last are used here. If reading ran past the
  // sheet's end, Wish could turn up as a level 9 spell.
  const std::string added =
      "Spells :\r\n\r\nWish                                         9     Notes  1\r\n"
      "Pick Pockets      :  95\r\n";
  for (const Character& c : {tc::Fighter(), tc::Multiclass()}) {
    const CharacterFileReading read = ReadCharacterFile(sheet::CharacterSheet(c, false) + added);
    ASSERT_TRUE(read.character);
    EXPECT_EQ(*read.character, Expected(c, false)) << c.name;
  }
}

TEST(ReadCharacterFile, ReadsLineFeedEndsAndAFileWithoutASheetEnd) {
  std::string sheet = sheet::CharacterSheet(tc::Multiclass(), false);
  std::erase(sheet, '\r');
  // Cuts at the last code 200, where the sheet's last line begins, so the reader has to stop at
  // the end of the content instead.
  sheet.resize(sheet.rfind('\xC8'));  // the last line gone
  const CharacterFileReading read = ReadCharacterFile(sheet);
  ASSERT_TRUE(read.character);
  EXPECT_EQ(*read.character, Expected(tc::Multiclass(), false));
}

// A sheet saved in UTF-8 (the TEXT FILES setting, or an editor) reads as the CP437 one.
TEST(ReadCharacterFile, ReadsASheetSavedInUtf8) {
  for (bool longSheet : {true, false}) {
    const std::string sheet = sheet::CharacterSheet(tc::Multiclass(), longSheet);
    // In UTF-8 code 200 becomes three bytes, so both the end line and the frame have to be
    // recognised in that form too.
    const CharacterFileReading read = ReadCharacterFile(text::Cp437TextToUtf8(sheet));
    ASSERT_TRUE(read.character) << longSheet;
    EXPECT_EQ(*read.character, Expected(tc::Multiclass(), longSheet)) << longSheet;
  }
}

TEST(ReadCharacterFile, NamesTheFirstLabelTheFileLacks) {
  const std::string fighter = sheet::CharacterSheet(tc::Fighter(), false);
  // Everything before the label, so the attributes are still complete and the proficiencies are
  // the first thing lacking.
  const std::string beforeProficiencies = fighter.substr(0, fighter.find("Weapon Prof"));
  const struct {
    // A std::string with a given length, since one case holds NUL bytes that would end a C string.
    // Its 12 counts 11 written bytes and the literal's own terminator. The \x7F stands apart from
    // ELF because E would be read as another hex digit.
    std::string content;
    const char* missing;
  } cases[] = {
      {"", "Name"},
      {std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0\0",
                   12) +
           std::string(300, '\0'),
       "Name"},
      {"\xC8\r\nName       : Bob\r\n", "Name"},  // nothing before the sheet's end
      {"Name : Bob\r\nRace : Elf\r\n", "Class(es)"},
      {fighter.substr(0, fighter.find("Attributes")), "Strength"},
      {beforeProficiencies, "Weapon Proficiencies"},
      {beforeProficiencies + "\xC8\r\nWeapon Proficiencies :\r\n", "Weapon Proficiencies"},
  };
  for (const auto& c : cases) {
    const CharacterFileReading read = ReadCharacterFile(c.content);
    EXPECT_FALSE(read.character) << c.missing;
    EXPECT_EQ(read.missingLabel, c.missing);
  }
}

TEST(ReadCharacterFile, ReportsUnreadableNumbersAndTakesZero) {
  // Written by hand so that each fault sits on a known line. Two empty lines stand where
  // Intelligence and Wisdom belong, which keeps Charisma in sixth place, and the question mark
  // takes the place of Dagger's slots.
  const std::string sheet =
      "Name       : Bob\r\nRace       : Elf                     HitPoints     : many\r\n"
      "Alignment  : Good\r\nClass(es)  : Fighter(x),Thief(4)\r\nWorld      : Greyhawk\r\n"
      "Strength     : 1a\r\nDexterity    : 12\r\nConstitution : 9\r\n\r\n\r\n"
      "Charisma     : 8\r\n"
      "Weapon Proficiencies : \r\n\r\n  ? Dagger\r\n\r\n"
      "Spells :\r\n\r\nSleep\r\n";
  text::Diagnostics diagnostics;
  const CharacterFileReading read = ReadCharacterFile(sheet, "BOB.GH", &diagnostics);
  ASSERT_TRUE(read.character);
  EXPECT_EQ(read.character->hitPoints, 0);
  EXPECT_EQ(read.character->placeholders.classes,
            (std::vector<ClassPlaceholder>{{"Fighter", 0}, {"Thief", 4}}));
  EXPECT_EQ(read.character->attributes[attributes::kStrength].score, 0);
  // A bad Strength line does not shift the attributes after it.
  EXPECT_EQ(read.character->attributes[attributes::kDexterity].score, 12);
  EXPECT_EQ(read.character->placeholders.weapons,
            (std::vector<ProficiencyPlaceholder>{{"Dagger", 0}}));
  // Sleep has no level, so it is left out rather than stored with level 0, unlike Dagger, which
  // stays with 0 slots.
  EXPECT_TRUE(read.character->spells.empty());
  std::vector<std::pair<int, std::string>> reported;
  for (const text::Diagnostic& d : diagnostics.entries()) {
    EXPECT_EQ(d.file, "BOB.GH");
    reported.emplace_back(d.line, d.message);
  }
  // Lines count from 1 with blank ones included: Dagger is on 14 and Sleep on 18, after the
  // heading on 16 and the blank line that ReadSpells skips.
  const std::vector<std::pair<int, std::string>> expected = {
      {2, "unreadable hit points \"many\", 0 taken"},
      {4, "unreadable level \"x\", 0 taken"},
      {6, "unreadable score \"1a\", 0 taken"},
      {9, "unreadable score \"\", 0 taken"},  // the Intelligence and Wisdom lines are empty
      {10, "unreadable score \"\", 0 taken"},
      {14, "unreadable slots of \"Dagger\", 0 taken"},
      {18, "spell \"Sleep\" without a level passed over"},
  };
  EXPECT_EQ(reported, expected);
}

}  // namespace
}  // namespace loading
