// korvath --html over sheets written from a character of the shipped data set: the same
// page from every form of the sheet, the character's values on it, and each failure with
// its message and exit code.

#include "korvath/commands/html/html_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/random/random_source.h"
#include "common/testing/harness.h"
#include "common/text/text_file_form.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/sheet/character_sheet.h"

namespace html_command {
namespace {

using character::Character;

// Built on the first call and kept for the whole run, so the reference stays valid in every test.
const files::FileRoot& ShippedData() {
  static const files::FileRoot data(KORVATH_DATA_DIR);
  return data;
}

// A Half-Elf Fighter/Mage/Thief of level 5: thieving skills, both kinds of proficiency,
// exceptional Strength when rolled, and a spellbook.
Character MultiClassCharacter(std::uint64_t seed) {
  // Static, so the data files are loaded once, however many characters the tests ask for.
  static const batch::LoadedDataSet loaded = batch::LoadDataSet(ShippedData());
  batch::RandomOptions options;
  options.mode = 'D';
  options.worldCode = "MK";
  options.raceName = "Half-Elf";
  options.classNames = {"Fighter", "Mage", "Thief"};
  options.level = 5;
  // The generator is seeded afresh on each call, so a seed gives the same character whichever
  // tests ran before.
  random_source::RandomSource random(seed);
  batch::RandomCharacter made = batch::MakeRandomCharacter(loaded.data, options, random);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
  // returns a character cannot do.
  EXPECT_EQ(made.error, "");
  return made.character;
}

// The page korvath --html writes for the sheet content, read back from the folder.
std::string PageOf(const testing_support::TempFolder& folder, const std::string& sheetName,
                   const std::string& sheetContent) {
  folder.Write(sheetName, sheetContent);
  const std::string sheetPath = (folder.path() / sheetName).string();
  // No output path is given, so this also checks the default place: LONG.MK must become
  // LONG.MK.html in the same folder.
  const HtmlCommandResult result = RunHtmlCommand(ShippedData(), sheetPath, std::nullopt);
  EXPECT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(result.message, "written: " + sheetPath + ".html");
  return folder.Read(sheetName + ".html");
}

TEST(HtmlCommand, EveryFormOfTheSheetGivesThePageOfTheCharacter) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const Character c = MultiClassCharacter(seed);
    // These three guards keep the comparison meaningful: with empty lists, a sheet that lost its
    // spells or proficiencies would still give an equal page.
    ASSERT_FALSE(c.spells.empty());
    ASSERT_FALSE(c.weaponProficiencies.empty());
    ASSERT_FALSE(c.nonweaponProficiencies.empty());
    // The expected page comes straight from the character and never passes through a sheet, so
    // whatever the saving or reading drops shows as a difference.
    const std::string expected = html_sheet::HtmlSheet(c);
    const testing_support::TempFolder folder;
    const std::string longSheet = sheet::CharacterSheet(c, true);
    // Each form has a file name of its own, so each page is read from its own file and none can be
    // mistaken for an earlier one. Equal pages under three names also show that the sheet's name
    // does not enter the page.
    EXPECT_EQ(PageOf(folder, "LONG.MK", longSheet), expected);
    EXPECT_EQ(PageOf(folder, "SHORT.MK", sheet::CharacterSheet(c, false)), expected);
    EXPECT_EQ(PageOf(folder, "UTF8.MK", text::InForm(longSheet, {.utf8 = true, .crlf = false})),
              expected);
  }
}

TEST(HtmlCommand, OutWritesThePageWhereItIsAsked) {
  const Character c = MultiClassCharacter(4);
  const testing_support::TempFolder folder;
  folder.Write("ARWEN.MK", sheet::CharacterSheet(c, false));
  const std::string out = (folder.path() / "page.htm").string();
  const HtmlCommandResult result =
      RunHtmlCommand(ShippedData(), (folder.path() / "ARWEN.MK").string(), out);
  EXPECT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(result.message, "written: " + out);
  EXPECT_EQ(folder.Read("page.htm"), html_sheet::HtmlSheet(c));
  // The given path replaces the default one; no second page appears beside the sheet.
  EXPECT_FALSE(folder.Exists("ARWEN.MK.html"));
}

// One failing run and what its message must hold. The name SUB stands for a folder made in place
// of a sheet, and the content "-" for no sheet at all.
struct FailureCase {
  const char* what;
  std::string sheetName;    // written into the folder unless empty content is asked
  std::string content;      // the sheet's bytes; none written when "-"
  std::string out;          // --out below the folder, or none when empty
  std::string messagePart;  // the reason the message gives
  int exitCode;
};

TEST(HtmlCommand, FailuresNameTheFileAndTheReason) {
  const Character c = MultiClassCharacter(5);
  Character unknownRace = c;
  unknownRace.race->name = "Lizardfolk";
  // The output case needs a sheet that reads well, since the page is written last and an earlier
  // failure would hide the one under test.
  const std::string sheetText = sheet::CharacterSheet(c, true);
  const std::vector<FailureCase> cases = {
      {"missing sheet", "GONE.MK", "-", "", "GONE.MK: no such file", 1},
      {"a folder", "SUB", "", "", "SUB: not a regular file", 1},
      {"not a sheet", "NOTES.TXT", "just some notes\r\n", "", "lacks the \"Name\" line", 1},
      {"unknown race", "LIZ.MK", sheet::CharacterSheet(unknownRace, true), "",
       "the race \"Lizardfolk\" is not in the world MK", 1},
      {"unwritable out", "OK.MK", sheetText, "no/such/folder/page.html",
       "no/such/folder/page.html: ", 1},
  };
  for (const FailureCase& fc : cases) {
    SCOPED_TRACE(fc.what);
    const testing_support::TempFolder folder;
    // This case is told by its name; its empty content would otherwise create an empty file called
    // SUB.
    if (fc.sheetName == "SUB") {
      std::filesystem::create_directory(folder.path() / "SUB");
    } else if (fc.content != "-") {
      folder.Write(fc.sheetName, fc.content);
    }
    std::optional<std::string> out;
    // An output path that is left unset, rather than set to an empty string, selects the default
    // place.
    if (!fc.out.empty()) out = (folder.path() / fc.out).string();
    const HtmlCommandResult result =
        RunHtmlCommand(ShippedData(), (folder.path() / fc.sheetName).string(), out);
    EXPECT_EQ(result.exitCode, fc.exitCode);
    EXPECT_NE(result.message.find(fc.messagePart), std::string::npos) << result.message;
    // The message names the file at fault. For OK.MK that is the page, because the sheet itself
    // was read without trouble; in the other cases it is the sheet.
    EXPECT_NE(result.message.find(fc.sheetName == "OK.MK" ? "page.html" : fc.sheetName),
              std::string::npos)
        << result.message;
    EXPECT_FALSE(folder.Exists(fc.sheetName + ".html"));
  }
}

// The sheet here is valid and the data folder empty, so code 2 can only come from loading the
// data, which keeps it apart from the sheet and page failures of code 1.
TEST(HtmlCommand, AMissingDataFileIsReportedApart) {
  const testing_support::TempFolder sheets;
  sheets.Write("A.MK", sheet::CharacterSheet(MultiClassCharacter(6), false));
  const testing_support::TempFolder emptyData;
  const HtmlCommandResult result = RunHtmlCommand(files::FileRoot(emptyData.path()),
                                                  (sheets.path() / "A.MK").string(), std::nullopt);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.message.find("worlds.txt"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace html_command
