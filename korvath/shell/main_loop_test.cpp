#include "korvath/shell/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "common/random/random_source.h"
#include "common/screen/keyboard.h"
#include "common/testing/harness.h"
#include "common/text/text_file_form.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace shell {
namespace {

using namespace screen::keys;
using testing_support::Harness;
using testing_support::TextOf;

// A copy of the shipped data set in the folder.
void CopyDataSet(const testing_support::TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    if (entry.is_regular_file()) folder.CopyFrom(entry.path(), entry.path().filename().string());
  }
}

// Runs in a folder holding a copy of the shipped data set, with a fixed seed.
class MainLoopTest : public ::testing::Test {
 protected:
  MainLoopTest() { CopyDataSet(h.folder); }
  bool Shown(std::string_view text) const { return h.keys.FirstReadShowing(text).has_value(); }
  // Files in the folder that neither the data set nor the test brought.
  std::vector<std::string> NewFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(h.folder.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "korvath.ini" &&
          !std::filesystem::exists(std::filesystem::path(KORVATH_DATA_DIR) / name)) {
        names.push_back(name);
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Esc and "Y" on the non-weapon and the weapon slot screens: the slots stay unspent.
  void LeaveSlotScreens(testing_support::ScriptedKeyboard& keys) {
    keys.Press(kEsc).Type("Y").Press(kEsc).Type("Y");
  }
  // Six entered scores, each ended by Enter.
  void EnterScores(const std::string& score) {
    for (int i = 0; i < 6; ++i) h.keys.Type(score + "\r");
  }
  Harness h{7};
};

// The sheet's lines, split at CR LF.
std::vector<std::string> SheetLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "the sheet must end with CR LF";
  return lines;
}

void ExpectStart(const std::string& line, std::string_view expected) {
  EXPECT_EQ(line.substr(0, expected.size()), expected);
}

TEST_F(MainLoopTest, PlayerFromPresetsToTheSavedSheet) {
  h.folder.Write("korvath.ini", "WORLD=MK\r\nMODE=PLAYER\r\nROLLING METHOD=ENTER\r\n");
  h.keys.Type("15\r16\r17\r12\r10\r11\r");
  h.keys.Press({kDown, kEnter});                                     // Dwarf
  h.keys.Press({kEnter, kDown, kDown, kDown, kDown, kEnter, kEsc});  // Fighter and Thief
  h.keys.Press(kEsc).Type("5000\r");                                 // experience
  h.keys.Press({kEnter, kEnter, kEsc}).Type("Y");  // Agriculture taken twice, slots left
  h.keys.Press({kEnter, kEsc}).Type("Y");          // Arquebus, slots left
  h.keys.Press(kEnter, 12).Press(kDown).Press(kEnter, 12).Press(kEsc);  // thieving points
  h.keys.Press({kDown, kEnter});                                        // alignment
  h.keys.Press(kSpace);                                                 // summary
  h.keys.Type("thorin oakenshield\rY\r");                               // name, save, file name
  h.keys.Type("N");                                                     // no other character
  RunKorvath(h.context(), false);

  EXPECT_FALSE(Shown("Select world : "));
  EXPECT_FALSE(Shown("Select method : "));
  EXPECT_FALSE(Shown("Which method : "));
  EXPECT_TRUE(Shown("Enter attributes : "));
  EXPECT_TRUE(Shown("Roll another character ? "));
  ASSERT_EQ(NewFiles(), (std::vector<std::string>{"Thorinoa.MK"}));
  const std::vector<std::string> lines = SheetLines(h.folder.Read("Thorinoa.MK"));
  ASSERT_GT(lines.size(), 10u);
  ExpectStart(lines[1], "\xBA  Name         : Thorin oakenshield");
  ExpectStart(lines[2], "\xBA  Race         : Dwarf");
  ExpectStart(lines[6], "\xBA  Class(es)    : Fighter(2),Thief(3)");
  ExpectStart(lines[7], "\xBA  World        : The Middle Kingdoms");
  ExpectStart(lines[13], "\xBA  Constitution : 18");  // 17 and the dwarf's +1
  ExpectStart(lines[16], "\xBA  Charisma     : 10");  // 11 and the dwarf's -1
  const auto proficiencies = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Weapon Proficiencies :") != std::string::npos;
  });
  ASSERT_LT(proficiencies + 4, lines.end());
  ExpectStart(proficiencies[2],
              "\xBA  1 Arquebus                         \xB3  2 Agriculture Int +1 ");
  ExpectStart(proficiencies[4], "\xBA  Slots left : 3                     \xB3  Slots left : 4 ");
  EXPECT_EQ(lines.back()[0], '\xC8');
}

