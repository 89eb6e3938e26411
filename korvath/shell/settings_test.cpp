/*
 * Checks which settings come out of short korvath.ini texts, and what is reported about lines that
 * are not taken. Most tests pass their text straight to ParseSettings through the fixture; the
 * last two go through ReadSettings and a file in the temporary folder. Several tests put two lines
 * for the same key in one text, because the outcome depends on their order and on whether the
 * later value is valid.
 */
#include "korvath/shell/settings.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace shell {
namespace {

using testing_support::TempFolder;

// GoogleTest builds a new fixture for each test, so a method file written in one test does not
// exist in the next.
class SettingsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Must stay below folder: members are initialised in the order they are declared, and this one
  // needs the folder's path.
  files::FileRoot files{folder.path()};
  // Two worlds share the code "MK" and differ only in name, so a test can tell which of them was
  // chosen.
  std::vector<worlds::WorldEntry> worlds = {{"First", "MK"}, {"Dunes", "DS"}, {"Second", "MK"}};
  Settings Parse(const std::string& content) { return ParseSettings(content, worlds, files); }
};

// The other tests lean on these values: when they expect '-', "-" or 95, they mostly mean that a
// line was refused and the default stayed.
TEST_F(SettingsTest, EmptyFileGivesTheDefaults) {
  Settings s = Parse("");
  EXPECT_EQ(s.mode, '-');
  EXPECT_EQ(s.spellbookAnswer, '-');
  EXPECT_TRUE(s.longSheet);
  EXPECT_EQ(s.rollingMethod, "-");
  EXPECT_FALSE(s.world.has_value());
  EXPECT_EQ(s.skillMaximum, 95);
  EXPECT_FALSE(s.htmlSheet);
  EXPECT_FALSE(s.jsonSheet);
}

TEST_F(SettingsTest, HtmlSheetIsAskedForWithYAndTheLastValidAnswerHolds) {
  EXPECT_TRUE(Parse("html sheet = y # printable page too").htmlSheet);
  // "maybe" is refused and the earlier "Y" stays, while the "n" in the next check is valid and
  // takes it back.
  EXPECT_TRUE(Parse("HTML SHEET=Y\nHTML SHEET=maybe").htmlSheet);
  EXPECT_FALSE(Parse("HTML SHEET=Y\nHtml Sheet = n").htmlSheet);
  // Only the single letter counts, so "yes" is refused; in the next check the key lacks its blank
  // and is not found at all.
  EXPECT_FALSE(Parse("HTML SHEET=yes").htmlSheet);
  EXPECT_FALSE(Parse("HTMLSHEET=Y").htmlSheet);
  // The key shares no line with the others.
  const Settings s = Parse("HTML SHEET = Y\nSAVEFILE = SHORT\nSPELLBOOK = N");
  EXPECT_TRUE(s.htmlSheet);
  EXPECT_FALSE(s.longSheet);
  EXPECT_EQ(s.spellbookAnswer, 'N');
}

TEST_F(SettingsTest, JsonSheetIsAskedForWithYApartFromTheHtmlSheet) {
  EXPECT_TRUE(Parse("json sheet = y # the document too").jsonSheet);
  EXPECT_TRUE(Parse("JSON SHEET=Y\nJSON SHEET=maybe").jsonSheet);
  EXPECT_FALSE(Parse("JSON SHEET=Y\nJson Sheet = n").jsonSheet);
  EXPECT_FALSE(Parse("JSON SHEET=yes").jsonSheet);
  // Each flag is set alone and the other checked. Both setters share one helper, so a mix-up of
  // the two fields would show here.
  const Settings json = Parse("JSON SHEET = Y");
  EXPECT_TRUE(json.jsonSheet);
  EXPECT_FALSE(json.htmlSheet);
  const Settings html = Parse("HTML SHEET = Y");
  EXPECT_FALSE(html.jsonSheet);
  EXPECT_TRUE(html.htmlSheet);
}

TEST_F(SettingsTest, KeysInAnyCaseWithBlanksAndComments) {
  // The text mixes CR LF and LF line ends, and gives keys and values in differing case with blanks
  // around them.
  Settings s = Parse("  mode =  player  # who plays\r\nSaveFile=short\nspellbook = y\n");
  EXPECT_EQ(s.mode, 'P');
  EXPECT_FALSE(s.longSheet);
  EXPECT_EQ(s.spellbookAnswer, 'Y');
  EXPECT_EQ(Parse("MODE=dm").mode, 'D');
  EXPECT_EQ(Parse("MODE=raise").mode, '-');
  EXPECT_EQ(Parse("# MODE=DM").mode, '-');
}

