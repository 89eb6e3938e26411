/*
 * Feeds argument lists to the parser and compares all four fields of the result, then splits the
 * usage text into lines and measures them. The cases mix cut names, unknown options and repeated
 * names, since a later name has to replace the earlier verdict as well as the earlier name.
 */
#include "lumeric/spellbook_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lumeric {
namespace {

using Arguments = std::vector<std::string>;

struct Case {
  Arguments arguments;
  bool unusable;
  std::string fileName;
  bool overwrite;
  bool update;
};

TEST(ParseSpellbookArguments, FileNameAndOptions) {
  const Case cases[] = {
      {{}, true, "", false, false},
      {{"/o"}, true, "", true, false},
      {{"/U", "/x"}, true, "", false, true},
      {{"ABCDEFGHI.TXT"}, true, "ABCDEFGHI.TX", false, false},  // 9 before the dot
      {{"BOOK.TEXT"}, true, "BOOK.TEXT", false, false},         // 4 after the dot
      {{"A.B.C"}, true, "A.B.C", false, false},
      {{"ABCDEFGHI"}, true, "ABCDEFGHI", false, false},
      {{"ABCDEFGH"}, false, "ABCDEFGH", false, false},
      {{"BOOK.TXT", "/o"}, false, "BOOK.TXT", true, false},
      {{"/u", "book.txt"}, false, "book.txt", false, true},
      {{"/O", "/u", "BOOK.TXT"}, false, "BOOK.TXT", true, true},
      {{"/", "BOOK."}, false, "BOOK.", false, false},
      {{"BAD.NAME1", "GOOD.TXT"}, false, "GOOD.TXT", false, false},  // the last name counts
      {{"GOOD.TXT", "BAD.NAME1"}, true, "BAD.NAME1", false, false},
      {{"x/y.txt"}, true, "x/y.txt", false, false},
      {{"..\\x"}, true, "..\\x", false, false},
      {{""}, true, "", false, false},
      {{"."}, true, ".", false, false},  // the folder itself
      {{".."}, true, "..", false, false},
  };
  for (const Case& c : cases) {
    const SpellbookArguments parsed = ParseSpellbookArguments(c.arguments);
    // back() on an empty list is undefined, so the case without arguments gets its own label.
    const std::string label = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(parsed.unusable, c.unusable) << label;
    EXPECT_EQ(parsed.fileName, c.fileName) << label;
    // The flags are checked for unusable names too: "/o" alone sets overwrite although no file
    // name was given.
    EXPECT_EQ(parsed.overwrite, c.overwrite) << label;
    EXPECT_EQ(parsed.update, c.update) << label;
  }
}

TEST(SpellbookUsageText, ElevenLinesOfSixtyCharacters) {
  std::istringstream text(SpellbookUsageText());
  std::vector<std::string> lines;
  // getline drops the "\n", so the 61 characters written for a line come back as 60.
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // Stops the test on a wrong count, because lines[10] below would otherwise read past the end.
  ASSERT_EQ(lines.size(), 11u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 60u) << line;
  EXPECT_EQ(lines[0].substr(0, 7), "Usage :");
  EXPECT_EQ(lines[2].substr(0, 26), "lumeric <savefile> [/o|/u]");
  EXPECT_EQ(lines[10], "           be updated (spells are kept, new ones are added) ");
}

}  // namespace
}  // namespace lumeric
