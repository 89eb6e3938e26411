/*
 * Builds the text of data files in memory, with as many records as the caller asks for. Every
 * generator writes a header line starting with # and then appends records numbered from 1, so a
 * count of 0 gives that line alone. Numbered makes the names differ, while the rest of a record is
 * fixed or cycles with the index, so the same count gives the same bytes on every run.
 * BareLineLoop walks such text line by line and only sums the lengths.
 */
#include "bench/generated_files.h"

#include <cstdio>
#include <string_view>

namespace bench {
namespace {

// The text starts at the semicolon because it is appended straight to a name: "Race 000001"
// becomes the line "Race 000001;S;MK,IT;". The empty line at its end keeps the next record apart.
constexpr std::string_view kRaceBody = R"(;S;MK,IT;
A short, stocky folk of the mountain halls: miners, smiths and stubborn
warriors. Dwarves see in the dark, resist poison and magic, and distrust
the arts of the wizard, which none of them learns.
.
8/18,3/17,11/18,3/18,3/18,3/17;Y
0,0,+1,0,0,-1;0;
Cleric(10),Fighter(15),Priest(10),Psionicist(10),Thief(12),
Class;
Cleric=Priest of Light,Priest of Battle,Priest of Harvest.
Cleric/Fighter,Fighter/Psionicist,Fighter/Thief,Psionicist/Thief;
0,+10,+15,0,0,0,-10,-5

)";

constexpr std::string_view kWarriorBody = R"(;Warrior;
A master of arms and armour who lives by strength and training. Only a
fighter may specialise in a weapon; at ninth level he may build a keep
and draw a following of soldiers.
.
Lawful Good;Lawful Neutral;Lawful Evil;
Neutral Good;True Neutral;Neutral Evil;
Chaotic Good;Chaotic Neutral;Chaotic Evil.
9,0,0,0,0,0;
2000,4000,8000,16000,32000,64000,125000,250000,500000,750000,
1000000,1250000,1500000,1750000,2000000,2250000,2500000,2750000,3000000;
1-2 :14,16,15,17,17;3-4 :13,15,14,16,16;5-6 :11,13,12,13,14;
7-8 :10,12,11,12,13;9-10 :8,10,9,9,11;11-12 :7,9,8,8,10;
13-14 :5,7,6,5,8;15-16 :4,6,5,4,7;17-20 :3,5,4,4,6.
20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1;
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;
War;
10;9;3;4;3;3;3;0;0;Y;N;
0,0,0,0,0,0,0,0,
.
.
.
.

)";

constexpr std::string_view kWizardBody = R"(;Wizard;
A student of the arcane arts who learns his spells from books and casts
them from memory. He may study every school of magic, wears no armour
and is a poor fighter, but grows mighty at high level.
.
Lawful Good;Lawful Neutral;Lawful Evil;
Neutral Good;True Neutral;Neutral Evil;
Chaotic Good;Chaotic Neutral;Chaotic Evil.
0,0,0,9,0,0;
2500,5000,10000,20000,40000,60000,90000,135000,250000,375000,
750000,1125000,1500000,1875000,2250000,2625000,3000000,3375000,3750000;
1-5 :14,11,13,15,12;6-10 :13,9,11,13,10;11-15 :11,7,9,11,8;
16-20 :10,5,7,9,6.
20,20,20,19,19,19,18,18,18,17,17,17,16,16,16,15,15,15,14,14;
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;
Wiz;
4;10;1;1;6;4;3;0;0;N;N;
0,0,0,0,0,0,0,0,
.
1:1,0,0,0,0,0,0,0,0;2:2,0,0,0,0,0,0,0,0;3:2,1,0,0,0,0,0,0,0;
4:3,2,0,0,0,0,0,0,0;5:4,2,1,0,0,0,0,0,0;6:4,2,2,0,0,0,0,0,0;
7:4,3,2,1,0,0,0,0,0;8:4,3,3,2,0,0,0,0,0;9:4,3,3,2,1,0,0,0,0;
10:4,4,3,2,2,0,0,0,0;11:4,4,4,3,3,0,0,0,0;12:4,4,4,4,4,1,0,0,0;
13:5,5,5,4,4,2,0,0,0;14:5,5,5,4,4,2,1,0,0;15:5,5,5,5,5,2,1,0,0;
16:5,5,5,5,5,3,2,1,0;17:5,5,5,5,5,3,3,2,0;18:5,5,5,5,5,3,3,2,1;
19:5,5,5,5,5,3,3,3,1;20:5,5,5,5,5,4,3,3,2.
.
.

)";

