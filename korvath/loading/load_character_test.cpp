#include "korvath/loading/load_character.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/screen/keyboard.h"
#include "common/screen/message_box.h"
#include "common/testing/harness.h"
#include "common/testing/kept_cells.h"
#include "common/testing/random_keyboard.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace loading {
namespace {

using namespace screen::keys;
using testing_support::Harness;
using testing_support::ScriptExhausted;
using testing_support::TextOf;
namespace tc = sheet::test_characters;

struct LoadCharacterTest : testing::Test {
  LoadCharacterTest() {
    // The order matters to the tests: a pick in the world menu is made by counting down from the
    // first entry.
    worlds = {{"Greyhawk", "GH"}, {"Dragonlance", "DL"}, {"Dark Sun", "DS"}};
    h.folder.Write("ELWEN.DL", sheet::CharacterSheet(tc::Multiclass(), true));
  }
  Placeholders Load() { return LoadCharacter(h.context(), character, worlds); }
  // The page at the first key read that showed the text; the test fails when none did.
  const screen::Page& PageShowing(std::string_view text) const {
    const std::optional<std::size_t> read = h.keys.FirstReadShowing(text);
    // ADD_FAILURE does not leave the function, so a page is still needed for the reference
    // returned: that of the first read.
    if (!read) ADD_FAILURE() << "never shown: " << text;
    return h.keys.PageAtRead(read.value_or(0));
  }

