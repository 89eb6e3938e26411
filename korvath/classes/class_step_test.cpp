/*
 * Drives the class step through a scripted keyboard and inspects the text and colours left on the
 * screen. A read past the end of the script throws ScriptExhausted, and the tests use that to stop
 * at a given moment with the screen still drawn. Runs that should finish normally end their script
 * with Esc. Class files are written to the harness folder, so ReadClasses goes through real
 * parsing and filtering.
 */
#include "korvath/classes/class_step.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace classes {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kUp;
using testing_support::Harness;
using testing_support::ScriptExhausted;

// Packs both colours into one attribute value, the background in the upper four bits: text 1 on
// background 7 gives 7 * 16 + 1 = 113.
int Colour(int text, int background = 0) {
  return background * 16 + text;
}

// Only Warrior and Wizard may be combined, so Thief can be chosen only on its own.
races::RaceEntry Race() {
  races::RaceEntry race;
  race.classLimits = {{"Warrior", 12}, {"Wizard", 20}, {"Thief", 20}};
  race.classCombinations = {"Warrior/Wizard"};
  return race;
}

std::vector<ClassEntry> Classes() {
  std::vector<ClassEntry> classes(3);
  classes[0].name = "Warrior";
  classes[1].name = "Wizard";
  classes[2].name = "Thief";
  return classes;
}

std::vector<std::string> Names(const std::vector<ClassEntry>& classes) {
  std::vector<std::string> names;
  for (const ClassEntry& entry : classes) names.push_back(entry.name);
  return names;
}

// One class in the file's format needing Intelligence `need`, open to the worlds given
// (to every world without).
std::string ClassText(const std::string& name, int need, const std::string& worlds = "") {
  const std::string header = name + ";Group;" + (worlds.empty() ? "" : worlds + ";");
  // Intelligence is the fourth number of the requirements row. The other sections hold just their
  // closing mark or zeros, which keeps the entry complete so that several can be joined into one
  // file.
  return header + "\n.\nNeutral.\n0,0,0," + std::to_string(need) +
         ",0,0;\n;\n.\n;\n;\n;\n0;0;0;0;0;0;0;0;0;N;N;\n0,0,0,0,0,0,0,0,\n.\n.\n.\n.\n";
}

TEST(ReadClasses, MissingFileShowsTheMessageAndEndsTheProgram) {
  Harness h;
  // Without a scripted key the wait after the message throws, which leaves the box on the screen
  // to be checked. The second call supplies the key and reaches ProgramEnd.
  EXPECT_THROW(ReadClasses(h.context(), {"Alpha", "AA"}, Race(), 'D', {}), ScriptExhausted);
  EXPECT_EQ(h.Text(29, 12, 24), "CLASSES.TXT is missing !");
  EXPECT_EQ(h.Attribute(29, 12), Colour(h.scheme[screen::Role::kError]));
  // The two bytes are the upper left and lower right corners of a double-line frame in code page
  // 437.
  EXPECT_EQ(h.Text(27, 10, 1), "\xc9");
  EXPECT_EQ(h.Text(54, 14, 1), "\xbc");
  h.keys.Press('x');
  EXPECT_THROW(ReadClasses(h.context(), {"Alpha", "AA"}, Race(), 'D', {}), app::ProgramEnd);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

// A score of 8 misses the Wizard's 9 in mode 'P' but does not count in mode 'D'. Priest is not
// among the race's classes, while "Warrior Lord" is admitted through the prefix "Warrior" and
// takes its limit of 12.
TEST(ReadClasses, KeepsTheClassesOfTheRaceAndInPlayerModeTheScores) {
  Harness h;
  h.folder.Write("classes.txt", ClassText("Warrior", 0) + ClassText("Wizard", 9) +
                                    ClassText("Priest", 0) + ClassText("Warrior Lord", 0));
  attributes::Attributes scores{};
  for (auto& attribute : scores) attribute.score = 8;
  const auto player = ReadClasses(h.context(), {"Alpha", "AA"}, Race(), 'P', scores);
  EXPECT_EQ(Names(player), (std::vector<std::string>{"Warrior", "Warrior Lord"}));
  EXPECT_EQ(player[1].levelLimit, 12);
  EXPECT_EQ(player[0].alignments, (std::vector<std::string>{"Neutral"}));
  EXPECT_EQ(Names(ReadClasses(h.context(), {"Alpha", "AA"}, Race(), 'D', scores)),
            (std::vector<std::string>{"Warrior", "Wizard", "Warrior Lord"}));
}

// In DS the variant is kept first and shuts out the general Warrior. In BB its world list refuses
// it, so the general entry with minimum 0 appears, and Thief, listed for DS alone, is gone. The
// file also opens with a "#" line, which must not be taken for a class.
TEST(ReadClasses, AWorldVariantBeforeTheGeneralEntryReplacesItInItsWorld) {
  Harness h;
  h.folder.Write("classes.txt", "# the arena warrior first\n" + ClassText("Warrior", 5, "AA,DS") +
                                    ClassText("Warrior", 0) + ClassText("Thief", 0, "DS"));
  const auto inDs = ReadClasses(h.context(), {"Athas", "DS"}, Race(), 'D', {});
  EXPECT_EQ(Names(inDs), (std::vector<std::string>{"Warrior", "Thief"}));
  EXPECT_EQ(inDs[0].attributeMinimum[attributes::kIntelligence], 5);
  const auto elsewhere = ReadClasses(h.context(), {"Beta", "BB"}, Race(), 'D', {});
  EXPECT_EQ(Names(elsewhere), (std::vector<std::string>{"Warrior"}));
  EXPECT_EQ(elsewhere[0].attributeMinimum[attributes::kIntelligence], 0);
}

TEST(SelectClasses, ShowsTheListTitleAndPrompt) {
  Harness h;
  EXPECT_THROW(SelectClasses(h.context(), Classes(), Race()), ScriptExhausted);
  EXPECT_EQ(h.Text(21, 2, 1), "\xc9");
  EXPECT_EQ(h.Text(57, 19, 1), "\xbc");
  EXPECT_EQ(h.Text(23, 4, 24), "Select your class(es) : ");
  EXPECT_EQ(h.Attribute(23, 4), Colour(h.scheme[screen::Role::kFrame]));
  EXPECT_EQ(h.Text(23, 6, 7), "Warrior");
  EXPECT_EQ(h.Text(23, 8, 5), "Thief");
  // The bar starts on the first class and reaches from column 22 to 56, just inside the frame at
  // 21 and 57.
  EXPECT_EQ(h.Attribute(22, 6), Colour(h.scheme[screen::Role::kBarText], 7));
  EXPECT_EQ(h.Attribute(56, 6), Colour(h.scheme[screen::Role::kBarText], 7));
  EXPECT_EQ(h.Text(21, 22, 10), "You are : ");
  EXPECT_EQ(h.Attribute(21, 22), Colour(h.scheme[screen::Role::kPrompt]));
}

TEST(SelectClasses, AMultiClassPickInEitherOrderAndNoThirdClass) {
  Harness h;
  // The bar starts on Warrior: down and Enter choose Wizard, up and Enter add Warrior, then Thief
  // is tried and refused. The names appear in the order chosen, not in list order.
  h.keys.Press({kDown, kEnter, kUp, kEnter, kDown, kDown, kEnter});
  EXPECT_THROW(SelectClasses(h.context(), Classes(), Race()), ScriptExhausted);
  EXPECT_EQ(h.Text(31, 22, 20), "Wizard Warrior      ");
  const int marked = Colour(h.scheme[screen::Role::kMarkedText]);
  EXPECT_EQ(h.Attribute(22, 6), marked);
  EXPECT_EQ(h.Attribute(22, 7), marked);
  // The refused thief stays unmarked under the bar.
  EXPECT_EQ(h.Attribute(22, 8), Colour(h.scheme[screen::Role::kBarText], 7));

  // The same keys plus Esc let the call return, so the result and the cleared screen can be
  // checked.
  h.keys.Press({kDown, kEnter, kUp, kEnter, kDown, kDown, kEnter, kEsc});
  const auto chosen = SelectClasses(h.context(), Classes(), Race());
  EXPECT_EQ(Names(chosen), (std::vector<std::string>{"Wizard", "Warrior"}));
  EXPECT_EQ(chosen[0].level, 1);
  EXPECT_EQ(chosen[1].level, 1);
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.Text(21, 22, 30), std::string(30, ' '));
}

