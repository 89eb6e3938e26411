#include "korvath/classes/class_file.h"

#include <gtest/gtest.h>

namespace classes {
namespace {

// A world-specific warrior before the general one, and a mage with spell tables.
constexpr const char* kClasses =
    "# Classes of the test worlds\n"
    "Warrior ; Warrior ; DS ;\n"
    "Fights in the arena.\n"
    ".\n"
    "Lawful Good; Neutral Good;\n"
    "Chaotic Good.\n"
    "9,0,0,0,0,0;\n"
    "2000,4000,x,8000,\n"
    "16000;\n"
    "1-2 :14,16,15,17,17; 3-4 :13,15,14,16,16;\n"
    "5-20 :11,13,12,13,14.\n"
    "20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1;\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;\n"
    "Gen,War;\n"
    "10;9;3;4;3;3;3;0;0;Y;N;\n"
    "0,0,0,0,0,0,0,0,\n"
    ".\n"
    ".\n"
    ".\n"
    ".\n"
    "\n"
    "Mage;Wizard;\n"
    "\n"
    "Studies magic.\n"
    ".\n"
    "True Neutral.\n"
    "0,0,0,9,0,0;\n"
    "2500;\n"
    "1-5 :14,11,13,15,12.\n"
    "20,20,20,19,19,19,18,18,18,17,17,17,16,16,16,15,15,15,14,14;\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;\n"
    "Gen,Wiz;\n"
    "4;10;1;1;6;4;3;0;0;N;N;\n"
    "0,0,0,0,0,0,0,0,\n"
    "Necromancy.\n"
    "1:1,0,0,0,0,0,0,0,0; 2:2,0,0,0,0,0,0,0,0;\n"
    "3:2,1,0,0,0,0,0,0,0.\n"
    ".\n"
    "1:1,0,1,1;.\n";

TEST(ParseClasses, ReadsEveryBlockOfEachClassInFileOrder) {
  const auto classes = ParseClasses(kClasses);
  ASSERT_EQ(classes.size(), 2u);
  const ClassEntry& warrior = classes[0].entry;
  EXPECT_EQ(warrior.name, "Warrior");
  EXPECT_EQ(warrior.group, "Warrior");
  EXPECT_EQ(classes[0].worlds, "DS");
  EXPECT_EQ(warrior.description, (std::vector<std::string>{"Fights in the arena."}));
  EXPECT_EQ(warrior.alignments,
            (std::vector<std::string>{"Lawful Good", "Neutral Good", "Chaotic Good"}));
  EXPECT_EQ(warrior.attributeMinimum, (std::array<std::int8_t, 6>{9, 0, 0, 0, 0, 0}));
  // Index 0 stands for level 1, so 2000 belongs to level 2. The "x" is skipped without using up a
  // level: 4000 goes to index 2 and 8000 to index 3, not 4.
  EXPECT_EQ(warrior.experienceNeeded[1], 2000);
  EXPECT_EQ(warrior.experienceNeeded[3], 8000);
  EXPECT_EQ(warrior.experienceNeeded[4], 16000);
  EXPECT_EQ(warrior.savingThrowsByLevel[0], (std::array<std::int8_t, 5>{14, 16, 15, 17, 17}));
  EXPECT_EQ(warrior.savingThrowsByLevel[3], (std::array<std::int8_t, 5>{13, 15, 14, 16, 16}));
  EXPECT_EQ(warrior.savingThrowsByLevel[19], (std::array<std::int8_t, 5>{11, 13, 12, 13, 14}));
  EXPECT_EQ(warrior.thac0ByLevel[0], 20);
  EXPECT_EQ(warrior.thac0ByLevel[19], 1);
  EXPECT_EQ(warrior.nonweaponGroups, (std::vector<std::string>{"Gen", "War"}));
  EXPECT_EQ(warrior.hitDie, 10);
  // In "10;9;3;4;3;3;3;0;0;Y;N;" the ninth ";" comes just before "Y" and the tenth just before
  // "N".
  EXPECT_EQ(warrior.specialisationLetter, 'Y');
  EXPECT_EQ(warrior.secondWeaponLetter, 'N');
  EXPECT_EQ(warrior.oppositionSchools, "");
  EXPECT_EQ(warrior.wizardSpellsByLevel, ClassEntry{}.wizardSpellsByLevel);

  const ClassEntry& mage = classes[1].entry;
  EXPECT_EQ(mage.name, "Mage");
  EXPECT_EQ(classes[1].worlds, "");
  EXPECT_TRUE(mage.description.empty());  // its first description line is empty
  EXPECT_EQ(mage.alignments, (std::vector<std::string>{"True Neutral"}));
  EXPECT_EQ(mage.attributeMinimum[3], 9);
  EXPECT_EQ(mage.savingThrowsByLevel[4], (std::array<std::int8_t, 5>{14, 11, 13, 15, 12}));
  // "1-5" is the mage's only range, so level 6 keeps the zeros of a fresh row.
  EXPECT_EQ(mage.savingThrowsByLevel[5], (std::array<std::int8_t, 5>{}));
  EXPECT_EQ(mage.oppositionSchools, "Necromancy");
  EXPECT_EQ(mage.wizardSpellsByLevel[0][0], 1);
  EXPECT_EQ(mage.wizardSpellsByLevel[2], (std::array<std::uint8_t, 9>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(mage.wizardSpellsByLevel[3], (std::array<std::uint8_t, 9>{}));
  EXPECT_EQ(mage.priestSpellsByLevel, ClassEntry{}.priestSpellsByLevel);
  EXPECT_EQ(mage.psionicPowersByLevel[0], (std::array<std::uint8_t, 4>{1, 0, 1, 1}));
  // No line of the file gives a value for these two, so they must come out unset.
  EXPECT_EQ(mage.level, 0);
  EXPECT_FALSE(mage.hasMythos);
}

bool ReportsEndInsideClass(const text::Diagnostics& diagnostics) {
  for (const auto& entry : diagnostics.entries()) {
    // The class name follows these words in the message, so only the start is compared.
    if (entry.message.starts_with("file ends inside class")) return true;
  }
  return false;
}

// A file cut after any of its lines ends the reading with the complete classes before it.
TEST(ParseClasses, AFileEndingInsideAClassEndsTheReading) {
  const std::string file = kClasses;
  const std::size_t warriorStart = file.find("Warrior");
  // The newline after the warrior's last "."; a cut here already leaves the class complete.
  const std::size_t warriorEnd = file.find(".\n\nMage") + 1;
  const std::size_t mageStart = file.find("Mage;");
  // Steps from newline to newline and leaves out the last one, since a cut there would give the
  // whole file.
  for (std::size_t cut = file.find('\n'); cut + 1 < file.size(); cut = file.find('\n', cut + 1)) {
    const std::string truncated = file.substr(0, cut + 1);
    text::Diagnostics diagnostics;
    const auto classes = ParseClasses(truncated, &diagnostics);
    ASSERT_EQ(classes.size(), cut >= warriorEnd ? 1u : 0u) << truncated;
    // A cut after the "#" line or at the blank line between the classes lies inside neither class,
    // so no broken-off class may be reported there.
    const bool insideClass = (cut > warriorStart && cut < warriorEnd) || cut > mageStart;
    EXPECT_EQ(ReportsEndInsideClass(diagnostics), insideClass) << truncated;
  }
}

TEST(ParseClasses, AWellFormedFileReportsOnlyItsUnreadableExperienceItem) {
  text::Diagnostics diagnostics;
  ParseClasses(kClasses, &diagnostics);
  // The lone "." tables, the blank lines and the mage's header without a world list must all pass
  // without a finding.
  ASSERT_EQ(diagnostics.entries().size(), 1u);
  EXPECT_EQ(diagnostics.entries()[0].line, 8);
  EXPECT_EQ(diagnostics.entries()[0].message, "experience item \"x\" unreadable: skipped");
}

TEST(ParseClasses, ReportsSkippedItemsWithFileAndLine) {
  std::string file = kClasses;
  // Only the "2" is replaced, so the item becomes "two:2,0,..." and keeps its ":"; the level alone
  // is unusable.
  file.replace(file.find("2:2,0"), 1, "two");
  text::Diagnostics diagnostics;
  ASSERT_EQ(ParseClasses(file, &diagnostics).size(), 2u);
  bool reported = false;
  // Searched for among all findings, as the "x" item is still reported as well.
  for (const auto& entry : diagnostics.entries()) {
    if (entry.message == "table level \"two\" not a level: item skipped") {
      EXPECT_EQ(entry.file, "classes.txt");
      EXPECT_EQ(entry.line, 36);
      reported = true;
    }
  }
  EXPECT_TRUE(reported);
}

// The warrior's experience list without its closing ";" runs on into the saving throws:
// the first of them is named as the cause, the values past level 20 by their level.
TEST(ParseClasses, SavingThrowsReadAsExperienceAreNamed) {
  std::string file = kClasses;
  file.replace(file.find("2000,4000,x,8000,\n16000;\n"), 24,
               "2000,4000,8000,16000,32000,64000,125000,250000,500000,750000,\n"
               "1000000,1250000,1500000,1750000,2000000,2250000,2500000,2750000,3000000,\n");
  text::Diagnostics diagnostics;
  const auto classes = ParseClasses(file, &diagnostics);
  ASSERT_EQ(classes.size(), 2u);
  // Only the line's first ";" counts as ",", so the "16" before the second one is never closed as
  // an item and no level 28 appears.
  EXPECT_EQ(text::FindingLines(diagnostics),
            "classes.txt:11: saving throw item \"1-2 :14\" read as experience: the experience "
            "list lacks its closing \";\"\n"
            "classes.txt:11: experience for level 21 \"16\" ignored: the levels end at 20\n"
            "classes.txt:11: experience for level 22 \"15\" ignored: the levels end at 20\n"
            "classes.txt:11: experience for level 23 \"17\" ignored: the levels end at 20\n"
            "classes.txt:11: experience for level 24 \"17\" ignored: the levels end at 20\n"
            "classes.txt:11: saving throw item \" 3-4 :13\" read as experience: the experience "
            "list lacks its closing \";\"\n"
            "classes.txt:11: experience for level 25 \"15\" ignored: the levels end at 20\n"
            "classes.txt:11: experience for level 26 \"14\" ignored: the levels end at 20\n"
            "classes.txt:11: experience for level 27 \"16\" ignored: the levels end at 20\n");
}

}  // namespace
}  // namespace classes
