/*
 * Drives the world list functions through a test harness that feeds scripted keys and keeps a copy
 * of the page as it stood at each key read. A test queues its keys first, calls the function, then
 * checks the recorded pages, the returned world and the cut list. The queue has to cover each read
 * the code makes, and a remaining count of zero shows that no key was left over.
 */
#include "common/worlds/world_list.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace worlds {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kF1;
using screen::keys::kPageDown;
using testing_support::Harness;
using testing_support::TextOf;

// Names count from 1 while indexes count from 0, so Worlds(4)[2] is "World 3".
std::vector<WorldEntry> Worlds(int count) {
  std::vector<WorldEntry> worlds;
  for (int i = 1; i <= count; ++i) worlds.push_back({"World " + std::to_string(i), "W"});
  return worlds;
}

TEST(SelectWorld, ThirteenWorldsPageDownShowsTheLastAloneAndEnterKeepsIt) {
  Harness h;
  auto worlds = Worlds(13);
  // Esc does not leave the list: SelectWorld loops until the list reports Enter, so the bar is
  // still on World 13 when Enter arrives.
  h.keys.Press({kPageDown, kEsc, kEnter});
  WorldEntry chosen = SelectWorld(h.context(), worlds);
  const screen::Page& first = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(first, 30, 6, 15), "Select world : ");
  // Twelve entries fill rows 8 to 19, so the thirteenth needs a second page; rows 7 and 20 hold
  // the arrows for more entries above and below.
  EXPECT_EQ(TextOf(first, 30, 19, 8), "World 12");
  EXPECT_EQ(TextOf(first, 30, 20, 1), "\x1f");
  EXPECT_EQ(TextOf(first, 30, 7, 1), " ");
  const screen::Page& second = h.keys.PageAtRead(1);
  EXPECT_EQ(TextOf(second, 30, 8, 8), "World 13");
  // Blank, so the second page does not keep World 2 from the first one.
  EXPECT_EQ(TextOf(second, 30, 9, 8), "        ");
  EXPECT_EQ(TextOf(second, 30, 7, 1), "\x1e");
  EXPECT_EQ(TextOf(second, 30, 20, 1), " ");
  EXPECT_EQ(chosen.name, "World 13");
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(worlds[0].name, "World 13");
  EXPECT_EQ(h.Text(28, 4, 25), std::string(25, ' '));
}

TEST(SelectWorld, HelpAndBackKeepsTheBar) {
  Harness h;
  auto worlds = Worlds(3);
  // The second Down only closes the help page. Had it moved the bar as well, the choice would be
  // World 3.
  h.keys.Press({kDown, kF1, kDown, kEnter});
  EXPECT_EQ(SelectWorld(h.context(), worlds).name, "World 2");
}

TEST(SelectWorld, EmptyListEndsTheProgramWithAMessage) {
  Harness h;
  std::vector<WorldEntry> worlds;
  // One key for the error box, which waits before the program end is thrown.
  h.keys.Press(kEnter);
  EXPECT_THROW(SelectWorld(h.context(), worlds), app::ProgramEnd);
  const screen::Page& shown = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(shown, 24, 10, 1), "\xC9");
  EXPECT_EQ(TextOf(shown, 26, 12, 27), "WORLDS.TXT holds no world !");
  EXPECT_EQ(testing_support::AttributeOf(shown, 26, 12), h.scheme[screen::Role::kError]);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST(ReadWorlds, MissingFileShowsTheMessageAndEndsTheProgram) {
  Harness h;
  h.screen.WriteAt(1, 1, "before");
  h.keys.Press(kDown);  // an extended key is one press
  EXPECT_THROW(ReadWorlds(h.context()), app::ProgramEnd);
  EXPECT_EQ(h.keys.remaining(), 0u);
  const screen::Page& shown = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(shown, 1, 1, 6), "      ");  // cleared before the box
  EXPECT_EQ(TextOf(shown, 27, 10, 1), "\xC9");
  EXPECT_EQ(TextOf(shown, 53, 14, 1), "\xBC");
  EXPECT_EQ(TextOf(shown, 29, 12, 23), "WORLDS.TXT is missing !");
  EXPECT_EQ(testing_support::AttributeOf(shown, 29, 12), h.scheme[screen::Role::kError]);
  EXPECT_EQ(h.Text(27, 10, 27), std::string(27, ' '));  // cleared after the key
}

TEST(ReadWorlds, AMissingFileEndsWithANoteOnHowToGetTheData) {
  Harness h;
  h.keys.Press(kEnter);
  try {
    ReadWorlds(h.context());
    FAIL() << "the program did not end";
  } catch (const app::ProgramEnd& end) {
    EXPECT_EQ(end.note, "worlds.txt is missing: \"korvath --init\" copies the default data here");
  }
}

TEST(ReadWorlds, ReadsTheFileOfTheRoot) {
  Harness h;
  // The line end after the last record must not count as a third, empty world.
  h.folder.Write("worlds.txt", "Alpha;A;\r\nDunes;DS;\r\n");
  auto worlds = ReadWorlds(h.context());
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[1].code, "DS");
}

TEST(KeepWorld, LeavesOnlyTheGivenWorld) {
  for (int kept : {0, 2, 3}) {
    auto worlds = Worlds(4);
    // The argument is an element of the very list being cleared, so this fails if KeepWorld ever
    // takes it by reference.
    KeepWorld(worlds, worlds[kept]);
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0].name, "World " + std::to_string(kept + 1));
  }
}

TEST(ReadWorlds, AWorldsFileThatIsNoRegularFileIsToldThenTakenAsMissing) {
  Harness h;
  std::filesystem::create_symlink("/dev/null", h.folder.path() / "worlds.txt");
  // Two boxes, two keys: the first answers the refusal of the file, the second the missing-file
  // message that follows.
  h.keys.Press({'x', 'x'});
  EXPECT_THROW(ReadWorlds(h.context()), app::ProgramEnd);
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(TextOf(h.keys.PageAtRead(0), 24, 12, 34), "WORLDS.TXT is not a regular file !");
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(0), 24, 12),
            h.scheme[screen::Role::kError]);
  EXPECT_EQ(TextOf(h.keys.PageAtRead(1), 29, 12, 23), "WORLDS.TXT is missing !");
}

}  // namespace
}  // namespace worlds
