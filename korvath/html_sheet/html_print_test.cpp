// The HTML sheet as a browser prints it (print_testing.h), and a screenshot of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "korvath/html_sheet/html_sheet.h"
#include "korvath/html_sheet/print_testing.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace html_sheet {
namespace {

namespace fs = std::filesystem;
using namespace sheet::test_characters;
using print_testing::kPapers;
using print_testing::Paper;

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

class HtmlPrint : public print_testing::BrowserPrint {
 protected:
  // Pages and paper; the values a player looks for first on the first page, and the whole
  // spell list on the last (a second page holds it alone).
  void ExpectPrinted(const character::Character& character, const std::string& stem, int pages) {
    for (const Paper& paper : kPapers) {
      const fs::path pdf = PrintPage(HtmlSheet(character), "html_sheet", stem, paper);
      ASSERT_TRUE(fs::exists(pdf)) << paper.name;
      EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(pages)) << stem << " on " << paper.name;
      EXPECT_NE(PdfInfo(pdf, "Page size").find(paper.pdfSize), std::string::npos) << stem;
      const std::string first = PdfText(pdf, 1);
      EXPECT_NE(first.find(character.name), std::string::npos) << paper.name;
      for (const classes::ClassEntry& entry : character.classes) {
        EXPECT_NE(first.find(entry.name), std::string::npos) << entry.name;
      }
      EXPECT_TRUE(StandsUnder(first, "HIT POINTS", std::to_string(character.hitPoints))) << first;
      const std::string last = PdfText(pdf, pages);
      for (const spells::SpellEntry& spell : character.spells) {
        EXPECT_NE(last.find(spell.name), std::string::npos) << spell.name << " on " << paper.name;
        if (pages > 1) {
          EXPECT_EQ(first.find(spell.name), std::string::npos) << spell.name;
        }
      }
    }
  }

  // A screenshot of the page's first screen page, kept for a person to look at.
  void Screenshot(const character::Character& character, const std::string& stem) {
    folder_.Write(stem + ".html", HtmlSheet(character));
    const fs::path png = ArtifactFolder("html_sheet") / (stem + "-page1.png");
    fs::remove(png);
    RunBrowser(stem + ".html", {"--window-size=800,1130", "--screenshot=" + png.string()});
    EXPECT_GT(fs::file_size(png), 10000u) << png;
  }
};

TEST_F(HtmlPrint, ATypicalFighterPrintsOnOnePageOfA4AndOfLetter) {
  ExpectPrinted(PrintedFighter(), "fighter", 1);
  Screenshot(PrintedFighter(), "fighter");
}

TEST_F(HtmlPrint, AMageWithTwentySpellsPrintsOnTwoPages) {
  ExpectPrinted(PrintedMage(), "mage", 2);
  Screenshot(PrintedMage(), "mage");
}

}  // namespace
}  // namespace html_sheet