  Harness h;
  std::vector<worlds::WorldEntry> worlds;
  character::Character character;
};

TEST_F(LoadCharacterTest, AsksForTheFileInItsBox) {
  // With no keys scripted the first read throws, which leaves the question on the screen as drawn.
  EXPECT_THROW(Load(), ScriptExhausted);
  EXPECT_EQ(h.Text(19, 10, 1), "\xC9");
  EXPECT_EQ(h.Text(61, 14, 1), "\xBC");
  EXPECT_EQ(h.Text(22, 12, 23), "Please enter savefile :");
  EXPECT_EQ(h.Attribute(22, 12), h.scheme[screen::Role::kPrompt]);
  // The prompt's 23 characters fill columns 22 to 44, so the entry begins at 46 after one blank.
  EXPECT_EQ(h.screen.cursorX(), 46);
  EXPECT_EQ(h.screen.cursorY(), 12);
}

TEST_F(LoadCharacterTest, FillsTheCharacterAndTakesTheWorldTheFileNames) {
  h.keys.Type("ELWEN.DL").Press(kEnter);
  const Placeholders placeholders = Load();
  const character::Character saved = tc::Multiclass();
  EXPECT_EQ(character.loadedFileName, "ELWEN.DL");
  EXPECT_EQ(character.name, saved.name);
  EXPECT_EQ(character.hitPoints, saved.hitPoints);
  EXPECT_EQ(character.alignment, saved.alignment);
  EXPECT_EQ(character.attributes[attributes::kIntelligence].score, 16);
  EXPECT_EQ(character.thievingSkills, saved.thievingSkills);
  ASSERT_EQ(character.spells.size(), 3u);
  EXPECT_EQ(character.spells[2].name, "Protection From Evil");
  EXPECT_EQ(character.world, (worlds::WorldEntry{"Dragonlance", "DL"}));
  // The list the caller passed is cut to the world taken, not just the character's world set.
  EXPECT_EQ(worlds, (std::vector<worlds::WorldEntry>{{"Dragonlance", "DL"}}));
  EXPECT_EQ(placeholders.raceName, "Half-Elf");
  EXPECT_EQ(placeholders.classes.size(), 3u);
  // No key is left over, so the world was taken from the file without a menu.
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(LoadCharacterTest, ANameWithoutADotGetsOneAfterItsFirstEightCharacters) {
  h.folder.Write("ELWENSWI.", sheet::CharacterSheet(tc::Multiclass(), false));
  // Twelve characters are the most the editor is asked to take. The first eight and a dot make
  // "ELWENSWI.", the file written above.
  h.keys.Type("ELWENSWIFTFO").Press(kEnter);
  Load();
  EXPECT_EQ(character.loadedFileName, "ELWENSWI.");
}

// Sheets are saved under mixed-case names; the name typed in another letter case is that
// file, and the loaded file name is the folder's (what the save dialogue offers and replaces).
TEST_F(LoadCharacterTest, ANameTypedInAnotherLetterCaseFindsTheOneFileOfThatName) {
  h.folder.Write("TassloBu.DL", sheet::CharacterSheet(tc::Multiclass(), true));
  h.keys.Type("tassloBu.dl").Press(kEnter);
  Load();
  EXPECT_EQ(character.loadedFileName, "TassloBu.DL");
  EXPECT_EQ(character.name, tc::Multiclass().name);
  EXPECT_FALSE(h.keys.FirstReadShowing("File does not exists !"));
}

// A name with a path is refused as the save dialogue refuses it, below the question, which
// then comes again with the entry; a sheet of that name outside the folder is not read.
TEST_F(LoadCharacterTest, ANameWithAPathIsRefusedAndTheQuestionStays) {
  for (const std::string typed : {"../D.MK", "in/D.MK", "/tmp/D.MK", "..", "/"}) {
    Harness run;
    std::filesystem::create_directory(run.folder.path() / "in");
    run.folder.Write("in/D.MK", sheet::CharacterSheet(tc::Fighter(), true));
    run.keys.Type(typed).Press(kEnter).Press(kSpace);
    EXPECT_THROW(LoadCharacter(run.context(), character, worlds), ScriptExhausted) << typed;
    const std::optional<std::size_t> told = run.keys.FirstReadShowing("No path in a file name !");
    ASSERT_TRUE(told) << typed;
    const screen::Page& shown = run.keys.PageAtRead(*told);
    EXPECT_EQ(TextOf(shown, 21, 18, 24), "No path in a file name !");
    EXPECT_EQ(testing_support::AttributeOf(shown, 21, 18), run.scheme[screen::Role::kError]);
    EXPECT_EQ(TextOf(shown, 19, 16, 1), "\xC9");
    EXPECT_EQ(TextOf(shown, 22, 12, 23), "Please enter savefile :");  // the question stays
    // Asked again with the entry; the box is gone.
    EXPECT_EQ(run.Text(19, 16, 29), std::string(29, ' ')) << typed;
    EXPECT_EQ(run.Text(22, 12, 23), "Please enter savefile :");
    EXPECT_EQ(run.keys.reads(), typed.size() + 3) << typed;
  }
  EXPECT_TRUE(character.name.empty());
}

TEST_F(LoadCharacterTest, AMissingFileIsSaidAndTheQuestionKeepsTheEntry) {
  // Enter gives the name and the space answers the message. The read after that belongs to the
  // repeated question and throws.
  h.keys.Type("NOBODY.DL").Press(kEnter).Press(kSpace);
  EXPECT_THROW(Load(), ScriptExhausted);
  const screen::Page& shown = PageShowing("File does not exists !");
  EXPECT_EQ(TextOf(shown, 21, 18, 22), "File does not exists !");
  EXPECT_EQ(testing_support::AttributeOf(shown, 21, 18), h.scheme[screen::Role::kError]);
  EXPECT_EQ(TextOf(shown, 19, 16, 1), "\xC9");
  EXPECT_EQ(TextOf(shown, 47, 20, 1), "\xBC");
  // Asked again, with the last entry in the editor; the box is gone.
  EXPECT_EQ(h.Text(46, 12, 9), "NOBODY.DL");
  // 29 blanks cover the box's full width, columns 19 to 47.
  EXPECT_EQ(h.Text(19, 16, 29), std::string(29, ' '));
}

// A folder, an empty file, a file of bytes and a file that stops early are each said with
// the file's name, and the question comes again; then a sheet is read.
TEST_F(LoadCharacterTest, SaysWhatIsWrongWithAFileThatIsNoSheet) {
  std::filesystem::create_directory(h.folder.path() / "SUB.DL");
  h.folder.Write("EMPTY.DL", "");
  // The length is given because the bytes include zeros, at which a plain string literal would
  // end.
  h.folder.Write("BYTES.DL", std::string("\x7F"
                                         "ELF\x02\x01\x01\0\0\xC8\xFF\r\n\0",
                                         15));
  h.folder.Write("HALF.DL",
                 "Name : Bob\r\nRace : Elf\r\nAlignment : Good\r\nClass(es) : Mage(1)\r\n");
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"SUB.DL", "SUB.DL is a folder, not a file !"},  // told by the file root
      {"EMPTY.DL", "EMPTY.DL lacks the \"Name\" line !"},
      {"BYTES.DL", "BYTES.DL lacks the \"Name\" line !"},
      {"HALF.DL", "HALF.DL lacks the \"Strength\" line !"},
  };
  // Esc empties the entry kept from the file before, which the new name would otherwise be added
  // to. The space answers the one message each file brings.
  for (const auto& c : cases) h.keys.Press(kEsc).Type(c.file).Press(kEnter).Press(kSpace);
  h.keys.Press(kEsc).Type("ELWEN.DL").Press(kEnter);
  Load();
  for (const auto& c : cases) {
    const screen::Page& shown = PageShowing(c.message);
    // The file root's notice is drawn elsewhere, so only its text is checked. The std::string
    // makes this a comparison of characters; two const char pointers would compare addresses.
    if (c.file == std::string("SUB.DL")) continue;
    EXPECT_EQ(TextOf(shown, 8, 18, static_cast<int>(strlen(c.message))), c.message);
    EXPECT_EQ(testing_support::AttributeOf(shown, 8, 18), h.scheme[screen::Role::kError]);
  }
  // A folder passes the check for existence, so it must not be told as a missing file.
  EXPECT_FALSE(h.keys.FirstReadShowing("File does not exists !"));
  EXPECT_EQ(character.loadedFileName, "ELWEN.DL");
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(LoadCharacterTest, AWorldNameThatMatchesNoneLetsTheUserPick) {
  character::Character other = tc::Fighter();
  other.world = {"Mystara", "MY"};
  h.folder.Write("BROM.MY", sheet::CharacterSheet(other, true));
  // No world begins with "Mystara", so the menu opens. Two steps down from Greyhawk reach Dark
  // Sun.
  h.keys.Type("BROM.MY").Press(kEnter).Press({kDown, kDown, kEnter});
  Load();
  EXPECT_TRUE(h.keys.FirstReadShowing("Select world : "));
  EXPECT_EQ(character.world, (worlds::WorldEntry{"Dark Sun", "DS"}));
  EXPECT_EQ(worlds.size(), 1u);
}

TEST_F(LoadCharacterTest, TheWorldNameReadMayBeTheStartOfTheWorldsName) {
  character::Character other = tc::Fighter();
  // "Dark" begins "Dark Sun" but not "Dragonlance". The character gets the list's entry with its
  // full name, not the text read.
  other.world = {"Dark", "DS"};
  h.folder.Write("BROM.DS", sheet::CharacterSheet(other, false));
  h.keys.Type("BROM.DS").Press(kEnter);
  Load();
  EXPECT_EQ(character.world.name, "Dark Sun");
}

// Random keys on the question and its messages; then the way out is to type a sheet's name
// (the first Esc takes away a message, the second empties the kept entry).
TEST(LoadCharacter, RandomKeysEndWithTheSheetLoaded) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Harness h;
    h.folder.Write("A.GH", sheet::CharacterSheet(tc::Fighter(), seed % 2 == 0));
    h.folder.Write("B.GH", "not a sheet");
    std::filesystem::create_directory(h.folder.path() / "C.GH");
    std::vector<worlds::WorldEntry> worlds = {{"Greyhawk", "GH"}};
    character::Character character;
    testing_support::RandomKeyboard keys(
        h.screen,
        {.seed = seed, .randomKeys = 500, .leaving = {kEsc, kEsc, 'A', '.', 'G', 'H', kEnter}});
    // A refused file (a folder typed) is told with the same keys.
    h.files.SetRefusalNotice(
        [&](const std::string& message) { screen::ShowErrorOver(h.ContextWith(keys), message); });
    // Only the field and the boxes below the question change; its frame and prompt stay.
    testing_support::KeptCellsKeyboard kept(
        h.screen, keys, {{22, 12, "Please enter savefile :", {{46, 12, 57, 12}, {1, 16, 80, 21}}}});
    LoadCharacter(h.ContextWith(kept), character, worlds);
    EXPECT_EQ(character.loadedFileName, "A.GH") << seed;
    EXPECT_EQ(character.name, "Brom Ironfist") << seed;
  }
}

}  // namespace
}  // namespace loading