TEST_F(MainLoopTest, DungeonMasterFromTheMenusToTheSavedSheet) {
  h.keys.Press({kDown, kEnter});                   // Dungeon Master
  h.keys.Press(kEnter);                            // the first world
  h.keys.Press(kEnter);                            // Human
  h.keys.Press({kEnter, kEsc});                    // Fighter
  h.keys.Press({kDown, kDown, kEnter}).Type("N");  // 6*(3d6), assign; keep the values
  // The highest value on Strength, the others in order on Dexterity to Charisma.
  h.keys.Press(kDown, 5).Press({kEnter, kRight}).Press(kUp, 5).Press(kEnter);
  h.keys.Press(kUp, 5).Press({kEnter, kRight, kDown, kEnter});
  for (int i = 0; i < 4; ++i) h.keys.Press({kDown, kEnter, kRight, kDown, kEnter});
  h.keys.Press(kEsc);
  h.keys.Type("5\r");  // the fighter's level
  LeaveSlotScreens(h.keys);
  h.keys.Press(kEnter);  // alignment
  h.keys.Press(kSpace);  // summary
  h.keys.Type("sir gawain\rY\rN");
  RunKorvath(h.context(), false);

  EXPECT_TRUE(Shown("  Select method : "));
  EXPECT_TRUE(Shown("Select world : "));
  EXPECT_TRUE(Shown("Enter level for :"));
  ASSERT_EQ(NewFiles(), (std::vector<std::string>{"Sirgawai.MK"}));
  const std::vector<std::string> lines = SheetLines(h.folder.Read("Sirgawai.MK"));
  ExpectStart(lines[1], "\xBA  Name         : Sir gawain");
  ExpectStart(lines[5], "\xBA  Class(es)    : Fighter(5)");
  // The Dungeon Master's levels give the experience the level needs.
  ExpectStart(lines[4], "\xBA  XP           : 16000");
}

// A human fighter of level 3 in Dungeon Master mode with a non-weapon and a weapon
// proficiency, saved as "Sirgawai.MK".
void ScriptSavedFighter(testing_support::ScriptedKeyboard& keys) {
  keys.Press(kEnter);          // Human
  keys.Press({kEnter, kEsc});  // Fighter
  for (int i = 0; i < 6; ++i) keys.Type("12\r");
  keys.Type("3\r");                      // the level
  keys.Press({kEnter, kEsc}).Type("Y");  // the first non-weapon proficiency, slots left
  keys.Press({kEnter, kEsc}).Type("Y");  // the first weapon, slots left
  keys.Press(kEnter);                    // alignment
  keys.Press(kSpace);                    // summary
  keys.Type("sir gawain\rY\r");          // name, save, file name
}

TEST_F(MainLoopTest, TheSettingPutsThePrintablePageBesideTheCharacterFile) {
  h.folder.Write("korvath.ini", "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\nHTML SHEET=Y\r\n");
  ScriptSavedFighter(h.keys);
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  ASSERT_EQ(NewFiles(), (std::vector<std::string>{"Sirgawai.MK", "Sirgawai.MK.html"}));
  const std::string page = h.folder.Read("Sirgawai.MK.html");
  EXPECT_NE(page.find("<h1 class=\"name\">Sir gawain</h1>"), std::string::npos);
  EXPECT_NE(page.find("<span class=\"class-name\">Fighter</span>"), std::string::npos);
  // The proficiencies the sheet shows, from the shipped data.
  const std::string sheet = h.folder.Read("Sirgawai.MK");
  for (const char* taken : {"Agriculture", "Arquebus"}) {
    EXPECT_NE(sheet.find(taken), std::string::npos) << taken;
    EXPECT_NE(page.find(std::string("<span class=\"proficiency\">") + taken + "</span>"),
              std::string::npos)
        << taken;
  }
}

