/*
 * Runs the raise end to end on real files: characters made from the shipped data are saved as
 * sheets in a temporary folder, raised through RunRaise, and checked by their bytes, by reading
 * them back and by the text on both streams. The fixture fills a folder of its own for each test,
 * so a test may damage or delete files in it. Save gives the path that Raise, Bytes and ReadBack
 * take. Raise fixes the seed; the two tests that call RunRaise directly leave it to the clock and
 * check nothing that depends on a roll.
 */
#include "korvath/commands/raise/raise_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <variant>

#include "common/testing/harness.h"
#include "common/text/text_file_form.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/derivation/levels.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"
#include "korvath/sheet/sheet_file_form.h"

namespace raising {
namespace {

namespace fs = std::filesystem;
using character::Character;
using testing_support::TempFolder;

// What the player wrote below a sheet, with a line the loader would take for a spell.
constexpr const char* kPlayersLines = "Owes Bram 20 gp.\r\nSpells :\r\n\r\nWish  9\r\n";

// The streams are kept apart because the tests check that a sheet's line goes to one of them and
// not to the other.
struct Outcome {
  int code;
  std::string out, err;
};

// A character of the Middle Kingdoms as a game master makes it with --random: the classes
// at `level`, the experience they need.
Character MadeCharacter(const batch::DataSet& data, const std::string& name,
                        std::vector<std::string> classNames, int level, std::uint64_t seed) {
  batch::RandomOptions options;
  options.mode = 'D';
  options.worldCode = "MK";
  options.classNames = std::move(classNames);
  options.level = level;
  random_source::RandomSource random(seed);
  batch::RandomCharacter made = batch::MakeRandomCharacter(data, options, random);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
  // result cannot do.
  EXPECT_EQ(made.error, "");
  // Set after the making, so the tests know the name from which Save builds the file name.
  made.character.name = name;
  return made.character;
}

class RaiseRun : public ::testing::Test {
 protected:
  RaiseRun() {
    for (const auto& entry : fs::directory_iterator(KORVATH_DATA_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".txt")) folder.CopyFrom(entry.path(), name);
    }
    // This copy serves to make characters and to read sheets back. RunRaise loads the folder again
    // by itself, so a data file changed later affects the run but not this copy.
    data = batch::LoadDataSet(files::FileRoot(folder.path())).data;
  }

  // Saves the character as korvath does, the player's lines below it; returns its path.
  std::string Save(const Character& c, bool longSheet = true) {
    // The name comes from the character's name and world code, as in Aldric.MK, so two characters
    // of one name in a test would overwrite each other.
    const std::string name = sheet::DefaultFileName(c.name, c.world.code);
    folder.Write(name, sheet::CharacterSheet(c, longSheet) + kPlayersLines);
    return Path(name);
  }
  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
  std::string Bytes(const std::string& path) const {
    // Only the file name of the path is used, so the file must lie directly in `folder`; a path
    // through a subfolder would read the wrong file or none.
    return folder.Read(fs::path(path).filename().string());
  }

  // By default `experience` is an award on top of the sheet's own; with `added` false it is the
  // new total.
  Outcome Raise(std::vector<std::string> sheets, std::int32_t experience, bool added = true) {
    RaiseOptions options;
    options.sheets = std::move(sheets);
    options.experience = experience;
    options.added = added;
    options.seed = 5;
    std::ostringstream out, err;
    const int code = RunRaise(options, files::FileRoot(folder.path()), out, err);
    return {code, out.str(), err.str()};
  }

  // The character a sheet file holds, read back as --html reads it.
  Character ReadBack(const std::string& path) const {
    commands::SheetCharacter read = commands::CharacterOfSheet(Bytes(path), path, data);
    // The other alternative is the loader's error text. It is fetched only when the check fails,
    // as the message is not evaluated otherwise; the std::get below then throws and ends the test.
    EXPECT_TRUE(std::holds_alternative<Character>(read)) << std::get<std::string>(read);
    return std::get<Character>(read);
  }

