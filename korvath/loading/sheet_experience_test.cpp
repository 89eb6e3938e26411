#include "korvath/loading/sheet_experience.h"

#include <gtest/gtest.h>

#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace loading {
namespace {

TEST(SheetExperience, BothFormsGiveTheExperienceTheyShow) {
  character::Character c = sheet::test_characters::Fighter();
  for (std::int32_t experience : {0, 7, 1250000}) {
    c.experience = experience;
    EXPECT_EQ(ReadSheetExperience(sheet::CharacterSheet(c, true)), experience);
    EXPECT_EQ(ReadSheetExperience(sheet::CharacterSheet(c, false)), experience);
  }
}

TEST(SheetExperience, NoOrAnUnreadableXpLineGivesNothing) {
  EXPECT_EQ(ReadSheetExperience(""), 0);
  EXPECT_EQ(ReadSheetExperience("Name       : Tamsin\r\nXP         :  lots\r\n"), 0);
  // Only the line that starts with the label counts, not a note that mentions it.
  EXPECT_EQ(ReadSheetExperience("Notes: XP : 99\r\nXP         :  310   AC   :\r\n"), 310);
}

}  // namespace
}  // namespace loading
