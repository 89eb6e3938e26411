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

std::vector<WorldEntry> Worlds(int count) {
  std::vector<WorldEntry> worlds;
  for (int i = 1; i <= count; ++i) worlds.push_back({"World " + std::to_string(i), "W"});
  return worlds;
}

TEST(SelectWorld, ThirteenWorldsPageDownShowsTheLastAloneAndEnterKeepsIt) {
  Harness h;
  auto worlds = Worlds(13);
  h.keys.Press({kPageDown, kEsc, kEnter});
  WorldEntry chosen = SelectWorld(h.context(), worlds);
  const screen::Page& first = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(first, 30, 6, 15), "Select world : ");
  EXPECT_EQ(TextOf(first, 30, 19, 8), "World 12");
  EXPECT_EQ(TextOf(first, 30, 20, 1), "\x1f");
  EXPECT_EQ(TextOf(first, 30, 7, 1), " ");
  const screen::Page& second = h.keys.PageAtRead(1);
  EXPECT_EQ(TextOf(second, 30, 8, 8), "World 13");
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
  h.keys.Press({kDown, kF1, kDown, kEnter});
  EXPECT_EQ(SelectWorld(h.context(), worlds).name, "World 2");
}

TEST(SelectWorld, EmptyListEndsTheProgramWithAMessage) {
  Harness h;
  std::vector<WorldEntry> worlds;
  h.keys.Press(kEnter);
  EXPECT_THROW(SelectWorld(h.context(), worlds), app::ProgramEnd);
}

TEST(ReadWorlds, MissingFileShowsTheMessageAndEndsTheProgram) {
  Harness h;
  h.keys.Press('x');
  EXPECT_THROW(ReadWorlds(h.context()), app::ProgramEnd);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST(ReadWorlds, ReadsTheFileOfTheRoot) {
  Harness h;
  h.folder.Write("worlds.txt", "Alpha;A;\r\nDunes;DS;\r\n");
  auto worlds = ReadWorlds(h.context());
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[1].code, "DS");
}

TEST(KeepWorld, LeavesOnlyTheGivenWorld) {
  auto worlds = Worlds(4);
  KeepWorld(worlds, worlds[2]);
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(worlds[0].name, "World 3");
}

}  // namespace
}  // namespace worlds
