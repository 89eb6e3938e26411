// Random characters of every world, both modes and levels 1 to 15, saved in each form of the
// sheet: the character read back from the sheet gives the page of the character itself.

#include <gtest/gtest.h>

#include <variant>

#include "common/random/random_source.h"
#include "common/text/text_file_form.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/random/random_test_sample.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/sheet/character_sheet.h"

namespace html_command {
namespace {

using character::Character;

constexpr int kCharacters = 1000;

std::string PageOfSheet(const std::string& sheet, const std::string& label) {
  const commands::SheetCharacter read =
      commands::CharacterOfSheet(sheet, "SHEET.MK", batch::sample::ShippedData());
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
    const batch::RandomCharacter drawn = batch::MakeRandomCharacter(
        batch::sample::ShippedData(), batch::sample::SampleOptions(n), random);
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
    const batch::RandomCharacter made =
        batch::MakeRandomCharacter(batch::sample::ShippedData(), options, random);
    ASSERT_EQ(made.error, "");
    EXPECT_EQ(PageOfSheet(sheet::CharacterSheet(made.character, true), "seed"),
              html_sheet::HtmlSheet(made.character))
        << "seed " << seed;
  }
}

}  // namespace
}  // namespace html_command