TEST(SelectClasses, EnterOnAChosenClassUnchoosesIt) {
  Harness h;
  // Warrior and Wizard are chosen, then Warrior is given up again. The name after it moves to the
  // front of the field and leaves no remains behind.
  h.keys.Press({kEnter, kDown, kEnter, kUp, kEnter});
  EXPECT_THROW(SelectClasses(h.context(), Classes(), Race()), ScriptExhausted);
  EXPECT_EQ(h.Text(31, 22, 20), "Wizard              ");
  EXPECT_EQ(h.Attribute(22, 6), Colour(h.scheme[screen::Role::kBarText], 7));
  EXPECT_EQ(h.Attribute(22, 7), Colour(h.scheme[screen::Role::kMarkedText]));

  // The thief does not combine with the wizard; it is taken once the wizard is unchosen.
  h.keys.Press(
      {kEnter, kDown, kEnter, kUp, kEnter, kDown, kDown, kEnter, kUp, kEnter, kDown, kEnter, kEsc});
  const auto chosen = SelectClasses(h.context(), Classes(), Race());
  EXPECT_EQ(Names(chosen), (std::vector<std::string>{"Thief"}));
}

// If Esc had ended the step, the first call would have returned instead of running out of keys.
// The second run shows that the list still works after an ignored Esc.
TEST(SelectClasses, EscWithNothingChosenIsIgnored) {
  Harness h;
  h.keys.Press({kEsc, kEsc});
  EXPECT_THROW(SelectClasses(h.context(), Classes(), Race()), ScriptExhausted);
  EXPECT_EQ(h.Text(23, 4, 24), "Select your class(es) : ");
  h.keys.Press({kEsc, kDown, kDown, kEnter, kEsc});
  const auto chosen = SelectClasses(h.context(), Classes(), Race());
  EXPECT_EQ(Names(chosen), (std::vector<std::string>{"Thief"}));
  EXPECT_EQ(h.Text(23, 4, 24), std::string(24, ' '));
}

// A chosen row under the bar has a colour of its own, distinct from both the plain bar and a
// marked row elsewhere.
TEST(SelectClasses, BarOnAChosenClassTakesTheMarkedBarColour) {
  Harness h;
  h.keys.Press(kEnter);
  EXPECT_THROW(SelectClasses(h.context(), Classes(), Race()), ScriptExhausted);
  EXPECT_EQ(h.Attribute(22, 6), Colour(h.scheme[screen::Role::kBarMarkedText], 7));
  EXPECT_EQ(h.Text(31, 22, 8), "Warrior ");
}

TEST(SelectClasses, AnEmptyListChoosesNothing) {
  Harness h;
  // No keys are scripted, so this passes only if the call returns before it reads one.
  EXPECT_TRUE(SelectClasses(h.context(), {}, Race()).empty());
}

}  // namespace
}  // namespace classes
