/*
 * Writes companions into temporary folders and compares the files on disk with the names from
 * CompanionNames and with the content made directly by the JSON and HTML functions. The first test
 * runs the four combinations of the two flags; the second makes one write fail, then both.
 */
#include "korvath/sheet_companions/sheet_companions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/harness.h"
#include "korvath/character_json/character_json.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet_companions {
namespace {

using testing_support::TempFolder;

TEST(SheetCompanions, EachChosenCompanionIsWrittenBesideTheSheetUnderItsName) {
  const character::Character c = sheet::test_characters::Multiclass();
  struct Case {
    Companions chosen;
    std::vector<std::string> written;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{.json = true}, {"Elwen.DL.json"}},
      {{.html = true}, {"Elwen.DL.html"}},
      {{.json = true, .html = true}, {"Elwen.DL.json", "Elwen.DL.html"}},
  };
  for (const Case& k : cases) {
    // A new folder for each case, so that files of an earlier case cannot add to the count below.
    const TempFolder folder;
    EXPECT_TRUE(
        WriteSheetCompanions(files::FileRoot(folder.path()), "Elwen.DL", c, k.chosen).empty());
    std::vector<std::string> names;
    for (CompanionName name : CompanionNames(k.chosen)) names.push_back(name("Elwen.DL"));
    EXPECT_EQ(names, k.written);
    for (const std::string& name : k.written) EXPECT_TRUE(folder.Exists(name)) << name;
    // Counts the folder's entries, so an unchosen companion or a temporary file left by the atomic
    // write would fail the case too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
              static_cast<long>(k.written.size()));
    if (k.chosen.json) {
      EXPECT_EQ(folder.Read("Elwen.DL.json"), character_json::CharacterJson(c));
    }
    if (k.chosen.html) {
      EXPECT_EQ(folder.Read("Elwen.DL.html"), html_sheet::HtmlSheet(c));
    }
  }
}

TEST(SheetCompanions, EveryCompanionThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  const TempFolder folder;
  // A directory already holding the JSON document's name makes that write fail while the page's
  // name stays free.
  std::filesystem::create_directory(folder.path() / "Elwen.DL.json");
  const std::vector<CompanionFailure> failures =
      WriteSheetCompanions(files::FileRoot(folder.path()), "Elwen.DL",
                           sheet::test_characters::Multiclass(), {.json = true, .html = true});
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].fileName, "Elwen.DL.json");
  EXPECT_NE(failures[0].reason, "");
  EXPECT_TRUE(folder.Exists("Elwen.DL.html"));

  // In a folder that does not exist neither file can be written, and both failures must be
  // returned, not just the first.
  const TempFolder elsewhere;
  EXPECT_EQ(WriteSheetCompanions(files::FileRoot(elsewhere.path() / "no-such-folder"), "Elwen.DL",
                                 sheet::test_characters::Multiclass(), {.json = true, .html = true})
                .size(),
            2u);
}

}  // namespace
}  // namespace sheet_companions