TEST_F(MainLoopTest, TheSettingPutsTheJsonDocumentBesideTheCharacterFile) {
  h.folder.Write("korvath.ini", "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\nJSON SHEET=Y\r\n");
  ScriptSavedFighter(h.keys);
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  ASSERT_EQ(NewFiles(), (std::vector<std::string>{"Sirgawai.MK", "Sirgawai.MK.json"}));
  const nlohmann::json document = nlohmann::json::parse(h.folder.Read("Sirgawai.MK.json"));
  EXPECT_EQ(document["name"], "Sir gawain");
  EXPECT_EQ(document["classes"][0]["name"], "Fighter");
  EXPECT_EQ(document["classes"][0]["level"], 3);
  EXPECT_EQ(document["nonweaponProficiencies"][0]["name"], "Agriculture");
  EXPECT_EQ(document["weaponProficiencies"][0]["name"], "Arquebus");
}

TEST_F(MainLoopTest, BothSettingsPutTheDocumentAndThePageBesideTheCharacterFile) {
  h.folder.Write("korvath.ini",
                 "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\nHTML SHEET=Y\r\nJSON SHEET=Y\r\n");
  ScriptSavedFighter(h.keys);
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(NewFiles(),
            (std::vector<std::string>{"Sirgawai.MK", "Sirgawai.MK.html", "Sirgawai.MK.json"}));
}

TEST_F(MainLoopTest, ThePrintablePageOfAMageListsTheSpellbookOfTheSheet) {
  h.folder.Write("korvath.ini",
                 "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\nSPELLBOOK=Y\r\nHTML SHEET=Y\r\n");
  h.keys.Press(kEnter);                               // Human
  h.keys.Press({kDown, kDown, kDown, kEnter, kEsc});  // Mage
  for (int i = 0; i < 6; ++i) h.keys.Type("12\r");
  h.keys.Type("3\r");  // the level
  LeaveSlotScreens(h.keys);
  h.keys.Press(kEsc, 4);  // sources, schools, numbers and the drawn spell list as they come
  h.keys.Press(kEnter);   // alignment
  h.keys.Press(kSpace);   // summary
  h.keys.Type("merlin\rY\r");
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  ASSERT_EQ(NewFiles(), (std::vector<std::string>{"Merlin.MK", "Merlin.MK.html"}));
  const std::string sheet = h.folder.Read("Merlin.MK");
  const std::string page = h.folder.Read("Merlin.MK.html");
  const std::regex spellName("<td class=\"spell-name\">([^<]*)</td>");
  std::size_t spells = 0;
  for (std::sregex_iterator it(page.begin(), page.end(), spellName), end; it != end; ++it) {
    ++spells;
    EXPECT_NE(sheet.find("\xBA " + (*it)[1].str() + " "), std::string::npos) << (*it)[1];
  }
  EXPECT_GT(spells, 0u);
  EXPECT_NE(page.find("<td class=\"spell-source\">"), std::string::npos);
}

TEST_F(MainLoopTest, WithoutTheSettingNoPageIsWritten) {
  h.folder.Write("korvath.ini", "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\nHTML SHEET=N\r\n");
  ScriptSavedFighter(h.keys);
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(NewFiles(), (std::vector<std::string>{"Sirgawai.MK"}));
}

TEST_F(MainLoopTest, APageThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  h.folder.Write("korvath.ini", "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\nHTML SHEET=Y\r\n");
  std::filesystem::create_directory(h.folder.path() / "Sirgawai.MK.html");
  ScriptSavedFighter(h.keys);
  h.keys.Press(kSpace);  // the failure's box
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  const auto failure = h.keys.FirstReadShowing("Cannot write Sirgawai.MK.html : ");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(*failure), 8, 18),
            h.scheme[screen::Role::kError]);
  EXPECT_TRUE(h.folder.Exists("Sirgawai.MK"));
  EXPECT_TRUE(std::filesystem::is_directory(h.folder.path() / "Sirgawai.MK.html"));
}

