// Every converter writes its output in its input's encoding: UTF-8 in, UTF-8 out; code page
// 437 in, code page 437 out. A character code page 437 lacks survives in a copied line and
// is named on standard error, with its line, where a converted line cannot keep it.

#include <gtest/gtest.h>

#include <sstream>

#include "common/files/file_root.h"
#include "common/testing/harness.h"
#include "tools/classconv/first_generation.h"
#include "tools/common/line_ends_for_tests.h"
#include "tools/programs.h"

namespace tools {
namespace {

using testing_support::TempFolder;

std::string Sample(const std::string& name) {
  return files::FileRoot(KORVATH_DATA_DIR).ReadFile(name).value_or("");
}

struct ToolRun {
  std::string output;
  std::string err;
};

ToolRun Convert(const Tool& tool, const std::string& input) {
  TempFolder folder;
  folder.Write("in.txt", input);
  std::ostringstream out, err;
  EXPECT_EQ(RunTool(tool, {"in.txt", "out.txt"}, Console{out, err, false},
                    files::FileRoot(folder.path())),
            0);
  return {files::FileRoot(folder.path()).ReadFile("out.txt").value_or(""), err.str()};
}

// "Grüße" in code page 437 and in UTF-8; the euro sign only in UTF-8.
constexpr const char* kCp437Comment =
    "# Gr\x81\xe1"
    "e\n";
constexpr const char* kUtf8Comment =
    "# Gr\xc3\xbc\xc3\x9f"
    "e \xe2\x82\xac\n";

TEST(KeptEncoding, EachConverterKeepsTheEncodingOfACopiedComment) {
  const std::pair<const Tool*, std::string> cases[] = {
      {&kBrannock, Sample("races.txt")},
      {&kClassconv, Sample("old/classes1.txt")},
      {&kClassconv2, ConvertFirstGeneration(Sample("old/classes1.txt")).output},
      {&kSpellconv, Sample("old/spells.old")},
  };
  for (const auto& [tool, sample] : cases) {
    const std::string converted = tool->convert(sample).output;
    ASSERT_NE(converted, "") << tool->name;
    const ToolRun cp437 = Convert(*tool, kCp437Comment + sample);
    EXPECT_EQ(cp437.output, WithCrlf(kCp437Comment) + converted) << tool->name;
    const ToolRun utf8 = Convert(*tool, kUtf8Comment + sample);
    EXPECT_EQ(utf8.output, WithCrlf(kUtf8Comment) + converted) << tool->name;
    EXPECT_EQ(cp437.err + utf8.err, "") << tool->name;
  }
}

#define NO_TEXT "                    ;     ;"
#define TEN "          "

TEST(KeptEncoding, AConvertedLineKeepsWhatTheCodePageHoldsAndNamesWhatItLacks) {
  const ToolRun cp437 = Convert(kSpellconv, "Caf\x82;Alteration;1;;COD;5;\n");
  EXPECT_EQ(cp437.output, WithCrlf("Caf\x82" TEN ";Alteration;1;;\nCOD;" NO_TEXT "5;\n"));
  EXPECT_EQ(cp437.err, "");
  const ToolRun utf8 = Convert(kSpellconv,
                               "\xef\xbb\xbf# \xe2\x82\xac spells\n"
                               "Caf\xc3\xa9;Alteration;1;;COD;5;\n"
                               "Gold \xe2\x82\xac;Alteration;2;;COD;4;\n");
  EXPECT_EQ(utf8.output, WithCrlf("\xef\xbb\xbf# \xe2\x82\xac spells\n"
                                  "Caf\xc3\xa9" TEN ";Alteration;1;;\nCOD;" NO_TEXT "5;\n"
                                  "Gold ?" TEN ";Alteration;2;;\nCOD;" NO_TEXT "4;\n"));
  EXPECT_EQ(utf8.err,
            "spellconv: in.txt:3: character U+20AC is not in code page 437: read as \"?\"\n");
}

// Output lines are matched with the input's lines in order, so a line that held "?" stays one.
TEST(KeptEncoding, ALineOfTheSameTextAsADecodedOneStaysItself) {
  const ToolRun run = Convert(kSpellconv, "# ? spells\n# \xe2\x82\xac spells\n");
  EXPECT_EQ(run.output, WithCrlf("# ? spells\n# \xe2\x82\xac spells\n"));
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace tools