// "prefix 000042"
std::string Numbered(std::string_view prefix, int number) {
  // Room for the widest int: a space, eleven characters for -2147483648 and the closing null make
  // 13. Numbers above 999999 just grow wider, so names stay distinct.
  char digits[16];
  std::snprintf(digits, sizeof digits, " %06d", number);
  return std::string(prefix) + digits;
}

}  // namespace

std::string GeneratedRaces(int count) {
  std::string content = "# generated races\n";
  for (int i = 1; i <= count; ++i) content += Numbered("Race", i).append(kRaceBody);
  return content;
}

std::string GeneratedClasses(int count) {
  std::string content = "# generated classes\n";
  for (int i = 1; i <= count; ++i) {
    // Odd numbers are warriors and even ones wizards, so a count of 3 gives two warriors and one
    // wizard.
    content += Numbered("Class", i).append(i % 2 == 0 ? kWizardBody : kWarriorBody);
  }
  return content;
}

std::string GeneratedWorlds(int count) {
  std::string content = "# generated worlds\n";
  // The names are distinct but the second field repeats after a hundred: worlds 1 and 101 both get
  // W1, and world 100 gets W0.
  for (int i = 1; i <= count; ++i)
    content += Numbered("World", i) + ";W" + std::to_string(i % 100) + ";\r\n";
  return content;
}

std::string GeneratedWeaponProficiencies(int count) {
  std::string content = "# generated weapon proficiencies\r\n";
  for (int i = 1; i <= count; ++i) content += Numbered("Weapon", i) + ";M;;War,Psi;1;1;\r\n";
  return content;
}

std::string GeneratedNonweaponProficiencies(int count) {
  std::string content = "# generated non-weapon proficiencies\r\n";
  for (int i = 1; i <= count; ++i) content += Numbered("Skill", i) + ";;Gen;1 Int +0\r\n";
  return content;
}

std::string GeneratedWeaponGroups(int count) {
  std::string content = "# generated weapon groups\r\n";
  for (int i = 1; i <= count; ++i) {
    // The comma belongs to the weapon's name, as each weapon has a line of its own; the empty line
    // ends the group.
    content += Numbered("Group", i) + ";\r\nAxe, Battle\r\nAxe, Hand\r\nBow, Long\r\nClub\r\n\r\n";
  }
  return content;
}

std::string GeneratedMythoi(int count) {
  std::string content = "# generated mythoi\r\n";
  for (int i = 1; i <= count; ++i) {
    content += Numbered("Priest", i) + ";MK;\r\nClub\r\nFlail\r\nMace\r\nMorning Star\r\n\r\n";
  }
  return content;
}

std::string GeneratedSpells(int count) {
  std::string content = "# generated spells\r\n";
  for (int i = 1; i <= count; ++i) {
    // The remainder is taken before 1 is added, so the levels start at 2: spell 8 gets 9 and spell
    // 9 gets 1.
    content += Numbered("Spell", i) + ";Abjuration, Invocation;" + std::to_string(1 + i % 9) +
               ";;\r\nCOD;Arcane Codex;130;3;\r\n";
  }
  return content;
}

std::size_t BareLineLoop(const std::string& content) {
  std::size_t total = 0;
  std::string_view rest = content;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    // A last line without LF runs to the end of the text. A found LF lies before rest.size(), so
    // equality below marks just this case, where skipping one more character would pass the end.
    // "ab\r\ncd" gives 2 + 2 = 4.
    if (end == std::string_view::npos) end = rest.size();
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    total += line.size();
    rest.remove_prefix(end == rest.size() ? end : end + 1);
  }
  return total;
}

}  // namespace bench
