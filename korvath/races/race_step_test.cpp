/*
 * Runs the race step against a scripted keyboard, a temporary folder and a screen that can be read
 * back. When the script has no key left, the next read throws ScriptExhausted; the tests use this
 * to stop SelectRace in the middle and inspect what it has drawn. The ReadRaces tests cover the
 * missing file and the filter, the SelectRace tests the panel, the keys, and the consumed or empty
 * list.
 */
#include "korvath/races/race_step.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace races {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kF1;
using testing_support::Harness;
using testing_support::ScriptExhausted;

// Strength 3-17 for the halfling, Constitution +1 and Charisma -1 for the dwarf.
constexpr const char* kRacesFile =
    "Halfling;S;AA;\n.\n3/17,3/18,3/18,3/18,3/18,3/18;n\n-1,1,0,0,0,0\nThief;\n.\n;\n"
    "0,0,0,0,0,0,0,0\n"
    "Dwarf;S;AA,DS;\n.\n3/18,3/18,3/18,3/18,3/18,3/18\n0,0,1,0,0,-1\nWarrior;\n.\n;\n"
    "0,0,0,0,0,0,0,0\n"
    "Elf;M;AA;\n.\n3/18,3/18,3/18,3/18,3/18,3/18\n0,1,-1,0,0,0\nWizard;\n.\n;\n"
    "0,0,0,0,0,0,0,0\n"
    "Thri-kreen;L;DS;\n.\n3/18,3/18,3/18,3/18,3/18,3/18\n0,0,0,0,0,0\nWarrior;\n.\n;\n"
    "0,0,0,0,0,0,0,0\n";

const worlds::WorldEntry kWorld{"Alpha", "AA"};

attributes::Attributes Scores(std::array<std::int16_t, 6> scores) {
  attributes::Attributes attributes{};
  for (int i = 0; i < 6; ++i) attributes[i].score = scores[i];
  return attributes;
}

// Packs a colour pair as the harness reports it, with the background in the upper four bits: text
// 1 on background 7 gives 113.
int Colour(int text, int background = 0) {
  return background * 16 + text;
}

TEST(ReadRaces, MissingFileShowsTheMessageAndEndsTheProgram) {
  Harness h;
  // No key is scripted, so the wait after the message throws and leaves the message on the screen
  // for the checks below.
  EXPECT_THROW(ReadRaces(h.context(), kWorld, 'D', {}), ScriptExhausted);
  EXPECT_EQ(h.Text(29, 12, 22), "RACES.TXT is missing !");
  EXPECT_EQ(h.Attribute(29, 12), Colour(h.scheme[screen::Role::kError]));
  // The frame's corners lie at the first four coordinates that ReadRaces passes, 27, 10 and 52,
  // 14.
  EXPECT_EQ(h.Text(27, 10, 1), "\xc9");
  EXPECT_EQ(h.Text(52, 14, 1), "\xbc");
  h.keys.Press(kF1);
  // With one key to read, the wait ends normally and ReadRaces goes on to its own throw.
  EXPECT_THROW(ReadRaces(h.context(), kWorld, 'D', {}), app::ProgramEnd);
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.Text(27, 12, 30), std::string(30, ' '));
}

TEST(ReadRaces, KeepsTheRacesOfTheWorldAndInPlayerModeTheScores) {
  Harness h;
  h.folder.Write("races.txt", kRacesFile);
  auto names = [](const std::vector<RaceEntry>& races) {
    std::vector<std::string> result;
    for (const RaceEntry& race : races) result.push_back(race.name);
    return result;
  };
  const auto strength18 = Scores({18, 10, 10, 10, 10, 10});
  // The halfling's maximum of 17 refuses Strength 18. The thri-kreen is missing from both "AA"
  // results because its list holds only "DS".
  EXPECT_EQ(names(ReadRaces(h.context(), kWorld, 'P', strength18)),
            (std::vector<std::string>{"Dwarf", "Elf"}));
  EXPECT_EQ(names(ReadRaces(h.context(), kWorld, 'D', strength18)),
            (std::vector<std::string>{"Halfling", "Dwarf", "Elf"}));
  EXPECT_EQ(names(ReadRaces(h.context(), {"Athas", "DS"}, 'R', {})),
            (std::vector<std::string>{"Dwarf", "Thri-kreen"}));
}

