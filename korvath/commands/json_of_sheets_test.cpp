// korvath --json over the sheets korvath --random writes: the document of the long sheet,
// of the short sheet and of the sheet in UTF-8 is the document --random --json wrote of the
// character itself; and every failure with its message and exit code.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/testing/harness.h"
#include "common/text/text_file_form.h"
#include "korvath/commands/command_table.h"

namespace commands {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// What one command line left behind: its exit code and the text of both streams.
struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// A command line run through the table in the shipped data's folder.
Outcome RunKorvath(std::vector<std::string> line) {
  std::ostringstream out, err;
  const int code = RunCommandLine(line, {out, err, false, KORVATH_DATA_DIR, {}, {}});
  return {code, out.str(), err.str()};
}

// The sheets --random wrote into the folder (each beside its .json).
std::vector<std::string> Sheets(const TempFolder& folder) {
  std::vector<std::string> sheets;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    // With --json each character leaves two files, such as X.MK and X.MK.json; only the first is a
    // sheet.
    if (!name.ends_with(".json")) sheets.push_back(name);
  }
  // Directory order is not fixed, and the lists of two folders are compared with each other.
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

// The two characters of the long sheet's Strength score.
std::string StrengthScore(const std::string& sheet) {
  const std::string label = "Strength     : ";
  // Counted from the end of the label: "Strength     : 17" gives "17".
  return sheet.substr(sheet.find(label) + label.size(), 2);
}

// The document korvath --json writes of the sheet, read from --out.
std::string JsonOfSheet(const fs::path& sheet, const TempFolder& scratch) {
  const fs::path out = scratch.path() / "out.json";
  const Outcome outcome = RunKorvath({"--json", sheet.string(), "--out", out.string()});
  // The exit code is checked because out.json is reused by each call; after a failed run the file
  // read below could be an earlier document.
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "written: " + out.string() + "\n");
  return scratch.Read("out.json");
}

TEST(JsonOfSheets, LongShortAndUtf8SheetsGiveTheDocumentOfTheCharacterItself) {
  // Players and game masters' characters, multi-class casters, psionicists, thieves.
  const std::vector<std::vector<std::string>> batches = {
      {"--count", "25", "--seed", "11"},
      {"--count", "15", "--seed", "12", "--mode", "dm", "--level", "7"},
      {"--count", "5", "--seed", "13", "--mode", "dm", "--world", "MK", "--race", "Half-Elf",
       "--class", "Fighter/Mage/Thief", "--level", "5"},
      {"--count", "10", "--seed", "14", "--xp", "250000"},
  };
  for (const std::vector<std::string>& batch : batches) {
    // The fourth word of each batch is its seed, which labels a failure; a new batch must keep the
    // seed in that place.
    SCOPED_TRACE(batch[3]);
    const TempFolder longSheets, shortSheets, scratch;
    std::vector<std::string> line = {"--random", "--json"};
    line.insert(line.end(), batch.begin(), batch.end());
    // Both lines share the seed and the options and differ only in form and folder, so they must
    // draw the same characters.
    std::vector<std::string> longLine = line, shortLine = line;
    longLine.insert(longLine.end(), {"--out", longSheets.path().string()});
    shortLine.insert(shortLine.end(), {"--short", "--out", shortSheets.path().string()});
    ASSERT_EQ(RunKorvath(longLine).exitCode, 0);
    ASSERT_EQ(RunKorvath(shortLine).exitCode, 0);
    const std::vector<std::string> sheets = Sheets(longSheets);
    ASSERT_EQ(sheets, Sheets(shortSheets)) << "the same characters in either form";
    // Without this guard an empty folder would let the loop below pass with nothing compared.
    ASSERT_FALSE(sheets.empty());
    for (const std::string& sheet : sheets) {
      SCOPED_TRACE(sheet);
      const std::string document = longSheets.Read(sheet + ".json");
      // The document is made from the character, so the form of the sheet written beside it must
      // not change it.
      ASSERT_EQ(document, shortSheets.Read(sheet + ".json"));
      EXPECT_EQ(JsonOfSheet(longSheets.path() / sheet, scratch), document);
      EXPECT_EQ(JsonOfSheet(shortSheets.path() / sheet, scratch), document);
      // The UTF-8 copy also gets an unrelated name, so an equal document shows that nothing in it
      // depends on what the sheet file is called.
      scratch.Write("UTF8.SHT",
                    text::InForm(longSheets.Read(sheet), {.utf8 = true, .crlf = false}));
      EXPECT_EQ(JsonOfSheet(scratch.path() / "UTF8.SHT", scratch), document);
    }
  }
}

TEST(JsonOfSheets, WithoutOutTheDocumentGoesBesideTheSheet) {
  const TempFolder folder;
  // --random runs without --json here, so the document found at the end can only come from the
  // --json run.
  ASSERT_EQ(RunKorvath({"--random", "--seed", "3", "--out", folder.path().string()}).exitCode, 0);
  const std::string sheet = Sheets(folder).front();
  const fs::path path = folder.path() / sheet;
  const Outcome outcome = RunKorvath({"--json", path.string()});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "written: " + path.string() + ".json\n");
  EXPECT_TRUE(folder.Exists(sheet + ".json"));
}

