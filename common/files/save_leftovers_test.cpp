/*
 * Checks that a temporary name leads back to its target and that near misses lead to none.
 */
#include "common/files/save_leftovers.h"

#include <gtest/gtest.h>

namespace files {
namespace {

TEST(SaveLeftovers, ATemporaryNameTellsItsTargetAndNoOtherNameDoes) {
  EXPECT_EQ(LeftoverTarget(TemporaryPrefix("HERO.FR") + "a1B2c3"), "HERO.FR");
  const struct {
    const char* name;
    std::optional<std::string> target;
  } cases[] = {
      {".HERO.FR.json.korvath-save.Zz09aa", "HERO.FR.json"},
      {"..MK.korvath-save.b2C3d4", ".MK"},
      {".HERO.FR.korvath-save.notours", std::nullopt},  // seven characters after the marker
      {".HERO.FR.korvath-save.abcde", std::nullopt},
      {"HERO.FR.korvath-save.a1B2c3", std::nullopt},  // not hidden
      {"..korvath-save.a1B2c3", std::nullopt},        // no target
      {".HERO.FR.korvath-safe.a1B2c3", std::nullopt},
      {"", std::nullopt},
  };
  // Six characters must follow the marker exactly: with five or seven, the marker is looked for
  // one place off and does not match. "..korvath-save.a1B2c3" fails by length, being all framing.
  for (const auto& c : cases) EXPECT_EQ(LeftoverTarget(c.name), c.target) << c.name;
}

}  // namespace
}  // namespace files