  TempFolder folder;
  batch::DataSet data;
};

// The initial 0 is an int, so the total is formed in int and not in 16 bits.
int Sum(const std::array<std::int16_t, 8>& skills) {
  return std::accumulate(skills.begin(), skills.end(), 0);
}

TEST_F(RaiseRun, APartyOfFiveIsRaisedByTheRulesAndKeepsThePlayersLines) {
  // Four single classes and one pair, so that the split of experience between classes is covered
  // too. The checks after the loop rely on this order: index 1 is the thief, index 2 the mage.
  const std::vector<Character> party{
      MadeCharacter(data, "Aldric", {"Fighter"}, 4, 1),
      MadeCharacter(data, "Brisa", {"Thief"}, 4, 2),
      MadeCharacter(data, "Corvin", {"Mage"}, 4, 3),
      MadeCharacter(data, "Dagny", {"Cleric"}, 4, 4),
      MadeCharacter(data, "Eamon", {"Fighter", "Mage"}, 3, 5),
  };
  std::vector<std::string> sheets;
  for (const Character& c : party) sheets.push_back(Save(c));
  const std::int32_t award = 20000;
  const Outcome outcome = Raise(sheets, award);
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  // Read one line per turn of the loop, which also checks that the lines come in the order of the
  // sheets.
  std::istringstream lines(outcome.out);
  for (std::size_t k = 0; k < party.size(); ++k) {
    const Character& before = party[k];
    SCOPED_TRACE(before.name);
    const std::string bytes = Bytes(sheets[k]);
    // The file is the new sheet of what it holds now, then the player's lines as they were.
    ASSERT_TRUE(bytes.ends_with(kPlayersLines));
    const Character after = ReadBack(sheets[k]);
    EXPECT_EQ(sheet::CharacterSheet(after, true) + kPlayersLines, bytes)
        << "derived values, slots left and levels agree";
    EXPECT_EQ(after.experience, before.experience + award);
    // Each class levelled on its share of the new experience, never below its level.
    const auto share = after.experience / static_cast<std::int32_t>(after.classes.size());
    // Both totals are divided by the same number of classes. With Eamon's two, the award of 20000
    // raises each share by 10000; with a single class the share is the whole total.
    const auto oldShare = before.experience / static_cast<std::int32_t>(after.classes.size());
    int levelsGained = 0;
    for (std::size_t i = 0; i < after.classes.size(); ++i) {
      const classes::ClassEntry& entry = after.classes[i];
      const int earned = derivation::LevelForShare(entry, share, before.race->experiencePercent);
      const int earnedBefore =
          derivation::LevelForShare(entry, oldShare, before.race->experiencePercent);
      // The level is taken from `level` in a character just made, but from `previousLevel` in one
      // read back from a sheet.
      const int old = before.classes[i].level;
      // The max covers a level set above what the experience earns: earning 1 before and 3 now
      // with an old level of 7 leaves 7. Earning 4 before and 5 now with an old level of 4 gives
      // 5.
      EXPECT_EQ(entry.previousLevel, earned > earnedBefore ? std::max(earned, old) : old);
      EXPECT_GE(entry.previousLevel, old);
      levelsGained += entry.previousLevel - old;
    }
    // Without a gain the hit point check below would ask for nothing. Its bound is the levels
    // gained divided by the classes, rounded up: 3 levels over 2 classes give (3 + 2 - 1) / 2 = 2.
    EXPECT_GT(levelsGained, 0);
    // Every level gained rolls its dice, each worth at least 1.
    EXPECT_GE(after.hitPoints - before.hitPoints,
              (levelsGained + static_cast<int>(after.classes.size()) - 1) /
                  static_cast<int>(after.classes.size()));
    // The proficiencies taken before are all kept.
    for (const auto& weapon : before.weaponProficiencies) {
      EXPECT_NE(bytes.find(weapon.name), std::string::npos) << weapon.name;
    }
    for (const auto& skill : before.nonweaponProficiencies) {
      EXPECT_NE(bytes.find(skill.name), std::string::npos) << skill.name;
    }
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, sheets[k].size() + 2), sheets[k] + ": ");
    // Only the first class is matched, and it must have risen: a class that stays is shown without
    // an arrow, like the "Fighter 7" in
    // ALevelIsNeverLoweredAndLessExperienceThanTheSheetsIsRefused.
    EXPECT_NE(
        line.find(std::to_string(before.experience) + " -> " + std::to_string(after.experience) +
                  " XP, " + after.classes[0].name + " " + std::to_string(before.classes[0].level) +
                  " -> " + std::to_string(after.classes[0].previousLevel)),
        std::string::npos)
        << line;
    EXPECT_TRUE(line.ends_with(", +" + std::to_string(after.hitPoints - before.hitPoints) + " HP"))
        << line;
  }
  // The thief's new points went to the skills; the mage kept its spells and drew more.
  const Character thief = ReadBack(sheets[1]);
  // The sums are compared because the points may go to different skills: at 30 points a level, a
  // rise from 4 to 6 must add 60 in all.
  EXPECT_EQ(Sum(thief.thievingSkills) - Sum(party[1].thievingSkills),
            (thief.classes[0].previousLevel - party[1].classes[0].level) *
                thief.classes[0].thievingPointsPerLevel);
  const Character mage = ReadBack(sheets[2]);
  for (const spells::SpellEntry& spell : party[2].spells) {
    EXPECT_NE(std::find_if(mage.spells.begin(), mage.spells.end(),
                           [&](const spells::SpellEntry& s) { return s.name == spell.name; }),
              mage.spells.end())
        << spell.name;
  }
  EXPECT_GT(mage.spells.size(), party[2].spells.size());
  // One line for each of the five sheets and nothing besides.
  EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 5);
}

