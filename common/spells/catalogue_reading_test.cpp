/*
 * Runs the three readers against a harness with its own folder, screen and keyboard. One test
 * leaves the folder empty and compares the screen at the key wait with the screen after the
 * exception; the other writes small files and follows them through to a finished catalogue.
 */
#include "common/spells/catalogue_reading.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace spells {
namespace {

using testing_support::Harness;
using testing_support::TextOf;

TEST(CatalogueReading, AMissingFileShowsItsMessageAndEndsTheProgram) {
  struct Case {
    const char* missing;
    int frameX, frameY, textX, textY;
    const char* message;
    bool clearedAfter;
  };
  const std::vector<Case> cases = {
      {"schools.txt", 27, 10, 29, 12, "SCHOOLS.TXT is missing !", true},
      {"sources.txt", 27, 10, 29, 12, "SOURCES.TXT is missing !", true},
      {"spells.txt", 26, 8, 28, 10, "SPELLS.TXT is missing !", false},
  };
  for (const Case& c : cases) {
    Harness h;
    h.screen.WriteAt(1, 1, "before");
    // The key is queued beforehand, since the reader waits for one inside the call.
    h.keys.Press('x');
    const app::Context context = h.context();
    const auto read = [&] {
      const std::string missing = c.missing;
      if (missing == "schools.txt") ReadSchools(context);
      if (missing == "sources.txt") ReadSources(context);
      if (missing == "spells.txt") ReadSpells(context, {}, {}, {"Middle", "MK"});
    };
    EXPECT_THROW(read(), app::ProgramEnd) << c.missing;
    // The page as it stood when the key was read, because a later clear would have wiped the
    // message from the live screen.
    const screen::Page& shown = h.keys.PageAtRead(0);
    // The six blanks where "before" stood prove that the screen was cleared ahead of the message.
    EXPECT_EQ(TextOf(shown, 1, 1, 6), "      ") << c.missing;
    EXPECT_EQ(TextOf(shown, c.frameX, c.frameY, 1), "\xC9") << c.missing;
    // The longest message has 24 characters; the shorter spells message is compared over its own
    // 23.
    EXPECT_EQ(TextOf(shown, c.textX, c.textY, 24).substr(0, std::string(c.message).size()),
              c.message);
    EXPECT_EQ(testing_support::AttributeOf(shown, c.textX, c.textY),
              h.scheme[screen::Role::kError]);
    EXPECT_EQ(h.Text(c.textX, c.textY, 3) == "   ", c.clearedAfter) << c.missing;
  }
}

TEST(CatalogueReading, ReadsTheFilesOfTheFolder) {
  Harness h;
  h.folder.Write("schools.txt", "Alteration;0;\n");
  h.folder.Write("sources.txt", "Codex;COD;\n");
  h.folder.Write("spells.txt",
                 "Light;Alteration;1;MK;\nCOD;Codex;5;2;\nDust;Alteration;1;DS;\nCOD;Codex;6;2;\n");
  const app::Context context = h.context();
  const auto schools = ReadSchools(context);
  const auto sources = ReadSources(context);
  const SpellCatalogue catalogue = ReadSpells(context, schools, sources, {"Middle", "MK"});
  // Dust is of world DS and so is left out for MK. Its record also ends in 2, so a level weight of
  // 2 rather than 4 shows that it was not counted either.
  ASSERT_EQ(catalogue.spells.size(), 1u);
  EXPECT_EQ(catalogue.spells[0].name, "Light");
  EXPECT_EQ(catalogue.weightPerLevel[0], 2);
}

}  // namespace
}  // namespace spells
