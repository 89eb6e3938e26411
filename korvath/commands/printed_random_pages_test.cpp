// The printable pages korvath --random --html writes for a sample of random characters of
// the shipped data, as a browser lays them out and prints them (page_printer.h): level-1
// characters, warriors with exceptional Strength, long names, multi-class casters. No text
// box overlaps another or leaves its box on A4 or on Letter, and a character with at most
// ten spells prints on one page of either (one with more on two). Skipped without a browser.
// The sheets' PDFs and a screenshot of a warrior's page stay in build/test-artifacts/html_sheet/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "common/testing/harness.h"
#include "korvath/commands/command_table.h"
#include "korvath/html_sheet/page_printer.h"

namespace commands {
namespace {

namespace fs = std::filesystem;
using html_sheet::printing::kPapers;
using html_sheet::printing::Measurement;
using html_sheet::printing::Paper;
using testing_support::TempFolder;

constexpr std::size_t kSpellsOnOnePage = 10;
// The height a page of each paper prints: the paper less the page's margins of 11 mm.
constexpr double kPrintedHeightMm[] = {297 - 22, 279.4 - 22};
static_assert(std::size(kPrintedHeightMm) == std::size(kPapers));

// Names of 40 to 50 characters, one without a blank.
constexpr const char* kLongNames =
    "Aurelianna Vespertine Moonwhisper of Silverdale\n"
    "Bartholomew Ignatius Thistlewood the Younger III\n"
    "Maximiliantheodorusvanderbergenschwarzwaldhausen\n"
    "Seraphina Lucretia Amaranth Delacroix-Windermere\n";

struct Page {
  std::string name;  // the file, for the messages
  std::string html;
  std::size_t spells = 0;
};

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

class PrintedRandomPages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = printer_.Missing()) GTEST_SKIP() << *missing;
    for (const auto& entry : fs::directory_iterator(KORVATH_DATA_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".txt")) data_.CopyFrom(entry.path(), name);
    }
  }

  // The pages of `--random --html` with the options, those the filter keeps, at most `most`.
  std::vector<Page> RandomPages(std::vector<std::string> options, std::size_t most,
                                const std::string& mustHold = "") {
    const TempFolder out;
    options.insert(options.begin(), {"--random", "--html", "--out", out.path().string()});
    RunKorvath(options);
    std::vector<Page> pages;
    for (const auto& entry : fs::directory_iterator(out.path())) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".html")) continue;
      const std::string html = out.Read(name);
      if (html.find(mustHold) == std::string::npos) continue;
      pages.push_back({name, html, Count(html, "class=\"spell-name\"")});
    }
    std::sort(pages.begin(), pages.end(),
              [](const Page& a, const Page& b) { return a.name < b.name; });
    if (pages.size() > most) pages.resize(most);
    return pages;
  }

  // Level-2 multi-class casters (nine spells) whose saved sheets got one spell more, made
  // into pages by --html: ten spells, the most that stay on the first page.
  std::vector<Page> TenSpellPages() {
    const TempFolder out;
    RunKorvath({"--random", "--count", "2", "--seed", "8", "--mode", "dm", "--world", "MK",
                "--race", "Half-Elf", "--class", "Fighter/Mage/Thief", "--level", "2", "--out",
                out.path().string()});
    std::vector<Page> pages;
    for (const auto& entry : fs::directory_iterator(out.path())) {
      const std::string name = entry.path().filename().string();
      out.Write(name, WithOneSpellMore(out.Read(name)));
      const fs::path page = out.path() / (name + ".html");
      RunKorvath({"--html", entry.path().string(), "--out", page.string()});
      const std::string html = out.Read(name + ".html");
      pages.push_back({name + " with a tenth spell", html, Count(html, "class=\"spell-name\"")});
      EXPECT_EQ(pages.back().spells, 10u);
    }
    return pages;
  }

  // The long sheet with the spell Sleep written after its first spell's row.
  static std::string WithOneSpellMore(std::string sheet) {
    const std::size_t header = sheet.find("\xBA Spells :");
    std::size_t row = header;
    for (int line = 0; line < 4; ++line) row = sheet.find("\r\n", row) + 2;
    const std::string first = sheet.substr(row, sheet.find("\r\n", row) + 2 - row);
    const std::size_t bar = first.find('\xB3');
    std::string added = first.substr(0, 2) + "Sleep";
    added += std::string(bar - added.size(), ' ') + first.substr(bar);
    return sheet.insert(row, added);
  }

  void RunKorvath(const std::vector<std::string>& line) {
    std::ostringstream said, err;
    EXPECT_EQ(RunCommandLine(line, {said, err, false, data_.path(), {}, {}}), 0) << err.str();
  }

  // Prints the page on both papers and checks its page count.
  void ExpectPages(const Page& page, const std::string& stem) {
    const int pages = page.spells > kSpellsOnOnePage ? 2 : 1;
    for (const Paper& paper : kPapers) {
      const fs::path pdf = printer_.Print(page.html, stem, paper);
      EXPECT_EQ(printer_.PdfInfo(pdf, "Pages"), std::to_string(pages))
          << page.name << " (" << page.spells << " spells) on " << paper.name;
    }
  }

  TempFolder data_;
  html_sheet::printing::PagePrinter printer_;
};