TEST(JsonOfSheets, EachFailureNamesTheFileAndTheReasonWithItsExitCode) {
  const TempFolder source;
  // World and race are fixed because the cases below search the sheet for "Middle Kingdoms" and ":
  // Elf".
  ASSERT_EQ(RunKorvath({"--random", "--seed", "5", "--world", "MK", "--race", "Elf", "--out",
                        source.path().string()})
                .exitCode,
            0);
  const std::string sheet = source.Read(Sheets(source).front());
  // Changes the first match only, in a copy, so each case has a single fault. If the text is not
  // found, replace throws std::out_of_range and the test fails instead of running on an unchanged
  // sheet.
  const auto replaced = [&sheet](const std::string& from, const std::string& to) {
    std::string changed = sheet;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  struct Case {
    const char* what;
    std::string content;  // the sheet SHEET.MK; none written when "-", a folder when "/"
    std::string out;      // --out below the folder, or none when empty
    int exitCode;
    std::string message;  // the line on standard error, after the folder's path
  };
  // The edited values lie just outside what is accepted or known: a Strength of 30 against a top
  // of 25, a level raised from 1 to 45, a race the world lacks. The last three cases use the good
  // sheet and fail on the output path alone.
  const std::vector<Case> cases = {
      {"missing sheet", "-", "", 1, "SHEET.MK: no such file"},
      {"a folder", "/", "", 1, "SHEET.MK: is a folder, not a file"},
      {"not a sheet", "just some notes\r\n", "", 1,
       "SHEET.MK: not a character sheet, it lacks the \"Name\" line"},
      {"unknown world", replaced("Middle Kingdoms", "Nowhere Realm"), "", 1,
       "SHEET.MK: worlds.txt has no world named \"The Nowhere Realm\""},
      {"unknown race", replaced(": Elf", ": Orc"), "", 1,
       "SHEET.MK: the race \"Orc\" is not in the world MK of races.txt"},
      {"edited score", replaced("Strength     : " + StrengthScore(sheet), "Strength     : 30"), "",
       1, "SHEET.MK: Strength 30 is not a score from 1 to 25"},
      {"edited level", replaced("(1)", "(45)"), "", 1, "SHEET.MK: the level 45 of "},
      {"out in no folder", sheet, "no/such/out.json", 1, "no/such/out.json: "},
      {"out names a folder", sheet, "sub/", 1, "sub/: is a folder, not a file"},
      {"out is the sheet", sheet, "./SHEET.MK", 1,
       "./SHEET.MK: is the character file itself, not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    const fs::path path = folder.path() / "SHEET.MK";
    if (c.content == "/") {
      fs::create_directory(path);
    } else if (c.content != "-") {
      folder.Write("SHEET.MK", c.content);
    }
    // Made in every case, though only the output path "sub/" refers to it.
    fs::create_directory(folder.path() / "sub");
    std::vector<std::string> line = {"--json", path.string()};
    if (!c.out.empty()) line.insert(line.end(), {"--out", (folder.path() / c.out).string()});
    const Outcome outcome = RunKorvath(line);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.out, "");
    // Joining the message as if it were a path puts the folder in front of it: /tmp/x and
    // "SHEET.MK: no such file" give "/tmp/x/SHEET.MK: no such file".
    const std::string expected = "korvath: " + (folder.path() / c.message).string();
    // Compared up to the length of the expected text, since some cases stop before the part that
    // varies, such as the system's reason after "no/such/out.json: ".
    EXPECT_EQ(outcome.err.substr(0, expected.size()), expected) << outcome.err;
    // No failure may leave a document at the default place, even when another output path was
    // asked for.
    EXPECT_FALSE(folder.Exists("SHEET.MK.json"));
  }
}

TEST(JsonOfSheets, AMissingDataFileEndsWithExitCode2) {
  const TempFolder sheets, emptyData;
  // The sheet is made with the shipped data, so it is a good one and only the second run lacks the
  // data files.
  ASSERT_EQ(RunKorvath({"--random", "--seed", "6", "--out", sheets.path().string()}).exitCode, 0);
  const fs::path sheet = sheets.path() / Sheets(sheets).front();
  std::ostringstream out, err;
  // Calls the table directly, because the helper above fixes the data folder to the shipped one.
  const int code =
      RunCommandLine({"--json", sheet.string()}, {out, err, false, emptyData.path(), {}, {}});
  EXPECT_EQ(code, 2);
  EXPECT_EQ(err.str(), "korvath: worlds.txt is missing in " + emptyData.path().string() + "/\n");
  EXPECT_FALSE(fs::exists(sheet.string() + ".json"));
}

}  // namespace
}  // namespace commands
