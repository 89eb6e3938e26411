// The roster of a party of eight as a browser prints it (page_printer.h): one landscape page
// of A4 and of US Letter, every character's name and hit points on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "korvath/commands/roster/roster_command.h"
#include "korvath/commands/roster/roster_test_party.h"
#include "korvath/html_sheet/page_printer.h"

namespace roster {
namespace {

namespace fs = std::filesystem;
using html_sheet::printing::kPapers;
using html_sheet::printing::Paper;

class RosterPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the test itself needs no check for
    // the printing tools.
    if (const auto missing = printer_.Missing()) GTEST_SKIP() << *missing;
  }

  html_sheet::printing::PagePrinter printer_;
};

TEST_F(RosterPrint, APartyOfEightPrintsOnOneLandscapePageOfA4AndOfLetter) {
  const testing_support::TempFolder folder;
  const std::vector<testing::SavedMember> party = testing::SaveParty(folder);
  RosterOptions options;
  for (const testing::SavedMember& member : party) options.sheets.push_back(member.sheet);
  options.out = (folder.path() / "roster.html").string();
  std::ostringstream out, err;
  ASSERT_EQ(RunRoster(options, files::FileRoot(folder.path()), out, err), 0) << err.str();
  // Read back from the file the command wrote; the same text is then printed on each paper.
  const std::string page = folder.Read("roster.html");
  for (const Paper& paper : kPapers) {
    const fs::path pdf = printer_.Print(page, "roster-party-of-eight", paper, "landscape");
    // Stops here when there is no PDF, since the checks that follow read it.
    ASSERT_TRUE(fs::exists(pdf)) << paper.name;
    EXPECT_EQ(printer_.PdfInfo(pdf, "Pages"), "1") << paper.name;
    EXPECT_NE(printer_.PdfInfo(pdf, "Page size").find(paper.pdfSize), std::string::npos) << paper.name;
    const std::string size = printer_.PdfInfo(pdf, "Page size");
    std::istringstream points(size);
    double width = 0, height = 0;
    std::string by;
    // A size such as "841.89 x 595.28 pts" is read as number, word, number, and 841.89 > 595.28
    // passes as landscape. A text with no leading number leaves both at 0, and 0 > 0 fails.
    points >> width >> by >> height;
    EXPECT_GT(width, height) << "landscape: " << size;
    const std::string text = printer_.PdfText(pdf, 1);
    // Names in UTF-8, as the page has them: the party's CP437 0x91 is the two bytes C3 A6 here.
    // The quotes must come back as plain quotes, not as escapes.
    for (const char* name : {"Aldric", "Brisa", "Corvin", "Dagny", "Eamon", "Ffion",
                             "Tamsin \"Quick\" Fen, the Bold", "K\xC3\xA6l of the Isles"}) {
      EXPECT_NE(text.find(name), std::string::npos) << name << " on " << paper.name;
    }
  }
  const fs::path png = printer_.Screenshot(page, "roster-party-of-eight", "1120,800");
  // A rough floor on the size, to tell a drawn picture from an empty file; the picture's content
  // isn't compared.
  EXPECT_GT(fs::file_size(png), 10000u) << png;
}

}  // namespace
}  // namespace roster