TEST_F(RaiseRun, ASheetOfAnotherWorldOrABrokenFileIsNamedLeftAsItWasAndTheRestRaised) {
  const std::string fighter = Save(MadeCharacter(data, "Aldric", {"Fighter"}, 2, 1));
  Character gladiator = MadeCharacter(data, "Gorm", {"Fighter"}, 2, 2);
  // The world's code stays MK, so the file name looks like the others and the refusal must come
  // from the world's name.
  gladiator.world.name = "Greyhawk";  // a world this data set does not have
  const std::string otherWorld = Save(gladiator);
  const std::string full = Bytes(fighter);
  // The first third of the bytes lacks the sheet's end, which is what the loader's message names.
  folder.Write("Broken.MK", full.substr(0, full.size() / 3));  // cut short by a crash
  folder.Write("Notes.txt.MK", "Session 4: the party reached Tarsis.\r\n");
  // None.MK is left out because it has no bytes to compare; the last check covers it.
  const std::vector<std::string> untouched{otherWorld, Path("Broken.MK"), Path("Notes.txt.MK")};
  std::vector<std::string> before;
  for (const std::string& path : untouched) before.push_back(Bytes(path));
  const std::string fighterBefore = Bytes(fighter);

  // The good sheet stands in the middle, so the run has to go on after failures before it and
  // still report those after it.
  const Outcome outcome =
      Raise({otherWorld, Path("Broken.MK"), fighter, Path("Notes.txt.MK"), Path("None.MK")}, 5000);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_NE(Bytes(fighter), fighterBefore);
  EXPECT_EQ(outcome.out.substr(0, fighter.size() + 2), fighter + ": ");
  EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 1);
  // The whole text is compared, which fixes the order of the messages to that of the sheets and
  // shows that the raised one adds no line here.
  const std::string expectedErrors = "korvath: " + otherWorld +
                                     ": worlds.txt has no world named \"Greyhawk\"\n" +
                                     "korvath: " + Path("Broken.MK") +
                                     ": not a character sheet, it lacks the sheet's last line\n" +
                                     "korvath: " + Path("Notes.txt.MK") +
                                     ": not a character sheet, it lacks the sheet's last line\n" +
                                     "korvath: " + Path("None.MK") + ": no such file\n";
  EXPECT_EQ(outcome.err, expectedErrors);
  for (std::size_t i = 0; i < untouched.size(); ++i) EXPECT_EQ(Bytes(untouched[i]), before[i]);
  // A failed read must not leave a new file under the missing name.
  EXPECT_FALSE(folder.Exists("None.MK"));
}

TEST_F(RaiseRun, ALevelIsNeverLoweredAndLessExperienceThanTheSheetsIsRefused) {
  // A game master's Fighter 7 whose sheet shows only 100 experience.
  Character veteran = MadeCharacter(data, "Veteran", {"Fighter"}, 7, 1);
  // Set by hand after the making, so that level and experience disagree.
  veteran.experience = 100;
  const std::string path = Save(veteran);
  // 100 + 1000 = 1100, still too little to earn a level above 7, so the line shows the level
  // without an arrow and no hit points gained.
  const Outcome small = Raise({path}, 1000);
  EXPECT_EQ(small.code, 0) << small.err;
  EXPECT_EQ(small.out, path + ": 100 -> 1100 XP, Fighter 7, +0 HP\n");
  EXPECT_EQ(ReadBack(path).classes[0].previousLevel, 7);

  const std::string raised = Bytes(path);
  // With `added` false the 50 is a new total, and it lies below the 1100 the first raise left on
  // the sheet.
  const Outcome less = Raise({path}, 50, false);
  EXPECT_EQ(less.code, 1);
  EXPECT_EQ(less.out, "");
  EXPECT_EQ(less.err,
            "korvath: " + path +
                ": the sheet has 1100 XP, more than the 50 asked for; a raise only adds\n");
  // Compared with the bytes after the first raise, not with the sheet as first saved.
  EXPECT_EQ(Bytes(path), raised);
}

