// Every screen of korvath under long seeded runs of random keys: no crash, nothing drawn off
// the page, and the screen is left with its documented keys before the bound.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/screen/help_screens.h"
#include "common/testing/kept_cells.h"
#include "common/testing/random_key_run.h"
#include "common/worlds/world_list.h"
#include "korvath/alignment/alignment_step.h"
#include "korvath/classes/class_step.h"
#include "korvath/derivation/level_entry.h"
#include "korvath/races/race_step.h"
#include "korvath/rolling/choose_method.h"
#include "korvath/rolling/roll_values.h"
#include "korvath/rolling/values_entry.h"
#include "korvath/rolling/values_so_far.h"
#include "korvath/scores/assign_attributes.h"
#include "korvath/scores/modify_attributes.h"
#include "korvath/scores/placing_keys.h"
#include "korvath/sheet/save_dialogue.h"
#include "korvath/sheet/sheet_test_characters.h"
#include "korvath/sheet/summary_screen.h"
#include "korvath/shell/main_loop.h"
#include "korvath/shell/mode_menu.h"
#include "korvath/spellbook/spell_step.h"
#include "korvath/thieving/thieving_points_screen.h"
#include "korvath/thieving/thieving_skills_step.h"

namespace shell {
namespace {

using app::Context;
using testing_support::ExpectLeftUnderRandomKeys;
using testing_support::Harness;

void CopyDataSet(const Harness& h) {
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    if (entry.is_regular_file()) h.folder.CopyFrom(entry.path(), entry.path().filename().string());
  }
}

attributes::Attributes Scores(int score) {
  attributes::Attributes scores{};
  for (auto& value : scores) value = {static_cast<std::int16_t>(score), 3, 18, 0};
  return scores;
}

const worlds::WorldEntry kWorld{"The Middle Kingdoms", "MK"};

// What leaves korvath's screens besides Esc, Enter, "N", "Y" and Space, drawn at random: a
// number typed into an emptied field (Esc empties it), and the moves that place the values
// on the attributes.
std::vector<std::uint8_t> KorvathLeavingKeys() {
  using namespace screen::keys;
  return {kEsc, '1', '2', kEnter, kUp, kDown, kLeft, kRight, kEnter, 'N', 'Y', kSpace};
}
const testing_support::RandomKeyRuns kKorvathRuns{.leaving = KorvathLeavingKeys(),
                                                  .drawLeaving = true};

TEST(RandomKeys, WorldListAndModeMenu) {
  ExpectLeftUnderRandomKeys([](Harness& h, const Context& c) {
    CopyDataSet(h);
    std::vector<worlds::WorldEntry> worlds = worlds::ReadWorlds(c);
    worlds::SelectWorld(c, worlds);
  });
  ExpectLeftUnderRandomKeys([](Harness&, const Context& c) { SelectMode(c); });
}

// The method menu leads to the form, the New/Load box, the file dialogues and the entry of
// values, all reached by random keys.
TEST(RandomKeys, MethodMenuFormFileDialoguesAndEnteredValues) {
  for (const char* world : {"MK", "DS"}) {
    for (bool sameWorld : {false, true}) {
      ExpectLeftUnderRandomKeys(
          [&](Harness&, const Context& c) {
            const std::optional<races::RaceEntry> race;
            const std::vector<classes::ClassEntry> classes;
            attributes::RollingMethod method = attributes::MethodsOfWorld(world)[2].method;
            std::int16_t choice = 3;
            attributes::RolledValues values;
            bool entered = false;
            // The method file questions keep their frames and prompts; only their fields and
            // the boxes below them change.
            testing_support::KeptCellsKeyboard kept(
                c.screen, c.keyboard,
                {{26, 10, "Enter filename : ", {{43, 10, 54, 10}, {1, 15, 80, 20}}},
                 {22, 12, "Please enter filename :", {{46, 12, 57, 12}, {1, 18, 80, 23}}}});
            attributes::ChooseMethod({c.screen, kept, c.scheme, c.random, c.files},
                                     {"-", world, sameWorld, 'P', race, classes}, method, choice,
                                     values, entered);
          },
          kKorvathRuns);
    }
  }
  // Only the six score fields change: the frame, the labels and the min/max panel stay.
  for (char mode : {'P', 'D'}) {
    const int x = mode == 'D' ? 21 : 27;
    const int fieldEnd = mode == 'D' ? 44 : 52;
    ExpectLeftUnderRandomKeys(
        [&](Harness&, const Context& c) {
          testing_support::KeptCellsKeyboard kept(
              c.screen, c.keyboard,
              {{x + 2, 8, "Enter attributes : ", {{x + 17, 10, fieldEnd, 15}}}});
          const std::optional<races::RaceEntry> race = sheet::test_characters::MakeRace("Human");
          const std::vector<classes::ClassEntry> classes = {
              sheet::test_characters::MakeClass("Fighter", "Warrior", 1)};
          attributes::EnterValues({c.screen, kept, c.scheme, c.random, c.files}, mode, race,
                                  classes);
        },
        kKorvathRuns);
  }
}

// Assignment in Dungeon Master mode, where Esc and "Y" leave it undone; Player mode follows.
TEST(RandomKeys, ValuesSoFarAssignmentAndPointMoving) {
  for (char mode : {'D'}) {
    for (int number : {1, 4}) {
      ExpectLeftUnderRandomKeys(
          [&](Harness&, const Context& c) {
            const attributes::RollingMethod method =
                attributes::MethodsOfWorld("MK")[number].method;
            attributes::RolledValues values = attributes::RollValues(method, c.random);
            const std::optional<races::RaceEntry> race = sheet::test_characters::MakeRace("Human");
            const std::vector<classes::ClassEntry> classes = {
                sheet::test_characters::MakeClass("Fighter", "Warrior", 1)};
            attributes::ShowValuesSoFar(c, method, values, mode, race, classes);
            attributes::Attributes scores{};
            attributes::AssignAttributes(c, method, values, scores, race, classes, "MK", mode);
          },
          kKorvathRuns);
    }
  }
  ExpectLeftUnderRandomKeys([](Harness&, const Context& c) {
    attributes::Attributes scores = Scores(12);
    attributes::ModifyAttributes(c, 1, 5, scores);
  });
}

// In Player mode the assignment is left only once every value is placed; the leaving keys
// place them (the methods of six values; a seventh value would need a search of its own).
TEST(RandomKeys, AssignmentInPlayerModeIsLeftOncePlaced) {
  for (int number : {2, 3, 4}) {
    const attributes::RollingMethod method = attributes::MethodsOfWorld("MK")[number].method;
    ASSERT_EQ(method.valuesToTake, attributes::kAttributeCount);
    ExpectLeftUnderRandomKeys(
        [&](Harness&, const Context& c) {
          attributes::RolledValues values = attributes::RollValues(method, c.random);
          attributes::Attributes scores{};
          attributes::AssignAttributes(c, method, values, scores, std::nullopt, {}, "MK", 'P');
          for (const attributes::AttributeValue& value : scores) {
            EXPECT_GE(value.score, value.minimum);
          }
        },
        {.leaving = attributes::PlaceEveryValueKeys(), .leavingBound = 3000});
  }
}

TEST(RandomKeys, RaceAndClassLists) {
  for (char mode : {'P', 'D'}) {
    ExpectLeftUnderRandomKeys([&](Harness& h, const Context& c) {
      CopyDataSet(h);
      const attributes::Attributes scores = Scores(mode == 'P' ? 14 : 0);
      std::vector<races::RaceEntry> races = races::ReadRaces(c, kWorld, mode, scores);
      const std::optional<races::RaceEntry> race = races::SelectRace(c, races, mode, scores);
      if (race)
        classes::SelectClasses(c, classes::ReadClasses(c, kWorld, *race, mode, scores), *race);
    });
  }
}

TEST(RandomKeys, LevelsThievingPointsAndAlignment) {
  for (char mode : {'P', 'D'}) {
    ExpectLeftUnderRandomKeys(
        [&](Harness&, const Context& c) {
          character::Character character = sheet::test_characters::Multiclass();
          derivation::SetLevels(c, character, mode);
          thieving::SetThievingSkills(c, character, 95, mode);
          alignment::ChooseAlignment(c, character.classes);
        },
        kKorvathRuns);
  }
  ExpectLeftUnderRandomKeys([](Harness&, const Context& c) {
    thieving::ThievingSkills skills{15, 10, 5, 10, 5, 15, 60, 0};
    int points = 60;
    thieving::DistributeThievingPoints(c, skills, points, 95);
  });
}

// A raise: the experience below the sheet's refused until enough is typed, then the
// spellbook with an old spell spells.txt no longer holds.
TEST(RandomKeys, RaisedLevelsAndSpellbook) {
  ExpectLeftUnderRandomKeys(
      [](Harness& h, const Context& c) {
        CopyDataSet(h);
        character::Character character = sheet::test_characters::Multiclass();
        character.world = kWorld;
        for (classes::ClassEntry& entry : character.classes) entry.previousLevel = entry.level;
        character.experience = 12;
        spells::SpellEntry forgotten;
        forgotten.name = "Forgotten Spell";
        character.spells.push_back(forgotten);
        derivation::SetLevels(c, character, 'R');
        spellbook::SpellStep(c, character);
      },
      kKorvathRuns);
}

TEST(RandomKeys, SummaryAndSaveDialogue) {
  for (char mode : {'P', 'R'}) {
    ExpectLeftUnderRandomKeys([&](Harness& h, const Context& c) {
      character::Character character = sheet::test_characters::Multiclass();
      character.loadedFileName = mode == 'R' ? "ELWEN.DL" : "";
      h.folder.Write("ELWEN.DL", "old sheet\r\n\xC8\r\nnotes\r\n");
      sheet::ShowSummaryScreen(c, character);
      // The frames and prompts stay; only the fields and the boxes below the file name
      // question change.
      testing_support::KeptCellsKeyboard kept(
          c.screen, c.keyboard,
          {{12, 12, "Name : ", {{19, 12, 68, 12}}},
           {31, 12, "Save character ? ", {}},
           {26, 12, "Enter filename : ", {{43, 12, 54, 12}, {1, 16, 80, 21}}}});
      sheet::SaveCharacter({c.screen, kept, c.scheme, c.random, c.files}, character, mode == 'P',
                           mode);
    });
  }
}

TEST(RandomKeys, HelpScreens) {
  for (int topic = 0; topic <= static_cast<int>(screen::HelpTopic::kWorlds); ++topic) {
    ExpectLeftUnderRandomKeys(
        [&](Harness&, const Context& c) {
          screen::ShowHelp(c, static_cast<screen::HelpTopic>(topic));
        },
        {.seeds = 3});
  }
}

// The whole program in Dungeon Master mode: every screen in the order the mode leads through
// them.
TEST(RandomKeys, WholeSessions) {
  ExpectLeftUnderRandomKeys(
      [](Harness& h, const Context& c) {
        CopyDataSet(h);
        h.folder.Write("korvath.ini", "MODE=DM\r\n");
        RunKorvath(c, false);
      },
      {.seeds = 20,
       .randomKeys = 4000,
       .leaving = KorvathLeavingKeys(),
       .drawLeaving = true,
       .leavingBound = 20000});
}

}  // namespace
}  // namespace shell
