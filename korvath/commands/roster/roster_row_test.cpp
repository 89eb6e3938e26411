/*
 * Checks the roster in two stages: the array RosterRow gives for ready-made characters, then the
 * text RosterCsv makes of such rows. The tests change only the fields they are about, so the other
 * expected values are those of the shared test characters. Columns are addressed by position, so a
 * new or moved column has to be followed here.
 */
#include "korvath/commands/roster/roster_row.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "korvath/commands/roster/roster_csv.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace roster {
namespace {

using namespace sheet::test_characters;

// Compares all 21 cells at once, so a value in the wrong column fails as well. The three blanks
// are the armour class, the backstab and the psionic strength.
TEST(RosterRow, AFighterAsItsSheetShowsIt) {
  character::Character c = Fighter();
  c.attributes[attributes::kStrength].score = 18;
  c.attributes[attributes::kStrength].exceptionalStrength = 45;
  c.weaponProficiencies[0] = Weapon("Sword, Long", 2, 1);  // specialised, a comma in its name
  const std::array<std::string, kRosterColumns> expected{"Brom Ironfist",
                                                         "Human",
                                                         "Fighter(3)",
                                                         "Lawful Neutral",
                                                         "27",
                                                         "18",
                                                         "",
                                                         "13",
                                                         "15",
                                                         "14",
                                                         "16",
                                                         "16",
                                                         "18/45",
                                                         "14",
                                                         "15",
                                                         "10",
                                                         "9",
                                                         "11",
                                                         "",
                                                         "",
                                                         "Sword, Long(sp); Short Bow; Dagger"};
  EXPECT_EQ(RosterRow(c), expected);
}

TEST(RosterRow, StrengthBackstabAndPsionicStrengthAsTheSheetWritesThem) {
  struct Case {
    const char* what;
    int strength, percentile;
    const char* group;
    const char* shown;
  };
  // Only a warrior with exactly 18 and a percentile above 0 gets the slash. The mage and the 17
  // carry a percentile of 45 that must not show, while 7 and 100 check the two-digit forms "07"
  // and "00".
  const Case cases[] = {
      {"a warrior's 18/100", 18, 100, classes::kWarrior, "18/00"},
      {"a warrior's 18/07", 18, 7, classes::kWarrior, "18/07"},
      {"a warrior's 18 without percentile", 18, 0, classes::kWarrior, "18"},
      {"a mage's 18", 18, 45, classes::kWizard, "18"},
      {"a warrior's 17", 17, 45, classes::kWarrior, "17"},
  };
  for (const Case& k : cases) {
    character::Character c = Fighter();
    // One class of the case's group replaces the fighter's own; its name and level are the same in
    // every case.
    c.classes = {MakeClass("Any", k.group, 3)};
    c.attributes[attributes::kStrength] = {static_cast<std::int16_t>(k.strength), 3, 25,
                                           static_cast<std::int16_t>(k.percentile)};
    EXPECT_EQ(RosterRow(c)[12], k.shown) << k.what;
  }
  // Columns 18 and 19 are backstab and psionic strength: a bare number in the first, and a blank
  // rather than "0" in the second.
  const character::Character thief = Multiclass();
  EXPECT_EQ(RosterRow(thief)[18], "2");
  EXPECT_EQ(RosterRow(thief)[19], "");
  character::Character psionicist = Psionicist();
  // The character's own value has to be above 0 for this to pass, as the cell is blank otherwise.
  EXPECT_EQ(RosterRow(psionicist)[19], std::to_string(psionicist.psionicStrength));
}

TEST(RosterCsv, AHeaderRowThenOneQuotedWhereNeededRecordPerCharacterInUtf8) {
  character::Character c = Fighter();
  c.name = "Tamsin \"Quick\" Fen, the K\x91l";  // CP437 0x91 is "æ"
  // A single weapon without a comma keeps the last field free of quotes.
  c.weaponProficiencies = {Weapon("Dagger", 1, 1)};
  const std::string csv = RosterCsv({c, Mage()});
  const std::string header =
      "Name,Race,Classes,Alignment,HP,THAC0,AC,Paral./Poison/Death,Rod/Staff/Wand,"
      "Petrific./Polymorph,Breath Weapon,Spells,Str,Dex,Con,Int,Wis,Cha,Backstab,PSP,"
      "Weapon Proficiencies\r\n";
  EXPECT_EQ(csv.substr(0, header.size()), header);
  // The name holds quotes and a comma, so it is wrapped in quotes with the inner ones doubled; the
  // other fields stand bare. The ",," after 18 is the empty armour class, and the ",,," after 11
  // the empty backstab and psionic strength.
  const std::string first =
      "\"Tamsin \"\"Quick\"\" Fen, the K\xC3\xA6l\",Human,Fighter(3),Lawful Neutral,27,18,,13,15,"
      "14,16,16,16,14,15,10,9,11,,,Dagger\r\n";
  EXPECT_EQ(csv.substr(header.size(), first.size()), first);
  // The second record must begin right where the first one ends; its start is enough to show that.
  EXPECT_TRUE(csv.substr(header.size() + first.size()).starts_with("Ysolde,Human,Mage(5),"));
  // One header and two characters make 3 line ends; a fourth would mean a blank or split record.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
}

}  // namespace
}  // namespace roster
