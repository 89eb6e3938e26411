/*
 * Checks ParseSources on text held in memory: how a line splits at its semicolons, what is cut or
 * defaulted and reported through Diagnostics, and that comment and blank lines give no entry.
 */
#include "common/spells/source_file.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

SourceEntry Source(const std::string& name, const std::string& code) {
  return {name, code, true};
}

TEST(SourceFile, ReadsNameAndCode) {
  const auto sources = ParseSources(
      "# sources\r\n"
      "Arcane Codex;COD;\r\n"
      "  Tome of the Sages ;  TOS  ;\r\n");
  // Blanks before the first ";" stay in the name; blanks around the code go.
  EXPECT_EQ(sources, (std::vector<SourceEntry>{Source("Arcane Codex", "COD"),
                                               Source("Tome of the Sages ", "TOS")}));
}

TEST(SourceFile, ReportsWhatItDefaultsAndCuts) {
  struct Case {
    const char* line;
    SourceEntry expected;
    const char* finding;
  };
  // Each line sets off exactly one finding. "CODEXES" has seven characters and keeps its first
  // five; the long name is cut right after "of", its 20th character.
  const std::vector<Case> cases = {
      {"Arcane Codex", Source("", ""), "no \";\": empty name and code"},
      {"Arcane Codex;COD", Source("Arcane Codex", ""),
       "code not closed by \";\": empty code, the book matches no spell"},
      {"Arcane Codex;CODEXES;", Source("Arcane Codex", "CODEX"), "code cut to 5 characters"},
      {"The Complete Book of Wizards;CBW;", Source("The Complete Book of", "CBW"),
       "name cut to 20 characters"},
  };
  for (const Case& c : cases) {
    text::Diagnostics diagnostics;
    const auto sources = ParseSources(c.line, &diagnostics);
    // ASSERT, not EXPECT: it ends the test before sources[0] is read from an empty vector.
    ASSERT_EQ(sources.size(), 1u) << c.line;
    EXPECT_EQ(sources[0], c.expected) << c.line;
    ASSERT_EQ(diagnostics.entries().size(), 1u) << c.line;
    EXPECT_EQ(diagnostics.entries()[0].message, c.finding);
    EXPECT_EQ(diagnostics.entries()[0].file, "sources.txt");
  }
}

TEST(SourceFile, AnEmptyFileGivesNoBooks) {
  EXPECT_TRUE(ParseSources("").empty());
  // The second line is blank, so neither kind of skipped line may leave an empty entry behind.
  EXPECT_TRUE(ParseSources("# only a comment\n\n").empty());
}

}  // namespace
}  // namespace spells
