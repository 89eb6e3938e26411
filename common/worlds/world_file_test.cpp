/*
 * Feeds ParseWorlds small file texts and checks the entries, their order and the findings. The
 * first two tests look at the entries alone; the last two pass a sink and look at line numbers and
 * messages.
 */
#include "common/worlds/world_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace worlds {
namespace {

struct WorldCase {
  const char* line;
  const char* name;
  const char* code;
};

TEST(ParseWorlds, LineRules) {
  // The name keeps its trailing blanks while the code loses blanks on both sides. In "Hash;#X;"
  // the comment is cut first, which leaves "Hash;" and so a code that is never closed. Text after
  // the second semicolon is ignored.
  const WorldCase cases[] = {
      {"Middle Lands;ML;", "Middle Lands", "ML"},
      {"A name of twenty-five chs;X;", "A name of twenty-fiv", "X"},
      {"Long Code;ABCDE;", "Long Code", "ABC"},
      {"Spaced;  DS  ;", "Spaced", "DS"},
      {"Trailing   ;DS;", "Trailing   ", "DS"},
      {"Unclosed;DS", "Unclosed", ""},
      {"No separator at all", "", ""},
      {"Extra;EX;anything;else", "Extra", "EX"},
      {"   Lead;LD; # a comment", "Lead", "LD"},
      {"Hash;#X;", "Hash", ""},
  };
  for (const WorldCase& c : cases) {
    auto worlds = ParseWorlds(std::string(c.line) + "\r\n");
    // Even a line without a semicolon must give one entry, and the index below relies on it.
    ASSERT_EQ(worlds.size(), 1u) << c.line;
    EXPECT_EQ(worlds[0].name, c.name) << c.line;
    EXPECT_EQ(worlds[0].code, c.code) << c.line;
  }
}

TEST(ParseWorlds, SkipsCommentsAndBlankLinesAndKeepsFileOrder) {
  // Of these six lines four are skipped: two hold only a comment, one is empty and one is blank.
  auto worlds = ParseWorlds("# worlds\n\n   \nOne;A;\n  # x\nTwo;B;\n");
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[0].name, "One");
  EXPECT_EQ(worlds[1].name, "Two");
  EXPECT_TRUE(ParseWorlds("").empty());
  EXPECT_TRUE(ParseWorlds("# only\n").empty());
}

TEST(ParseWorlds, ReportsDefaultsTaken) {
  text::Diagnostics sink;
  ParseWorlds("Good;G;\nBad\n", &sink);
  ASSERT_EQ(sink.entries().size(), 1u);
  // "Bad" has no semicolon; its number counts from the file's first line.
  EXPECT_EQ(sink.entries()[0].line, 2);
}

TEST(ParseWorlds, ReportsNamesAndCodesCut) {
  text::Diagnostics sink;
  // Blanks around the code are no part of it; a name of exactly 20 characters is whole.
  ParseWorlds("A name of twenty ch.;AB ;\nTwenty-one characters;ABC;\nShort;ABCD;\n", &sink);
  std::vector<std::string> found;
  for (const text::Diagnostic& d : sink.entries()) {
    found.push_back(std::to_string(d.line) + ": " + d.message);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"2: world name cut to 20 characters",
                                             "3: world code cut to 3 characters"}));
}

}  // namespace
}  // namespace worlds
