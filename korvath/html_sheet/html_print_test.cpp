// The HTML sheet as a browser prints it (page_printer.h): headless Chromium makes the PDF,
// poppler's pdfinfo and pdftotext read it back. Skipped where no browser is installed (CI
// has one). The printed pages and a screenshot stay under the build folder for a person to
// look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/testing/harness.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/html_sheet/page_printer.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace html_sheet {
namespace {

namespace fs = std::filesystem;
using namespace sheet::test_characters;
using printing::kPapers;
using printing::Paper;

// A typical fighter: proficiencies, slots left, notes of race and class.
character::Character PrintedFighter() {
  character::Character c = Fighter();
  c.race->description = {"Humans may be of any class and reach any level."};
  c.classes[0].description = {"May specialise in one weapon.",
                              "Gains a follower stronghold at 9th level."};
  return c;
}

// A single-class mage with twenty spells in the spellbook.
character::Character PrintedMage() {
  character::Character c = Multiclass();
  c.name = "Zarathena the Grey";
  c.classes = {MakeClass("Mage", classes::kWizard, 7, {"Cannot wear armour while casting."})};
  c.wizardSpellsPerLevel = {4, 3, 2, 1};
  c.thievingSkills = {};
  c.hitPoints = 19;
  c.spells.clear();
  const char* names[] = {"Burning Hands", "Charm Person",   "Detect Magic", "Magic Missile",
                         "Shield",        "Sleep",          "Blindness",    "Invisibility",
                         "Knock",         "Levitate",       "Mirror Image", "Web",
                         "Dispel Magic",  "Fireball",       "Fly",          "Lightning Bolt",
                         "Slow",          "Dimension Door", "Wall of Fire", "Polymorph Other"};
  int level = 1;
  for (int i = 0; i < 20; ++i) {
    if (i == 6 || i == 12 || i == 17) ++level;
    c.spells.push_back(Spell(names[i], level, "Player's Handbook", 130 + 3 * i));
  }
  return c;
}

// A warrior of Strength 18/71 with notes of race and class over several lines each.
character::Character StrongWarrior() {
  character::Character c = PrintedFighter();
  c.attributes[attributes::kStrength].score = 18;
  c.attributes[attributes::kStrength].exceptionalStrength = 71;
  c.abilityModifiers.hitProbability = 2;
  c.abilityModifiers.damageAdjustment = 4;
  c.race->description = {"The most numerous and restless of the peoples. Humans live everywhere,",
                         "learn every craft and every art, and may rise to any level in any class,",
                         "but a human follows one class at a time."};
  c.classes[0].description = {"A master of arms and armour who lives by strength and training.",
                              "Only a fighter may specialise in a weapon; at ninth level he may",
                              "build a keep and draw a following of soldiers."};
  return c;
}

// Whether the value stands under the label in the text of a printed page (pdftotext
// -layout): on one of the next lines, starting within the label's columns.
bool StandsUnder(const std::string& text, const std::string& label, const std::string& value) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::regex number("\\b" + value + "\\b");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t column = lines[i].find(label);
    if (column == std::string::npos) continue;
    for (std::size_t j = i + 1; j < std::min(lines.size(), i + 4); ++j) {
      for (std::sregex_iterator it(lines[j].begin(), lines[j].end(), number), end; it != end;
           ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        if (at + 2 >= column && at <= column + label.size()) return true;
      }
    }
  }
  return false;
}

class HtmlPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = printer_.Missing()) GTEST_SKIP() << *missing;
  }

  // Pages and paper; the values a player looks for first on the first page, and the whole
  // spell list on the last (a second page holds it alone).
  void ExpectPrinted(const character::Character& character, const std::string& stem, int pages) {
    for (const Paper& paper : kPapers) {
      const fs::path pdf = printer_.Print(HtmlSheet(character), stem, paper);
      ASSERT_TRUE(fs::exists(pdf)) << paper.name;
      EXPECT_EQ(printer_.PdfInfo(pdf, "Pages"), std::to_string(pages))
          << stem << " on " << paper.name;
      EXPECT_NE(printer_.PdfInfo(pdf, "Page size").find(paper.pdfSize), std::string::npos) << stem;
      const std::string first = printer_.PdfText(pdf, 1);
      EXPECT_NE(first.find(character.name), std::string::npos) << paper.name;
      for (const classes::ClassEntry& entry : character.classes) {
        EXPECT_NE(first.find(entry.name), std::string::npos) << entry.name;
      }
      EXPECT_TRUE(StandsUnder(first, "HIT POINTS", std::to_string(character.hitPoints))) << first;
      const std::string last = printer_.PdfText(pdf, pages);
      for (const spells::SpellEntry& spell : character.spells) {
        EXPECT_NE(last.find(spell.name), std::string::npos) << spell.name << " on " << paper.name;
        if (pages > 1) {
          EXPECT_EQ(first.find(spell.name), std::string::npos) << spell.name;
        }
      }
    }
  }

  void Screenshot(const character::Character& character, const std::string& stem) {
    const fs::path png = printer_.Screenshot(HtmlSheet(character), stem);
    EXPECT_GT(fs::file_size(png), 10000u) << png;
  }

  printing::PagePrinter printer_;
};

TEST_F(HtmlPrint, ATypicalFighterPrintsOnOnePageOfA4AndOfLetter) {
  ExpectPrinted(PrintedFighter(), "fighter", 1);
  Screenshot(PrintedFighter(), "fighter");
}

TEST_F(HtmlPrint, NoTextOverlapsAnotherOrLeavesItsBoxOnEitherPaper) {
  for (const auto& [stem, character] : {std::pair{"fighter", PrintedFighter()},
                                        {"mage", PrintedMage()},
                                        {"strength-18-71", StrongWarrior()}}) {
    for (const Paper& paper : kPapers) {
      const printing::Measurement measured = printer_.Measure(HtmlSheet(character), paper);
      EXPECT_EQ(measured.problems, std::vector<std::string>{}) << stem << " on " << paper.name;
      EXPECT_GT(measured.sheetHeightMm, 100) << stem;
    }
  }
  ExpectPrinted(StrongWarrior(), "strength-18-71", 1);
  Screenshot(StrongWarrior(), "strength-18-71");
}

TEST_F(HtmlPrint, TheMeasuringCopyFindsAScoreRunningOutOfItsBox) {
  // The score box as narrow as it was before it held exceptional Strength.
  const std::string narrow =
      printing::WithInHead(HtmlSheet(StrongWarrior()),
                           "<style>.abilities .attribute { grid-template-columns: 28mm 16mm 1fr; }"
                           ".attribute .score { font-size: 13pt; }</style>");
  const printing::Measurement measured = printer_.Measure(narrow, kPapers[0]);
  const auto found = [&measured](const std::string& problem) {
    return std::find(measured.problems.begin(), measured.problems.end(), problem) !=
           measured.problems.end();
  };
  EXPECT_TRUE(found("overflow: \"18 (71)\" out of DIV.score"))
      << testing::PrintToString(measured.problems);
  EXPECT_TRUE(
      std::any_of(measured.problems.begin(), measured.problems.end(),
                  [](const std::string& p) { return p.starts_with("overlap: \"18 (71)\""); }))
      << testing::PrintToString(measured.problems);
}

TEST_F(HtmlPrint, AMageWithTwentySpellsPrintsOnTwoPages) {
  ExpectPrinted(PrintedMage(), "mage", 2);
  Screenshot(PrintedMage(), "mage");
}

}  // namespace
}  // namespace html_sheet
