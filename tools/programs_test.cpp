/*
 * Runs the four converters inside the test process: RunProgram hands a Tool, its arguments and a
 * temporary folder to RunTool and returns the exit code with the text of both streams. The tests
 * compare that text, and the files left in the folder, with what is expected. Usage texts and
 * refusals come on the output stream with code 0, so only the text tells a refusal from a
 * conversion.
 */
#include "tools/programs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/harness.h"

namespace tools {
namespace {

using testing_support::TempFolder;

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// The string streams take the place of the console and are copied into the result only after
// RunTool has returned, so out and err hold all that the run wrote to them.
Outcome RunProgram(const Tool& tool, const std::vector<std::string>& arguments,
                   const TempFolder& folder) {
  std::ostringstream out, err;
  const int code =
      RunTool(tool, arguments, Console{out, err, false}, files::FileRoot(folder.path()));
  return {code, out.str(), err.str()};
}

TEST(Programs, PrintTheirUsageTexts) {
  const std::pair<const Tool*, const char*> cases[] = {
      {&kBrannock,
       "Usage : brannock <infile> <outfile>\n\n"
       "Adds thief-kits to <infile> file and writes them into <outfile>.\n"
       "Use only on files of new format!\n"},
      {&kClassconv,
       "Usage : convert <infile> <outfile>\n\n"
       "Converts an old classes definition file to the new format.\n"
       "If used on the new file format, the output will be wrong !\n"},
      {&kClassconv2,
       "Usage : convert <infile> <outfile>\n\n"
       "Converts an old classes definition file to the new format.\n"
       "If used on the new file format, the output will be wrong !\n"},
      {&kSpellconv,
       "Usage : convert <infile> <outfile>\n\n"
       "Converts the old SPELLS.TXT format to new one.\n"
       "If used on the new file format, the output will be wrong !\n"},
  };
  TempFolder folder;
  for (const auto& [tool, usage] : cases) {
    // One argument is one short of the two file names a conversion needs, which brings up the
    // usage text.
    const Outcome outcome = RunProgram(*tool, {"only-one.txt"}, folder);
    EXPECT_EQ(outcome.code, 0) << tool->name;
    EXPECT_EQ(outcome.out, usage) << tool->name;
    EXPECT_EQ(RunProgram(*tool, {"--version"}, folder).out,
              std::string(tool->name) + " " + KORVATH_VERSION + "\n");
  }
}

TEST(Programs, EachRefusesTheSameFileAndLeavesItUnchanged) {
  for (const Tool* tool : {&kBrannock, &kClassconv, &kClassconv2, &kSpellconv}) {
    // A new folder for each tool keeps a file changed by one of them from reaching the next.
    TempFolder folder;
    folder.CopyFrom(std::string(KORVATH_DATA_DIR) + "/old/classes1.txt", "data.txt");
    const std::string before = folder.Read("data.txt");
    // The second spelling names the same file by another path; comparing the two arguments as
    // plain strings would miss it.
    for (const char* output : {"data.txt", "./data.txt"}) {
      const Outcome outcome = RunProgram(*tool, {"data.txt", output}, folder);
      EXPECT_EQ(outcome.code, 0) << tool->name;
      EXPECT_EQ(outcome.out, "<infile> must be different from <outfile> !\n") << tool->name;
      EXPECT_EQ(folder.Read("data.txt"), before) << tool->name;
    }
  }
}

TEST(Programs, ClassconvRefusesTheWrongFormatAndWritesNoOutput) {
  TempFolder folder;
  folder.Write("classes2.txt", "Mage;Wizard;\n.\nTrue Neutral.\n0,0,0,9,0,0;\n");
  Outcome outcome = RunProgram(kClassconv, {"classes2.txt", "out.txt"}, folder);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.out, "File is of wrong format !\n");
  // A refused run must not leave even an empty output behind.
  EXPECT_FALSE(folder.Exists("out.txt"));
  // An output of an earlier run stays as it was.
  folder.Write("out.txt", "earlier");
  outcome = RunProgram(kClassconv, {"classes2.txt", "out.txt"}, folder);
  EXPECT_EQ(outcome.out, "File is of wrong format !\n");
  EXPECT_EQ(folder.Read("out.txt"), "earlier");
}

TEST(Programs, ConvertTheShippedSamplesFileToFile) {
  TempFolder folder;
  folder.CopyFrom(std::string(KORVATH_DATA_DIR) + "/old/classes1.txt", "classes1.txt");
  folder.CopyFrom(std::string(KORVATH_DATA_DIR) + "/old/spells.old", "spells.old");
  EXPECT_EQ(RunProgram(kClassconv, {"classes1.txt", "classes2.txt"}, folder).code, 0);
  // Reads what the run before it wrote, so these two cannot change places.
  EXPECT_EQ(RunProgram(kClassconv2, {"classes2.txt", "classes.txt"}, folder).code, 0);
  EXPECT_EQ(RunProgram(kSpellconv, {"spells.old", "spells.txt"}, folder).code, 0);
  const std::string classes = folder.Read("classes.txt");
  EXPECT_NE(classes.find("Chaotic Good;Chaotic Neutral;Chaotic Evil.\r\n"), std::string::npos);
  const std::string spells = folder.Read("spells.txt");
  // Wish is the sample's last spell and has no weight: the ";" that ends the blank page is
  // followed at once by the one that ends the empty weight.
  EXPECT_TRUE(spells.ends_with(
      "\r\nWish          ;Conjuration;9;;\r\nCOD;                    ;     ;;\r\n"))
      << spells;
}

TEST(Programs, SpellconvNamesASpellWhoseHashStartsAComment) {
  TempFolder folder;
  folder.Write("old.txt", "Web;Invocation;2;;COD;7;\nHash # inside;Invocation;1;;COD;5;\n");
  const Outcome outcome = RunProgram(kSpellconv, {"old.txt", "new.txt"}, folder);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.err,
            "spellconv: old.txt:2: the \"#\" of \"Hash # inside          \" starts a comment in "
            "spells.txt: the spell will not be read\n");
  // The note is only a warning: the code stays 0 and the spell is still written, "#" included.
  EXPECT_NE(folder.Read("new.txt").find("Hash # inside          ;Invocation;1;;\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tools