TEST(SelectRace, PlayerModeShowsOnlyTheRacesTheScoresAllowWithTheAdjustedScores) {
  Harness h;
  h.folder.Write("races.txt", kRacesFile);
  const auto scores = Scores({18, 12, 9, 10, 11, 8});
  auto races = ReadRaces(h.context(), kWorld, 'P', scores);
  // The throw comes from the first key read, after the list and panel are drawn but before the
  // chosen race is moved out, so `races` is still whole for the second call.
  EXPECT_THROW(SelectRace(h.context(), races, 'P', scores), ScriptExhausted);
  EXPECT_EQ(h.Text(30, 6, 14), "Select race : ");
  EXPECT_EQ(h.Attribute(30, 6), Colour(h.scheme[screen::Role::kTitle]));
  EXPECT_EQ(h.Text(30, 8, 5), "Dwarf");
  EXPECT_EQ(h.Text(30, 9, 3), "Elf");
  EXPECT_EQ(h.Text(30, 10, 10), std::string(10, ' '));  // no halfling with Strength 18
  EXPECT_EQ(h.Attribute(29, 8), Colour(h.scheme[screen::Role::kBarText], 7));
  EXPECT_EQ(h.Text(58, 8, 1), "\xc9");
  EXPECT_EQ(h.Text(71, 17, 1), "\xbc");
  const char* labels[] = {"Str :", "Dex :", "Con :", "Int :", "Wis :", "Cha :"};
  // The dwarf turns Constitution 9 into 10 and Charisma 8 into 7; the other scores stay as rolled.
  const char* dwarf[] = {"18", "12", "10", "10", "11", " 7"};
  const bool dwarfAdjusted[] = {false, false, true, false, false, true};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(h.Text(61, 10 + i, 5), labels[i]);
    EXPECT_EQ(h.Attribute(61, 10 + i), Colour(h.scheme[screen::Role::kPrompt]));
    EXPECT_EQ(h.Text(67, 10 + i, 2), dwarf[i]) << i;
    const screen::Role role =
        dwarfAdjusted[i] ? screen::Role::kMarkedTwiceText : screen::Role::kText;
    // Column 68 holds the second digit, which is there even for a one-digit score such as " 7".
    EXPECT_EQ(h.Attribute(68, 10 + i), Colour(h.scheme[role])) << i;
  }

  // Down moves the bar to the elf, whose adjustments the panel then shows.
  h.keys.Press(kDown);
  // A new list starts with its bar on the first race, so a single Down reaches the elf.
  EXPECT_THROW(SelectRace(h.context(), races, 'P', scores), ScriptExhausted);
  // The elf turns Dexterity 12 into 13 and Constitution 9 into 8.
  const char* elf[] = {"18", "13", " 8", "10", "11", " 8"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(h.Text(67, 10 + i, 2), elf[i]) << i;
  // Charisma was marked for the dwarf and is plain for the elf, so moving the bar must reset the
  // colour of a row as well as its number.
  EXPECT_EQ(h.Attribute(68, 15), Colour(h.scheme[screen::Role::kText]));
  EXPECT_EQ(h.Attribute(68, 11), Colour(h.scheme[screen::Role::kMarkedTwiceText]));
}

TEST(SelectRace, EnterTakesTheRaceUnderTheBarAndNothingElseLeaves) {
  Harness h;
  h.folder.Write("races.txt", kRacesFile);
  auto races = ReadRaces(h.context(), kWorld, 'D', {});
  // The bar starts on the halfling and the first Down reaches the dwarf. Had the second Down moved
  // it too, Enter would have taken the elf.
  h.keys.Press({kDown, kEsc, 'q', kF1, kDown, kEnter});
  const auto chosen = SelectRace(h.context(), races, 'D', {});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Dwarf");  // F1's key only dismissed the help
  // The file gives the dwarf's class as a bare "Warrior", which is read as a limit of 20.
  EXPECT_EQ(chosen->classLimits, (std::vector<RaceClass>{{"Warrior", 20}}));
  EXPECT_TRUE(races.empty());
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.Text(28, 4, 25), std::string(25, ' '));
}

TEST(SelectRace, DungeonMasterModeShowsNoPanel) {
  Harness h;
  std::vector<RaceEntry> races(2);
  races[0].name = "Dwarf";
  races[1].name = "Elf";
  // SelectRace works on the vector alone, so no races.txt is written here.
  EXPECT_THROW(SelectRace(h.context(), races, 'D', Scores({9, 9, 9, 9, 9, 9})), ScriptExhausted);
  EXPECT_EQ(h.Text(30, 8, 5), "Dwarf");
  EXPECT_EQ(h.Text(58, 8, 14), std::string(14, ' '));
  EXPECT_EQ(h.Text(61, 10, 10), std::string(10, ' '));
}

TEST(SelectRace, AnEmptyListChoosesNothing) {
  Harness h;
  std::vector<RaceEntry> races;
  // No key is scripted either, so a read from the keyboard would throw and fail the test.
  EXPECT_FALSE(SelectRace(h.context(), races, 'P', {}));
}

}  // namespace
}  // namespace races
