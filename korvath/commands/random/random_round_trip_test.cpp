// Random characters written as sheets read back through the loader to the same values.

#include <gtest/gtest.h>

#include "common/files/file_root.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/loading/character_file.h"
#include "korvath/sheet/character_sheet.h"

namespace batch {
namespace {

using character::Character;

constexpr std::size_t kLongFormSpellName = 38;  // the long form's spell column

// Writes the character as sheet text and gives that text straight to the reader, with no file in
// between. Race, classes and proficiencies come back as placeholders holding names, levels and
// slots, so they are compared by those and not as full entries.
void ExpectReadBack(const Character& c, bool longSheet, const std::string& label) {
  const loading::CharacterFileReading read =
      loading::ReadCharacterFile(sheet::CharacterSheet(c, longSheet), "SHEET.MK");
  // Guards the dereference below. On failure it leaves this helper, and the calling test goes on
  // with the next sheet.
  ASSERT_TRUE(read.character) << label << " misses " << read.missingLabel;
  const loading::SavedCharacter& saved = *read.character;
  EXPECT_EQ(saved.name, c.name) << label;
  EXPECT_EQ(saved.hitPoints, c.hitPoints) << label;
  EXPECT_EQ(saved.alignment, c.alignment) << label;
  EXPECT_EQ(saved.worldName, c.world.name) << label;
  for (int a = 0; a < attributes::kAttributeCount; ++a) {
    EXPECT_EQ(saved.attributes[a].score, c.attributes[a].score) << label << " attribute " << a;
    EXPECT_EQ(saved.attributes[a].exceptionalStrength, c.attributes[a].exceptionalStrength)
        << label;
  }
  EXPECT_EQ(saved.thievingSkills, c.thievingSkills) << label;
  EXPECT_EQ(saved.placeholders.raceName, c.race->name) << label;
  // The size is asserted before the loop, since a shorter list read back would be indexed past its
  // end. The lists below follow the same pattern.
  ASSERT_EQ(saved.placeholders.classes.size(), c.classes.size()) << label;
  for (std::size_t k = 0; k < c.classes.size(); ++k) {
    EXPECT_EQ(saved.placeholders.classes[k].name, c.classes[k].name) << label;
    EXPECT_EQ(saved.placeholders.classes[k].level, c.classes[k].level) << label;
  }
  ASSERT_EQ(saved.placeholders.weapons.size(), c.weaponProficiencies.size()) << label;
  for (std::size_t w = 0; w < c.weaponProficiencies.size(); ++w) {
    // The long form's column may cut a name: the matching takes it as a prefix.
    const std::string& text = saved.placeholders.weapons[w].text;
    const std::string& name = c.weaponProficiencies[w].name;
    // The text must be a prefix of the name, and the next check sets how short it may be: 20
    // characters, or the whole name if that is shorter. A 30-character name may come back as 24
    // characters but not as 12. Without the length check an empty text would pass.
    EXPECT_EQ(text, name.substr(0, text.size())) << label;
    EXPECT_GE(text.size(), std::min<std::size_t>(name.size(), 20)) << label;
    EXPECT_EQ(saved.placeholders.weapons[w].slots, c.weaponProficiencies[w].slotsSpent) << label;
  }
  ASSERT_EQ(saved.placeholders.nonweapons.size(), c.nonweaponProficiencies.size()) << label;
  for (std::size_t n = 0; n < c.nonweaponProficiencies.size(); ++n) {
    const std::string& text = saved.placeholders.nonweapons[n].text;
    const std::string& name = c.nonweaponProficiencies[n].name;
    // Either side may be the longer one here, so both are cut to the shorter length. A text of 25
    // characters is compared with a name of 18 on the first 18.
    EXPECT_EQ(text.substr(0, name.size()), name.substr(0, text.size())) << label;
    EXPECT_EQ(saved.placeholders.nonweapons[n].slots, c.nonweaponProficiencies[n].slotsSpent)
        << label;
  }
  ASSERT_EQ(saved.spells.size(), c.spells.size()) << label;
  for (std::size_t s = 0; s < c.spells.size(); ++s) {
    // The long form is expected to cut a spell name at its column, so a name of 45 characters
    // comes back as its first 38; the short form must return it whole.
    const std::string name =
        longSheet ? c.spells[s].name.substr(0, kLongFormSpellName) : c.spells[s].name;
    EXPECT_EQ(saved.spells[s].name, name) << label;
    EXPECT_EQ(saved.spells[s].level, c.spells[s].level) << label;
  }
}

TEST(RandomCharacterSheets, ReadBackThroughTheLoaderInBothForms) {
  // The data is loaded once and must have loaded without error, because the loop takes the
  // remainder by the number of worlds.
  static const LoadedDataSet loaded = LoadDataSet(files::FileRoot(KORVATH_DATA_DIR));
  ASSERT_EQ(loaded.error, "");
  random_source::RandomSource random(1207);
  for (int n = 0; n < 1000; ++n) {
    RandomOptions options;
    options.mode = n % 2 == 0 ? 'P' : 'D';
    options.worldCode = loaded.data.worlds[n % loaded.data.worlds.size()].code;
    // The step scatters the points up to 2000000, so low and high levels both occur: n = 19 gives
    // 1989851 and n = 20 wraps to 94580. The largest product stays within an int.
    options.experience = (n * 104729) % 2000000;
    const RandomCharacter made = MakeRandomCharacter(loaded.data, options, random);
    ASSERT_EQ(made.error, "");
    const std::string label = "character " + std::to_string(n);
    // Both forms are written from the same character, so a failure under one label alone points to
    // that form and not to the character.
    ExpectReadBack(made.character, true, label + " long");
    ExpectReadBack(made.character, false, label + " short");
  }
}

}  // namespace
}  // namespace batch
