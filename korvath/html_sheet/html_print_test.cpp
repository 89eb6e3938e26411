// The HTML sheet as a browser prints it: headless Chromium makes the PDF, poppler's
// pdfinfo and pdftotext read it back. Skipped where no browser is installed (CI has one).
// The printed pages and a screenshot stay under the build folder for a person to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/testing/harness.h"
#include "common/testing/run_program.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace html_sheet {
namespace {

namespace fs = std::filesystem;
using namespace sheet::test_characters;
using testing_support::FindOnPath;
using testing_support::RunProgram;

constexpr std::chrono::seconds kDeadline{120};

std::optional<fs::path> FindBrowser() {
  for (const char* name : {"chromium-headless-shell", "chromium"}) {
    if (auto path = FindOnPath(name)) return path;
  }
  return std::nullopt;
}

fs::path ArtifactFolder() {
  const fs::path folder = fs::path(KORVATH_ARTIFACT_DIR) / "html_sheet";
  fs::create_directories(folder);
  return folder;
}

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

struct Paper {
  const char* name;     // as @page size names it
  const char* pdfSize;  // how pdfinfo names it
};
constexpr Paper kPapers[] = {{"A4", "(A4)"}, {"letter", "(letter)"}};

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
    browser_ = FindBrowser();
    pdfinfo_ = FindOnPath("pdfinfo");
    pdftotext_ = FindOnPath("pdftotext");
    if (!browser_) GTEST_SKIP() << "no chromium-headless-shell or chromium on PATH";
    if (!pdfinfo_ || !pdftotext_) GTEST_SKIP() << "no pdfinfo or pdftotext (poppler-utils)";
  }

  // Runs the browser on a page of the folder with a fresh profile of its own.
  void RunBrowser(const std::string& pageName, const std::vector<std::string>& action) {
    const fs::path profile = folder_.path() / ("profile-" + std::to_string(runs_++));
    std::vector<std::string> arguments = {browser_->string(),
                                          "--headless",
                                          "--disable-gpu",
                                          "--disable-quic",
                                          "--no-first-run",
                                          "--disable-background-networking",
                                          "--disable-component-update",
                                          "--disable-sync",
                                          "--disable-dev-shm-usage",  // a small /dev/shm
                                          "--user-data-dir=" + profile.string()};
    if (::geteuid() == 0) arguments.push_back("--no-sandbox");  // the sandbox refuses root
    arguments.insert(arguments.end(), action.begin(), action.end());
    arguments.push_back("file://" + (folder_.path() / pageName).string());
    const testing_support::ProgramRun run = RunProgram(arguments, folder_.path(), kDeadline);
    ASSERT_TRUE(run.finished) << "the browser did not end in time: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }

  // The page printed on the paper, as a PDF kept among the artifacts.
  fs::path Print(const character::Character& character, const std::string& stem,
                 const Paper& paper) {
    std::string page = HtmlSheet(character);
    page.insert(page.find("</head>"),
                "<style>@page { size: " + std::string(paper.name) + "; }</style>");
    const std::string pageName = stem + "-" + paper.name + ".html";
    folder_.Write(pageName, page);
    const fs::path pdf = ArtifactFolder() / (stem + "-" + paper.name + ".pdf");
    fs::remove(pdf);
    RunBrowser(pageName, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string()});
    return pdf;
  }

  std::string Tool(const fs::path& tool, const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {tool.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const testing_support::ProgramRun run = RunProgram(line, folder_.path(), kDeadline);
    EXPECT_TRUE(run.finished && run.exitCode == 0) << tool << ": " << run.output;
    return run.output;
  }

  std::string PdfInfo(const fs::path& pdf, const std::string& field) {
    const std::string info = Tool(*pdfinfo_, {pdf.string()});
    std::smatch match;
    const std::regex line(field + ":\\s*([^\\n]*)");
    return std::regex_search(info, match, line) ? match[1].str() : std::string();
  }

  // The text of one printed page, laid out as it stands.
  std::string PdfText(const fs::path& pdf, int page) {
    const fs::path text = folder_.path() / "text.txt";
    const std::string number = std::to_string(page);
    Tool(*pdftotext_, {"-layout", "-f", number, "-l", number, pdf.string(), text.string()});
    return folder_.Read("text.txt");
  }

  // Pages and paper; the values a player looks for first on the first page, and the whole
  // spell list on the last (a second page holds it alone).
  void ExpectPrinted(const character::Character& character, const std::string& stem, int pages) {
    for (const Paper& paper : kPapers) {
      const fs::path pdf = Print(character, stem, paper);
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
    const fs::path png = ArtifactFolder() / (stem + "-page1.png");
    fs::remove(png);
    RunBrowser(stem + ".html", {"--window-size=800,1130", "--screenshot=" + png.string()});
    EXPECT_GT(fs::file_size(png), 10000u) << png;
  }

  testing_support::TempFolder folder_;
  std::optional<fs::path> browser_, pdfinfo_, pdftotext_;
  int runs_ = 0;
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