TEST_F(MainLoopTest, AMissingWorldsFileEndsTheRunAfterItsMessage) {
  std::filesystem::remove(h.folder.path() / "worlds.txt");
  h.keys.Press(kF1);
  EXPECT_THROW(RunKorvath(h.context(), false), app::ProgramEnd);
  EXPECT_EQ(TextOf(h.keys.PageAtRead(0), 29, 12, 23), "WORLDS.TXT is missing !");
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(MainLoopTest, NoRacesEndsTheCycleWithoutASheetAndYesStartsAFreshOne) {
  h.folder.Write("korvath.ini", "WORLD=MK\nMODE=PLAYER\nROLLING METHOD=ENTER\n");
  EnterScores("25");  // no race allows 25
  h.keys.Press(kSpace).Type("Y");
  EnterScores("25");
  h.keys.Press(kSpace).Type("N");
  RunKorvath(h.context(), false);
  const auto message = h.keys.FirstReadShowing("No races available !");
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*message), 31, 12, 20), "No races available !");
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*message), 53, 14, 1), "\xBC");
  EXPECT_TRUE(NewFiles().empty());
  EXPECT_EQ(h.keys.remaining(), 0u);
  const auto question = h.keys.FirstReadShowing("Roll another character ? ");
  ASSERT_TRUE(question.has_value());
  const screen::Page& asked = h.keys.PageAtRead(*question);
  EXPECT_EQ(TextOf(asked, 30, 12, 25), "Roll another character ? ");
  EXPECT_EQ(testing_support::AttributeOf(asked, 30, 12), h.scheme[screen::Role::kPrompt]);
  EXPECT_EQ(TextOf(asked, 28, 10, 1), "\xC9");
  EXPECT_EQ(TextOf(asked, 56, 14, 1), "\xBC");
  EXPECT_EQ(TextOf(asked, 53, 11, 1), " ");  // the failure box is gone
}

TEST_F(MainLoopTest, DungeonMasterTakesEnteredValuesWithoutRacialAdjustments) {
  h.folder.Write("korvath.ini", "WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\n");
  h.keys.Press({kDown, kEnter});            // Dwarf
  h.keys.Press({kEnter, kEsc});             // Fighter
  h.keys.Type("15\r16\r17\r12\r10\r11\r");  // the scores
  h.keys.Type("3\r");                       // the fighter's level
  LeaveSlotScreens(h.keys);
  h.keys.Press(kEnter);                                                            // alignment
  EXPECT_THROW(RunKorvath(h.context(), false), testing_support::ScriptExhausted);  // summary
  EXPECT_TRUE(Shown("Race         : Dwarf"));
  EXPECT_TRUE(Shown("Constitution : 17"));  // no +1 of the dwarf
  EXPECT_TRUE(Shown("Charisma     : 11"));  // no -1 of the dwarf
}

TEST_F(MainLoopTest, TheSpellbookIsAskedForAWizardLevelUnlessTheSettingsAnswer) {
  struct Case {
    const char* name;
    const char* setting;
    std::vector<std::uint8_t> classKeys;
    bool asked;
    bool spellStep;
  };
  const std::vector<Case> cases = {
      {"a mage, nothing preset", "", {kDown, kDown, kDown, kEnter, kEsc}, true, false},
      {"a mage, preset N", "SPELLBOOK=N\r\n", {kDown, kDown, kDown, kEnter, kEsc}, false, false},
      {"a mage, preset Y", "SPELLBOOK=y\r\n", {kDown, kDown, kDown, kEnter, kEsc}, false, true},
      {"a fighter, preset Y", "SPELLBOOK=Y\r\n", {kEnter, kEsc}, false, false},
  };
  for (const Case& c : cases) {
    Harness run{7};
    CopyDataSet(run.folder);
    run.folder.Write("korvath.ini",
                     std::string("WORLD=MK\r\nMODE=DM\r\nROLLING METHOD=ENTER\r\n") + c.setting);
    run.keys.Press(kEnter);  // Human
    for (std::uint8_t key : c.classKeys) run.keys.Press(key);
    for (int i = 0; i < 6; ++i) run.keys.Type("12\r");
    run.keys.Type("3\r");  // the level
    LeaveSlotScreens(run.keys);
    if (c.asked) run.keys.Press({kUp, 'x', 'n'});  // only "Y" or "N" answers
    // Sources, schools, numbers and the spell list, each left as it comes.
    if (c.spellStep) run.keys.Press(kEsc, 4);
    EXPECT_THROW(RunKorvath(run.context(), false), testing_support::ScriptExhausted) << c.name;
    EXPECT_EQ(run.keys.remaining(), 0u) << c.name;
    EXPECT_TRUE(run.keys.FirstReadShowing("Alignment :").has_value()) << c.name;
    EXPECT_EQ(run.keys.FirstReadShowing("Deselect Sources : ").has_value(), c.spellStep) << c.name;
    EXPECT_EQ(run.keys.FirstReadShowing("Number of Spells :").has_value(), c.spellStep) << c.name;
    const auto question = run.keys.FirstReadShowing("Do you want a spellbook ? ");
    ASSERT_EQ(question.has_value(), c.asked) << c.name;
    if (!c.asked) continue;
    const screen::Page& asked = run.keys.PageAtRead(*question);
    EXPECT_EQ(TextOf(asked, 31, 12, 26), "Do you want a spellbook ? ");
    EXPECT_EQ(testing_support::AttributeOf(asked, 31, 12), run.scheme[screen::Role::kText]);
    EXPECT_EQ(TextOf(asked, 28, 10, 1), "\xC9");
    EXPECT_EQ(TextOf(asked, 58, 14, 1), "\xBC");
    EXPECT_EQ(TextOf(asked, 1, 5, 27), std::string(27, ' '));  // the level box is gone
  }
}

