// A raise without a new choice to make saves, byte for byte, the sheet that Raise level on the
// screen saves with the same seed and experience.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"
#include "korvath/commands/raise/raise_run.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"
#include "korvath/shell/main_loop.h"

namespace raising {
namespace {

namespace fs = std::filesystem;
using namespace screen::keys;
using testing_support::TempFolder;

constexpr std::uint64_t kSeed = 11;
constexpr const char* kPlayersLines = "Owes Bram 20 gp.\r\n\r\nSpells :\r\n";

void CopyData(const TempFolder& folder) {
  for (const auto& entry : fs::directory_iterator(KORVATH_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".txt")) folder.CopyFrom(entry.path(), name);
  }
}

// A game master's character of the Middle Kingdoms at `level`, as --random makes it.
character::Character Made(const std::string& name, const std::string& className, int level) {
  TempFolder data;
  CopyData(data);
  batch::RandomOptions options;
  options.mode = 'D';
  options.worldCode = "MK";
  options.classNames = {className};
  options.level = level;
  random_source::RandomSource random(level);
  batch::RandomCharacter made = batch::MakeRandomCharacter(
      batch::LoadDataSet(files::FileRoot(data.path())).data, options, random);
  EXPECT_EQ(made.error, "");
  made.character.name = name;
  return made.character;
}

// The sheet --raise saves with the run's seed.
std::string RaisedByCommand(const std::string& fileName, const std::string& saved,
                            std::int32_t experience) {
  TempFolder folder;
  CopyData(folder);
  folder.Write(fileName, saved);
  RaiseOptions options;
  options.sheets = {(folder.path() / fileName).string()};
  options.experience = experience;
  options.seed = kSeed;
  std::ostringstream out, err;
  EXPECT_EQ(RunRaise(options, files::FileRoot(folder.path()), out, err), 0) << err.str();
  return folder.Read(fileName);
}

// The sheet Raise level saves with the same seed: the file, the experience, the summary, the
// name kept, "Y" to save under the default name over the file, and no other character.
std::string RaisedOnScreen(const std::string& fileName, const std::string& saved,
                           std::int32_t experience) {
  testing_support::Harness h{kSeed};
  CopyData(h.folder);
  h.folder.Write(fileName, saved);
  h.keys.Press({kDown, kDown, kEnter});  // Raise level
  h.keys.Type(fileName + "\r").Type(std::to_string(experience) + "\r");
  h.keys.Press(kSpace).Type("\rY\rY").Type("N");
  shell::RunKorvath(h.context(), false);
  EXPECT_EQ(h.keys.remaining(), 0u);
  return h.folder.Read(fileName);
}

TEST(RaiseAsOnTheScreen, ACharacterWithNoNewChoiceGetsTheSheetRaiseLevelSaves) {
  struct Case {
    const char* name;
    const char* className;
    int level;
    std::int32_t experience;  // the new total
  };
  const Case cases[] = {
      {"Aldric", "Fighter", 4, 17000},  // level 5: a hit die, no new slot
      {"Dagny", "Cleric", 4, 14000},    // level 5: a hit die and new spells per level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const character::Character made = Made(c.name, c.className, c.level);
    const std::string fileName = sheet::DefaultFileName(made.name, made.world.code);
    const std::string saved = sheet::CharacterSheet(made, true) + kPlayersLines;
    const std::string byCommand = RaisedByCommand(fileName, saved, c.experience);
    EXPECT_NE(byCommand, saved);
    EXPECT_EQ(byCommand, RaisedOnScreen(fileName, saved, c.experience));
  }
}

}  // namespace
}  // namespace raising
