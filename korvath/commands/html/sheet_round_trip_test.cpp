// Random characters of every world, both modes and levels 1 to 15, saved in each form of the
// sheet: the character read back from the sheet gives the page of the character itself.

#include <gtest/gtest.h>

#include <variant>

#include "common/random/random_source.h"
#include "common/text/text_file_form.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/sheet/character_sheet.h"

namespace html_command {
namespace {

using character::Character;

constexpr int kCharacters = 1000;

const batch::DataSet& ShippedData() {
  static const batch::LoadedDataSet loaded = batch::LoadDataSet(files::FileRoot(KORVATH_DATA_DIR));
  EXPECT_EQ(loaded.error, "");
  return loaded.data;
}

// The n-th character: the worlds, the modes and the levels 1 to 15 in turn, every class at
// the level in Dungeon Master mode, the experience of that level split over the classes in
// Player mode.
batch::RandomOptions OptionsOf(int n) {
  batch::RandomOptions options;
  const batch::DataSet& data = ShippedData();
  options.worldCode = data.worlds[n % data.worlds.size()].code;
  options.mode = (n / data.worlds.size()) % 2 == 0 ? 'P' : 'D';
  const int level = 1 + n % 15;
  if (options.mode == 'D') {
    options.level = level;
  } else {
    options.experience = 2000 * (1 << (level - 1)) / 2;
  }
  return options;
}

std::string PageOfSheet(const std::string& sheet, const std::string& label) {
  const commands::SheetCharacter read = commands::CharacterOfSheet(sheet, "SHEET.MK", ShippedData());
  if (const std::string* error = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << label << ": " << *error;
    return {};
  }
  return html_sheet::HtmlSheet(std::get<Character>(read));
}

TEST(SheetRoundTrip, EverySavedFormGivesThePageOfTheCharacter) {
  random_source::RandomSource random(2024);
  int differing = 0;
  int made = 0;
  for (int n = 0; n < kCharacters; ++n) {
    const batch::RandomCharacter drawn =
        batch::MakeRandomCharacter(ShippedData(), OptionsOf(n), random);
    ASSERT_EQ(drawn.error, "") << "character " << n;
    ++made;
    const Character& c = drawn.character;
    const std::string page = html_sheet::HtmlSheet(c);
    const std::string longSheet = sheet::CharacterSheet(c, true);
    const std::string sheets[] = {longSheet, sheet::CharacterSheet(c, false),
                                  text::InForm(longSheet, {.utf8 = true, .crlf = false})};
    for (const std::string& sheetText : sheets) {
      const std::string label = "character " + std::to_string(n) + " " + c.race->name;
      if (PageOfSheet(sheetText, label) != page) {
        ++differing;
        ADD_FAILURE() << label;
        break;
      }
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(made, kCharacters);
}

// A cleric's mythos closes weapons an earlier class opened, so the order the classes were
// chosen in decides the weapons: a Dwarf Cleric/Fighter keeps the fighter's.
TEST(SheetRoundTrip, AClericFighterKeepsTheFightersWeapons) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    batch::RandomOptions options;
    options.mode = 'D';
    options.raceName = "Dwarf";
    options.classNames = {"Cleric", "Fighter"};
    options.level = 4;
    random_source::RandomSource random(seed);
    const batch::RandomCharacter made = batch::MakeRandomCharacter(ShippedData(), options, random);
    ASSERT_EQ(made.error, "");
    EXPECT_EQ(PageOfSheet(sheet::CharacterSheet(made.character, true), "seed"),
              html_sheet::HtmlSheet(made.character))
        << "seed " << seed;
  }
}

}  // namespace
}  // namespace html_command