TEST_F(MainLoopTest, NoClassesEndsTheCycleWithoutASheet) {
  h.folder.Write("korvath.ini", "WORLD=MK\nMODE=PLAYER\nROLLING METHOD=ENTER\n");
  EnterScores("3");      // a human may have them, no class may
  h.keys.Press(kEnter);  // Human
  h.keys.Press(kSpace).Type("N");
  RunKorvath(h.context(), false);
  const auto message = h.keys.FirstReadShowing("No classes available !");
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*message), 54, 14, 1), "\xBC");
  EXPECT_FALSE(Shown("Name :"));
}

TEST_F(MainLoopTest, NoIniIgnoresTheSettings) {
  h.folder.Write("korvath.ini", "MODE=PLAYER\n");
  h.keys.Press({kDown, kDown, kEnter});  // Raise level, offered because the menu is shown
  EXPECT_THROW(RunKorvath(h.context(), true), testing_support::ScriptExhausted);
  EXPECT_TRUE(Shown("  Select method : "));
  EXPECT_TRUE(Shown("Please enter savefile :"));
}

TEST_F(MainLoopTest, SameMethodIsOfferedOnlyForAnotherCharacterOfTheSameWorld) {
  h.folder.Write("korvath.ini", "MODE=PLAYER\n");
  auto enterValuesAndFail = [&](int menuLine) {
    h.keys.Press(kDown, menuLine - 1).Press(kEnter);
    EnterScores("25");
    h.keys.Press(kSpace);
  };
  h.keys.Press(kEnter);  // first world
  enterValuesAndFail(8);
  h.keys.Type("Y").Press(kEnter);           // the same world again
  enterValuesAndFail(1);                    // "same method" repeats the direct entry
  h.keys.Type("Y").Press({kDown, kEnter});  // another world
  enterValuesAndFail(8);
  h.keys.Type("N");
  RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  std::vector<std::size_t> menus;
  for (std::size_t n = 0; n < h.keys.reads(); ++n) {
    if (TextOf(h.keys.PageAtRead(n), 23, 7, 15) == "Which method : " &&
        (n == 0 || TextOf(h.keys.PageAtRead(n - 1), 23, 7, 15) != "Which method : ")) {
      menus.push_back(n);
    }
  }
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_NE(TextOf(h.keys.PageAtRead(menus[0]), 23, 9, 23), "??????????, same method");
  EXPECT_EQ(TextOf(h.keys.PageAtRead(menus[1]), 23, 9, 23), "??????????, same method");
  EXPECT_NE(TextOf(h.keys.PageAtRead(menus[2]), 23, 9, 23), "??????????, same method");
}

// A half-elf fighter/mage/thief of the shipped data set, as a sheet once saved it.
character::Character SavedFighterMageThief() {
  character::Character c = sheet::test_characters::Multiclass();
  c.world = {"The Middle Kingdoms", "MK"};
  c.thievingSkills = {30, 29, 20, 33, 25, 20, 70, 5};
  c.spells = {sheet::test_characters::Spell("Magic Missile", 1, "Player's Handbook", 173),
              sheet::test_characters::Spell("Sleep", 1, "Player's Handbook", 187),
              sheet::test_characters::Spell("Shield", 1, "Player's Handbook", 186)};
  c.weaponProficiencies = {sheet::test_characters::Weapon("Sword, Long", 1, 1),
                           sheet::test_characters::Weapon("Bows (group)", 2, 2)};
  return c;
}

