/*
 * Checks both outcomes of the race match and the failing outcome of the class match against a
 * harness with scripted keys and recorded screens. The failing cases queue one key first, since
 * the message waits for it, then compare the page captured at that read.
 */
#include "korvath/loading/match_steps.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"

namespace loading {
namespace {

using testing_support::Harness;
using testing_support::TextOf;

// The message's box and colour as the screen stood at the one key read.
void ExpectDifferentWorldShown(const Harness& h) {
  // The assertion comes first because page 0 exists only if a key was read.
  ASSERT_EQ(h.keys.reads(), 1u);
  EXPECT_EQ(h.keys.remaining(), 0u);
  const screen::Page& shown = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(shown, 19, 10, 1), "\xC9");
  EXPECT_EQ(TextOf(shown, 60, 14, 1), "\xBC");
  // The message is exactly 38 characters long.
  EXPECT_EQ(TextOf(shown, 21, 12, 38), "Character belongs to different world !");
  EXPECT_EQ(testing_support::AttributeOf(shown, 21, 12), h.scheme[screen::Role::kError]);
}

TEST(MatchRace, TakesTheNamedRace) {
  Harness h;
  std::vector<races::RaceEntry> races(2);
  races[0].name = "Human";
  races[1].name = "Dwarf";
  EXPECT_EQ(MatchRace(h.context(), races, "Dwarf").name, "Dwarf");
  EXPECT_EQ(h.keys.reads(), 0u);
}

TEST(MatchRace, ARaceOfAnotherWorldEndsTheProgram) {
  Harness h;
  std::vector<races::RaceEntry> races(1);
  races[0].name = "Human";
  h.keys.Press(screen::keys::kSpace);
  EXPECT_THROW(MatchRace(h.context(), races, "Thri-kreen"), app::ProgramEnd);
  ExpectDifferentWorldShown(h);
}

TEST(MatchClasses, AClassOfAnotherWorldEndsTheProgram) {
  Harness h;
  races::RaceEntry race;
  race.name = "Human";
  std::vector<classes::ClassEntry> catalogue(1);
  catalogue[0].name = "Fighter";
  h.keys.Press('x');
  // Fighter is in the catalogue and Gladiator is not, so a single missing class is enough to end
  // the program.
  EXPECT_THROW(MatchClasses(h.context(), race, catalogue, {{"Fighter", 2}, {"Gladiator", 3}}, {}),
               app::ProgramEnd);
  ExpectDifferentWorldShown(h);
}

}  // namespace
}  // namespace loading