TEST_F(PrintedRandomPages, NoTextOverlapsAndAtMostTenSpellsPrintOnOnePage) {
  std::vector<Page> sample = RandomPages({"--count", "50", "--seed", "28"}, 50);
  const std::vector<Page> warriors =
      RandomPages({"--count", "150", "--seed", "4", "--class", "Fighter", "--method", "5"}, 3,
                  "class=\"score\">18 (");
  ASSERT_FALSE(warriors.empty()) << "no warrior with exceptional Strength among 150";
  const std::vector<Page> casters =
      RandomPages({"--count", "2", "--seed", "5", "--mode", "dm", "--world", "MK", "--race",
                   "Half-Elf", "--class", "Fighter/Mage/Thief", "--level", "5"},
                  2);
  const std::vector<Page> psionicCasters =
      RandomPages({"--count", "2", "--seed", "6", "--mode", "dm", "--world", "MK", "--race", "Elf",
                   "--class", "Mage/Psionicist", "--level", "7"},
                  2);
  const std::vector<Page> tenSpells = TenSpellPages();
  data_.Write("names.txt", kLongNames);
  const std::vector<Page> longNames =
      RandomPages({"--count", "4", "--seed", "7", "--mode", "dm", "--level", "3"}, 4);
  std::vector<Page> picked;
  for (const auto* kind : {&warriors, &casters, &psionicCasters, &tenSpells, &longNames}) {
    picked.insert(picked.end(), kind->begin(), kind->end());
  }
  sample.insert(sample.end(), picked.begin(), picked.end());

  std::vector<std::string> html;
  for (const Page& page : sample) html.push_back(page.html);
  for (std::size_t p = 0; p < std::size(kPapers); ++p) {
    const std::vector<Measurement> measured = printer_.Measure(html, kPapers[p]);
    const Page* tallest = nullptr;
    double tallestMm = 0;
    for (std::size_t k = 0; k < sample.size(); ++k) {
      SCOPED_TRACE(sample[k].name + " on " + kPapers[p].name);
      EXPECT_EQ(measured[k].problems, std::vector<std::string>{});
      if (sample[k].spells > kSpellsOnOnePage) continue;
      EXPECT_LE(measured[k].sheetHeightMm, kPrintedHeightMm[p]) << sample[k].spells << " spells";
      if (measured[k].sheetHeightMm > tallestMm) {
        tallestMm = measured[k].sheetHeightMm;
        tallest = &sample[k];
      }
    }
    // The tallest of the sample is printed too, as are the characters picked for their kind.
    ASSERT_NE(tallest, nullptr);
    ExpectPages(*tallest, std::string("tallest-on-") + kPapers[p].name);
    std::cerr << "the tallest on " << kPapers[p].name << ": " << tallest->name << ", " << tallestMm
              << " mm of " << kPrintedHeightMm[p] << "\n";
  }
  for (std::size_t k = 0; k < picked.size(); ++k) {
    ExpectPages(picked[k], "random-" + std::to_string(k));
  }
  printer_.Screenshot(warriors.front().html, "random-warrior-exceptional-strength");
}

}  // namespace
}  // namespace commands