// The hit points a raise from Fighter 2, Mage 2, Thief 3 to Fighter 4, Mage 4, Thief 5 adds
// with the run's seed: two dice per class (d10, d4, d6) in the order of the class table,
// averaged and rounded up. Nothing else is drawn before them in Raise level mode.
int GainedHitPoints(std::uint64_t seed) {
  random_source::RandomSource dice(seed);
  int total = 0;
  for (int sides : {10, 10, 4, 4, 6, 6}) total += dice.Die(sides);
  return (total + 2) / 3;
}

// The player's lines after the saved sheet, which the loader must not read.
constexpr const char* kPlayersLines = "Bought a horse in Tarsis.\r\nSpells :\r\n\r\nWish  9\r\n";

// Raises the saved fighter/mage/thief of "ElwenSwi.MK" (the long sheet and the player's lines,
// unless another old file is given) with 30000 experience, leaves the new slots unspent,
// spends the new thieving points, answers the spellbook question (on "Y" the spell step's
// screens are passed with Esc) and saves over the old file.
void ScriptRaise(Harness& h, char spellbookAnswer,
                 const std::string& oldFile = sheet::CharacterSheet(SavedFighterMageThief(), true) +
                                              kPlayersLines) {
  h.folder.Write("ElwenSwi.MK", oldFile);
  h.keys.Press({kDown, kDown, kEnter});  // Raise level
  h.keys.Type("ElwenSwi.MK\r");          // the file
  h.keys.Type("30000\r");                // 10000 for each class
  h.keys.Press(kEsc).Type("Y");          // the new non-weapon slots left unspent
  h.keys.Press(kEsc).Type("Y");          // the new weapon slots left unspent
  h.keys.Press(kEnter, 6).Press(kDown).Press(kEnter, 6).Press(kEsc);  // the 60 new points
  h.keys.Press(static_cast<std::uint8_t>(spellbookAnswer));
  if (spellbookAnswer == 'Y') h.keys.Press({kEsc, kEsc, kEsc, kEsc});  // the spell step
  h.keys.Press(kSpace);                                                // summary
  h.keys.Type("\rY\rY");  // the name kept, save, the file name, overwrite
  h.keys.Type("N");
}

TEST_F(MainLoopTest, RaiseLevelRaisesASavedCharacterAndKeepsThePlayersLines) {
  const character::Character saved = SavedFighterMageThief();
  ScriptRaise(h, 'N');  // no spellbook: the old spells go
  RunKorvath(h.context(), false);

  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_FALSE(Shown("Select world : "));  // the file names the world
  // Only the slots of the new levels are offered: 10 non-weapon slots (Mage 4 and the
  // Intelligence's 5) less the 3 spent, 5 weapon slots (Fighter 4) less the 3 spent.
  EXPECT_TRUE(Shown("Remaining Slots :  7"));
  EXPECT_TRUE(Shown("Remaining Slots :  2"));
  EXPECT_TRUE(Shown("Points left       : 60"));
  // The file was replaced in place.
  EXPECT_EQ(NewFiles(), (std::vector<std::string>{"ElwenSwi.MK"}));
  const std::string written = h.folder.Read("ElwenSwi.MK");
  ASSERT_TRUE(written.ends_with(kPlayersLines));
  const std::vector<std::string> lines = SheetLines(written);
  ExpectStart(lines[1], "\xBA  Name         : Elwen Swiftfoot");
  ExpectStart(lines[2], "\xBA  Race         : Half-Elf");
  const int hitPoints = saved.hitPoints + GainedHitPoints(7);
  EXPECT_EQ(lines[2].substr(41, 18), "HitPoints     : " + std::to_string(hitPoints));
  ExpectStart(lines[3], "\xBA  Alignment    : Chaotic Good");  // not chosen again
  ExpectStart(lines[4], "\xBA  XP           : 30000");
  ExpectStart(lines[5], "\xBA                                        Backstab mult.: 3");
  ExpectStart(lines[6], "\xBA  Class(es)    : Fighter(4),Mage(4),Thief(5)");
  ExpectStart(lines[14], "\xBA  Intelligence : 16");  // no roll, no racial adjustment
  const auto skill = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("\xBA  Pick Pockets      :");
  });
  ASSERT_NE(skill, lines.end());
  ExpectStart(*skill, "\xBA  Pick Pockets      :  60");  // 30 read, 30 of the new points
  ExpectStart(*(skill + 1), "\xBA  Open Locks        :  59");
  ExpectStart(*(skill + 2), "\xBA  Find/Remove Traps :  20");
  EXPECT_EQ(written.find("Magic Missile"), std::string::npos);
  EXPECT_GT(written.find("Wish"), written.find(kPlayersLines));  // the player's line only
  // The proficiencies read back are kept, with the new slots left unspent.
  for (const char* held :
       {"\xBA  1 Sword, Long                      \xB3  1 Reading/Writing Int +1",
        "\xBA  2 Bows (group)                     \xB3  1 Spellcraft Int -2",
        "\xBA                                     \xB3  1 Tumbling Dex +0",
        "\xBA  Slots left : 2                     \xB3  Slots left : 7"}) {
    EXPECT_NE(written.find(held), std::string::npos) << held;
  }
}