TEST_F(SettingsTest, WorldByExactCodeTheLastOfEqualCodesWins) {
  // The search runs through the whole list, so the second "MK" replaces the first. An unknown
  // code, as in the last check, leaves the world already found.
  EXPECT_EQ(Parse("WORLD = MK").world->name, "Second");
  EXPECT_EQ(Parse("WORLD=DS").world->name, "Dunes");
  EXPECT_FALSE(Parse("WORLD=ds").world.has_value());
  EXPECT_FALSE(Parse("WORLD=XX").world.has_value());
  EXPECT_EQ(Parse("WORLD=DS\nWORLD=XX").world->name, "Dunes");
}

TEST_F(SettingsTest, RollingMethodValues) {
  // The file must exist before the text is parsed, since the setter asks the file root for it. Its
  // content plays no part here.
  folder.Write("my.mth", "x");
  EXPECT_EQ(Parse("ROLLING METHOD = enter").rollingMethod, "8");
  EXPECT_EQ(Parse("Rolling Method=3").rollingMethod, "3");
  // 7 lies outside the digits 0 to 6 and is then looked for as a file, which does not exist.
  EXPECT_EQ(Parse("ROLLING METHOD=7").rollingMethod, "-");
  EXPECT_EQ(Parse("ROLLING METHOD=my.mth").rollingMethod, "my.mth");
  EXPECT_EQ(Parse("ROLLING METHOD=none.mth").rollingMethod, "-");
  // With a digit set first, the file name is refused; in the opposite order, in the next check,
  // the digit replaces the file name.
  EXPECT_EQ(Parse("ROLLING METHOD=1\nROLLING METHOD=my.mth").rollingMethod, "1");
  EXPECT_EQ(Parse("ROLLING METHOD=my.mth\nROLLING METHOD=2").rollingMethod, "2");
  EXPECT_EQ(Parse("ROLLING METHOD=enter\nROLLING METHOD=my.mth").rollingMethod, "8");
  folder.Write("abcdefgh.mth", "x");
  // The value has 15 characters and the first 12 are kept, which drops "XYZ".
  EXPECT_EQ(Parse("ROLLING METHOD = abcdefgh.mthXYZ").rollingMethod, "abcdefgh.mth");
  EXPECT_EQ(Parse("ROLLING METHOD = 12").rollingMethod, "-");
}

TEST_F(SettingsTest, SkillMaximumKeepsTheLowEightBits) {
  EXPECT_EQ(Parse("SKILL MAXIMUM = 80").skillMaximum, 80);
  // 300 - 256 = 44.
  EXPECT_EQ(Parse("SKILL MAXIMUM = 300").skillMaximum, 44);
  EXPECT_EQ(Parse("SKILL MAXIMUM = 80\nSKILL MAXIMUM = lots").skillMaximum, 95);
  // -1 has all its low eight bits set, which reads as 255 without a sign.
  EXPECT_EQ(Parse("SKILL MAXIMUM = -1").skillMaximum, 255);
  // The "$" marks a hexadecimal number: 4 * 16 = 64.
  EXPECT_EQ(Parse("skill maximum=$40").skillMaximum, 64);
  EXPECT_EQ(Parse("SKILL MAXIMUM = 80\nSKILL MAXIMUM").skillMaximum, 95);  // no "=": the line
}

TEST_F(SettingsTest, AnInvalidLaterValueLeavesTheEarlierOne) {
  EXPECT_EQ(Parse("SPELLBOOK=N\nSPELLBOOK=maybe").spellbookAnswer, 'N');
}

TEST_F(SettingsTest, KeysAreFoundAnywhereInTheLineButNotInTheComment) {
  // The key is found in the middle of a sentence and in lower case; the value is what follows the
  // "=".
  EXPECT_EQ(Parse("the world I play = DS").world->name, "Dunes");
  EXPECT_EQ(Parse("Preset: Mode = PLAYER").mode, 'P');
  // "SAVE" alone is no key, and the full key stands only in the comment, so the long sheet stays.
  EXPECT_EQ(Parse("SAVE = SHORT # SAVEFILE").longSheet, true);
}

TEST_F(SettingsTest, OneLineCanMatchSeveralKeys) {
  // "SPELLBOOK" and "MODE" both occur; the value is the same text for both.
  Settings s = Parse("MODE SPELLBOOK = N");
  EXPECT_EQ(s.spellbookAnswer, 'N');
  // MODE was tried with "N" too, but that is neither DM nor PLAYER.
  EXPECT_EQ(s.mode, '-');
}