TEST_F(RaiseRun, EachSheetKeepsItsOwnFormUnlessShortIsAsked) {
  const Character c = MadeCharacter(data, "Aldric", {"Fighter"}, 2, 1);
  // The two values of `form` are utf8 and crlf, in that order, so {false, true} is CP437 with CR
  // LF.
  struct Case {
    const char* what;
    bool longSheet;
    text::TextFileForm form;
    bool shortAsked;
    bool longAfter;
  };
  // Only the last case asks for the short form; in the others longAfter equals longSheet.
  const Case cases[] = {
      {"long CP437 CR LF", true, {false, true}, false, true},
      {"short CP437 CR LF", false, {false, true}, false, false},
      {"long UTF-8 LF", true, {true, false}, false, true},
      {"long made short", true, {false, true}, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string players = text::InForm("Owes Bram 20 gp.\r\n", k.form);
    // Every case writes the same file anew, so none sees the raise before it. "\x1A" is a literal
    // of its own because the a and f of "after" are hex digits and would be read as part of the
    // escape.
    folder.Write("Aldric.MK", text::InForm(sheet::CharacterSheet(c, k.longSheet), k.form) +
                                  players + "\x1A" + "after the end of file");
    // Built by hand because Raise has no parameter for the short form.
    RaiseOptions options;
    options.sheets = {Path("Aldric.MK")};
    options.experience = 3000;
    options.added = true;
    options.shortSheet = k.shortAsked;
    std::ostringstream out, err;
    EXPECT_EQ(RunRaise(options, files::FileRoot(folder.path()), out, err), 0) << err.str();
    const std::string bytes = folder.Read("Aldric.MK");
    const std::optional<sheet::SheetFileForm> form = sheet::SheetFileFormOf(bytes);
    // Fatal, since the checks below dereference `form`.
    ASSERT_TRUE(form);
    EXPECT_EQ(form->longSheet, k.longAfter);
    EXPECT_EQ(form->text.utf8, k.form.utf8);
    EXPECT_EQ(form->text.crlf, k.form.crlf);
    // The comparison runs to the end of the file, so the byte 1A and the text behind it must
    // survive along with the player's line.
    EXPECT_EQ(bytes.substr(form->playerLinesStart), players + "\x1A" + "after the end of file");
  }
}

TEST_F(RaiseRun, OneFileNamedTwiceIsRaisedOnce) {
  const std::string path = Save(MadeCharacter(data, "Aldric", {"Fighter"}, 2, 1));
  // Joining paths keeps the "./", so the two strings differ and comparing them as text would not
  // find the repeat.
  const Outcome outcome = Raise({path, Path("./Aldric.MK")}, 1000);
  // The repeat counts as a sheet not raised, so the code is 1 although the file itself was raised.
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 1);
  EXPECT_EQ(outcome.err,
            "korvath: " + Path("./Aldric.MK") + ": the same file as " + path + ", raised once\n");
}

TEST_F(RaiseRun, HtmlAndJsonRewriteThePageAndDocumentBesideALinkedSheetKeptALink) {
  const std::string real = Save(MadeCharacter(data, "Aldric", {"Fighter"}, 2, 1));
  fs::create_directory(folder.path() / "party");
  // The link lies in a subfolder and its target one level up, so it shows which of the two places
  // the files are written to.
  const fs::path link = folder.path() / "party" / "Aldric.MK";
  fs::create_symlink(real, link);
  RaiseOptions options;
  options.sheets = {link.string()};
  options.experience = 4000;
  options.added = true;
  options.html = true;
  options.json = true;
  std::ostringstream out, err;
  ASSERT_EQ(RunRaise(options, files::FileRoot(folder.path()), out, err), 0) << err.str();
  // A rename onto the link's own path would have put a plain file in its place.
  EXPECT_TRUE(fs::is_symlink(link));
  const Character raised = ReadBack(real);
  // The same arguments, seed included, make the same character again, which gives the experience
  // before the raise.
  EXPECT_EQ(raised.experience, 4000 + MadeCharacter(data, "Aldric", {"Fighter"}, 2, 1).experience);
  // The companions take the name and folder of the link's target, so they are looked for in
  // `folder` and not in "party".
  const std::string json = folder.Read("Aldric.MK.json");
  EXPECT_NE(json.find("\"experience\": " + std::to_string(raised.experience)), std::string::npos);
  EXPECT_NE(folder.Read("Aldric.MK.html").find(std::to_string(raised.experience)),
            std::string::npos);
}

TEST_F(RaiseRun, AMissingDataFileEndsWithCode2AndNoSheetTouched) {
  const std::string path = Save(MadeCharacter(data, "Aldric", {"Fighter"}, 2, 1));
  const std::string before = Bytes(path);
  // Removed only after the sheet is made and saved; the run that follows loads the data files
  // afresh and finds the gap.
  fs::remove(folder.path() / "classes.txt");
  const Outcome outcome = Raise({path}, 1000);
  EXPECT_EQ(outcome.code, 2);
  // 32 is the length of the expected text up to the blank after "missing"; the rest of the message
  // is left open.
  EXPECT_EQ(outcome.err.substr(0, 32), "korvath: classes.txt is missing ");
  EXPECT_EQ(Bytes(path), before);
}

}  // namespace
}  // namespace raising