// With a spellbook the old spells stay, fixed, and the spell step adds new ones for the mage's
// fourth level.
TEST_F(MainLoopTest, RaiseLevelKeepsTheOldSpellsInANewSpellbook) {
  ScriptRaise(h, 'Y');
  RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  const auto numbers = h.keys.FirstReadShowing("Number of Spells :");
  ASSERT_TRUE(numbers.has_value());
  // A fourth-level mage's book holds ten first-level spells; three of them are known.
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 10, 19), "Level 1    : 10   3");
  const std::string written = h.folder.Read("ElwenSwi.MK");
  ASSERT_TRUE(written.ends_with(kPlayersLines));
  std::vector<std::string> spellLines;
  for (const std::string& line : SheetLines(written.substr(0, written.find(kPlayersLines)))) {
    if (line.size() > 47 && line[0] == '\xBA' && line[43 - 1] == '\xB3' && line[46] >= '1' &&
        line[46] <= '9') {
      spellLines.push_back(line.substr(2, 20) + line[46]);
    }
  }
  EXPECT_EQ(std::count_if(spellLines.begin(), spellLines.end(),
                          [](const std::string& line) { return line.back() == '1'; }),
            10);
  for (const char* old : {"Magic Missile", "Sleep", "Shield"}) {
    EXPECT_NE(std::find_if(spellLines.begin(), spellLines.end(),
                           [&](const std::string& line) { return line.starts_with(old); }),
              spellLines.end())
        << old;
  }
}

// However the old sheet was saved and whatever the player wrote below it, the sheet is read
// whole and the player's bytes come back after the new sheet exactly as they stood: a Latin-1
// letter below a UTF-8 sheet, UTF-8 below a DOS sheet, a byte 26 and the notes after it.
TEST_F(MainLoopTest, RaiseLevelReadsEveryFormOfSheetAndKeepsThePlayersBytes) {
  const std::string dosSheet = sheet::CharacterSheet(SavedFighterMageThief(), true);
  const std::string utf8Sheet = text::InForm(dosSheet, {.utf8 = true, .crlf = false});
  const std::string notes[] = {
      "Bought a caf\xE9 in Tarsis.\n",
      "\xC8\x98tefan\xE2\x80\x99s pony \xE2\x80\x94 "
      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n",
      "Owes 5 gp\r\n\x1A\r\nSpells :\r\nWish  9\r\n\x1A",
  };
  for (const std::string& oldSheet : {dosSheet, utf8Sheet}) {
    for (const std::string& added : notes) {
      SCOPED_TRACE(added);
      Harness run{7};
      CopyDataSet(run.folder);
      ScriptRaise(run, 'N', oldSheet + added);
      RunKorvath(run.context(), false);
      EXPECT_EQ(run.keys.remaining(), 0u);
      EXPECT_FALSE(run.keys.FirstReadShowing("Select world : "));
      EXPECT_TRUE(run.keys.FirstReadShowing("Remaining Slots :  7"));
      EXPECT_TRUE(run.keys.FirstReadShowing("Points left       : 60"));
      const std::string written = run.folder.Read("ElwenSwi.MK");
      ASSERT_TRUE(written.ends_with(added));
      const std::vector<std::string> lines =
          SheetLines(written.substr(0, written.size() - added.size()));
      ExpectStart(lines[6], "\xBA  Class(es)    : Fighter(4),Mage(4),Thief(5)");
      EXPECT_NE(written.find("\xBA  1 Sword, Long "), std::string::npos);
      EXPECT_NE(written.find("\xBA  Pick Pockets      :  60"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace shell
