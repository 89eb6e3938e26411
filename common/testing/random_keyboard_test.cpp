/*
 * Drives the keyboard directly, without a running screen, and checks where it changes from random
 * to leaving keys, where it gives up and whether a seed repeats its keys. The small plans put each
 * change at a known read.
 */
#include "common/testing/random_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/testing/scripted_keyboard.h"

namespace testing_support {
namespace {

TEST(RandomKeyboard, DrawsFromThePoolThenCyclesTheLeavingKeys) {
  screen::Screen screen;
  RandomKeyboard keyboard(screen, {.seed = 7,
                                   .randomKeys = 500,
                                   .leavingBound = 10,
                                   .pool = {'a', 'b', 'c'},
                                   .leaving = {'x', 'y'}});
  std::set<std::uint8_t> drawn;
  // With 500 draws from three keys, missing one is practically impossible, and the fixed seed
  // makes the outcome repeatable.
  for (int i = 0; i < 500; ++i) drawn.insert(keyboard.ReadKeyCode());
  EXPECT_EQ(drawn, (std::set<std::uint8_t>{'a', 'b', 'c'}));
  EXPECT_EQ(keyboard.ReadKeyCode(), 'x');
  EXPECT_EQ(keyboard.ReadKeyCode(), 'y');
  // The third leaving read has index 2, and 2 % 2 is 0, so the cycle is back at its first key.
  EXPECT_EQ(keyboard.ReadKeyCode(), 'x');
}

TEST(RandomKeyboard, FailsWithThePageWhenTheScreenIsNotLeft) {
  screen::Screen screen;
  screen.WriteAt(1, 1, "still here");
  RandomKeyboard keyboard(screen, {.seed = 1, .randomKeys = 3, .leavingBound = 4});
  // Three random and four leaving keys make seven reads that succeed; the eighth must throw.
  for (int i = 0; i < 7; ++i) keyboard.ReadKeyCode();
  try {
    keyboard.ReadKeyCode();
    FAIL() << "no failure after the bound";
  } catch (const ScriptExhausted& error) {
    EXPECT_NE(std::string(error.what()).find("still here"), std::string::npos);
  }
}

TEST(RandomKeyboard, DrawsTheLeavingKeysWhenAsked) {
  screen::Screen screen;
  RandomKeyboard keyboard(screen, {.seed = 3,
                                   .randomKeys = 0,
                                   .leavingBound = 400,
                                   .pool = {'a'},
                                   .leaving = {'x', 'y', 'z'},
                                   .drawLeaving = true});
  // No random keys are planned, so even the first read is a leaving key, and 300 reads stay under
  // the bound of 400.
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += static_cast<char>(keyboard.ReadKeyCode());
  EXPECT_EQ(std::set<char>(keys.begin(), keys.end()), (std::set<char>{'x', 'y', 'z'}));
  // Keys played in turn would contain this run from the start. A random draw could also contain
  // it, though rarely, so a change of seed or generator may need another look here.
  EXPECT_EQ(keys.find("xyzxyzxyz"), std::string::npos);  // not in turn
}

TEST(RandomKeyboard, SameSeedSameKeys) {
  screen::Screen screen;
  RandomKeyboard first(screen, {.seed = 42});
  RandomKeyboard second(screen, {.seed = 42});
  // Each keyboard has its own generator, so alternating reads do not disturb each other. All 100
  // reads fall within the default 2000 random keys.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(first.ReadKeyCode(), second.ReadKeyCode());
}

}  // namespace
}  // namespace testing_support