TEST_F(SettingsTest, TextFilesChoosesTheFormOfTheWrittenSheets) {
  EXPECT_FALSE(Parse("").textFiles.utf8);
  EXPECT_TRUE(Parse("").textFiles.crlf);
  const Settings lf = Parse("text files = utf-8 lf");
  EXPECT_TRUE(lf.textFiles.utf8);
  EXPECT_FALSE(lf.textFiles.crlf);
  // UTF-8 without a line end named keeps CR LF; only "UTF-8 LF" turns it off.
  const Settings crlf = Parse("TEXT FILES = UTF-8");
  EXPECT_TRUE(crlf.textFiles.utf8);
  EXPECT_TRUE(crlf.textFiles.crlf);
  EXPECT_TRUE(Parse("TEXT FILES = UTF-8\nTEXT FILES = latin1").textFiles.utf8);
  EXPECT_FALSE(Parse("TEXT FILES = UTF-8\nTEXT FILES = CP437").textFiles.utf8);
}

TEST_F(SettingsTest, ReportsEveryLineThatChangesNothingOrTakesADefault) {
  folder.Write("my.mth", "x");
  text::Diagnostics sink;
  ParseSettings(
      "WORLD = XX\nMODE = raise\nSAVEFILE = long\nSAVEFILE = tiny\nSPELLBOOK = maybe\n"
      "ROLLING METHOD = 9\nROLLING METHOD = 2\nROLLING METHOD = my.mth\nSKILL MAXIMUM = lots\n"
      "SKILL MAXIMUM = 300\nTEXT FILES = latin1\nCOLOUR = red\n# only a comment\n\n"
      "WORLD = DS # fine\n",
      worlds, files, &sink);
  // Each entry is flattened to one string, so a single comparison covers file, line number,
  // wording and order.
  std::vector<std::string> found;
  for (const text::Diagnostic& d : sink.entries()) {
    found.push_back(d.file + ":" + std::to_string(d.line) + ": " + d.message);
  }
  EXPECT_EQ(found,
            (std::vector<std::string>{
                "korvath.ini:1: world code \"XX\" names no world of worlds.txt: line ignored",
                "korvath.ini:2: mode \"raise\" is not DM or PLAYER: line ignored",
                "korvath.ini:4: save file \"tiny\" is not SHORT or LONG: line ignored",
                "korvath.ini:5: spellbook answer \"maybe\" is not Y or N: line ignored",
                "korvath.ini:6: rolling method \"9\" is no method and no file: line ignored",
                "korvath.ini:8: rolling method file \"my.mth\" after a method already set: "
                "line ignored",
                "korvath.ini:9: skill maximum \"lots\" is not a whole number: 95 taken",
                "korvath.ini:10: skill maximum 300 kept in 8 bits: 44",
                "korvath.ini:11: text files \"latin1\" is not CP437, UTF-8, UTF-8 CRLF or "
                "UTF-8 LF: line ignored",
                "korvath.ini:12: no known key: line ignored",
            }));
}

TEST_F(SettingsTest, NoIniOrNoFileGivesTheDefaults) {
  folder.Write("korvath.ini", "MODE=DM\n");
  EXPECT_EQ(ReadSettings(files, worlds, false).mode, 'D');
  // The same file is still there; only the flag keeps it from being read.
  EXPECT_EQ(ReadSettings(files, worlds, true).mode, '-');
  TempFolder empty;
  EXPECT_EQ(ReadSettings(files::FileRoot(empty.path()), worlds, false).mode, '-');
}

TEST_F(SettingsTest, ASettingsFileThatIsNoRegularFileIsToldAndTheDefaultsApply) {
  // The link gives korvath.ini a name in the folder, but it leads to a device and not to a regular
  // file.
  std::filesystem::create_symlink("/dev/null", folder.path() / "korvath.ini");
  std::vector<std::string> told;
  // The notice has to be set before the read that triggers it. It keeps a reference to told, which
  // lives only as long as this test's body.
  files.SetRefusalNotice([&](const std::string& message) { told.push_back(message); });
  EXPECT_EQ(ReadSettings(files, worlds, false).mode, '-');
  // Just one message is expected, with the file name in capitals although it was asked for in
  // lower case.
  EXPECT_EQ(told, std::vector<std::string>{"KORVATH.INI is not a regular file !"});
}

}  // namespace
}  // namespace shell
