/*
 * Runs ChooseMethod with scripted keys and checks the screen and the state it leaves. When the
 * script runs out, ScriptExhausted is thrown, and the tests use that to stop at a given screen and
 * look at it. A later call on the same harness starts the choosing afresh with the state in Kept.
 * Method files are written to the harness folder before the call that loads them.
 */
#include "korvath/rolling/choose_method.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/rolling/method_file.h"

namespace attributes {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kF1;
using screen::keys::kSpace;
using screen::keys::kUp;
using testing_support::Harness;
using testing_support::ScriptExhausted;

// The cycle state the main loop keeps for the rolling step.
struct Kept {
  RollingMethod method;
  // Zero is also kSameMethodChoice; together with the default method it stands for nothing chosen
  // yet.
  std::int16_t methodChoice = 0;
  RolledValues rolledValues;
  bool valuesEntered = false;
};

// Runs one choice in mode 'P' without a race or classes. The two locals are needed because
// MethodRequest holds references, and they outlive the call.
void Choose(Harness& h, Kept& kept, std::string_view setting = "-", std::string_view world = "FR",
            bool sameWorld = false) {
  const std::optional<races::RaceEntry> race;
  const std::vector<classes::ClassEntry> classes;
  ChooseMethod(h.context(), {setting, world, sameWorld, 'P', race, classes}, kept.method,
               kept.methodChoice, kept.rolledValues, kept.valuesEntered);
}

// Takes the number as the menu counts it, from 1, while the set is indexed from 0.
const RollingMethod& BuiltIn(int number, std::string_view world = "FR") {
  return MethodsOfWorld(world)[number - 1].method;
}

TEST(ChooseMethodTest, MenuOfAnOrdinaryWorld) {
  Harness h;
  Kept kept;
  // No key is pressed, so the call stops with the menu just drawn.
  EXPECT_THROW(Choose(h, kept), ScriptExhausted);
  EXPECT_EQ(h.screen.At(20, 5).character, 201);
  EXPECT_EQ(h.screen.At(59, 18).character, 188);
  EXPECT_EQ(h.Text(23, 7, 15), "Which method : ");
  EXPECT_EQ(h.Attribute(23, 7), 0x02);
  EXPECT_EQ(h.Text(23, 9, 20), " 6*(3d6)  , in order");
  EXPECT_EQ(h.Text(23, 10, 32), " 6*(2*3d6), roll twice, in order");
  EXPECT_EQ(h.Text(23, 14, 28), " 7*(1d6)  , add to base of 8");
  EXPECT_EQ(h.Text(23, 15, 25), "??????????, User defined ");
  EXPECT_EQ(h.Text(23, 16, 24), "----------, Enter values");
  // The bar covers columns 21 to 58 and starts on the first line, row 9; row 10 shows the colour
  // of a line without it.
  EXPECT_EQ(h.Attribute(21, 9), 0x70);
  EXPECT_EQ(h.Attribute(58, 9), 0x70);
  EXPECT_EQ(h.Attribute(21, 10), 0x07);
}

TEST(ChooseMethodTest, MenuLinesChooseBuiltInMethods) {
  Harness h;
  Kept kept;
  // Three down and one up leave the bar at index 2, which is method 3.
  h.keys.Press({kDown, kDown, kDown, kUp, kEnter});
  Choose(h, kept);
  EXPECT_EQ(kept.method, BuiltIn(3));
  EXPECT_EQ(kept.methodChoice, 3);
  EXPECT_FALSE(kept.valuesEntered);

  // The first Up has no effect on the top line. Five Downs then reach index 5, method 6; a bar
  // that wrapped round would end at index 4 instead.
  h.keys.Press({kUp, kDown, kDown, kDown, kDown, kDown, kEnter});
  Choose(h, kept, "-", "DS");
  // The menu is still on the screen after the choice, so the lines of the other world can be read
  // here.
  EXPECT_EQ(h.Text(23, 9, 20), " 6*(4d4+4), in order");
  EXPECT_EQ(h.Text(23, 14, 29), "10*(1d4)  , add to base of 10");
  EXPECT_EQ(kept.method, BuiltIn(6, "DS"));
  EXPECT_EQ(kept.methodChoice, 6);
}

TEST(ChooseMethodTest, SpaceChoosesTheUnlistedMethodAtOnce) {
  Harness h;
  Kept kept;
  // The 'x' is ignored, and Space does not take the method under the bar, which stands on the
  // second line.
  h.keys.Press({kDown, 'x', kSpace});
  Choose(h, kept);
  EXPECT_EQ(kept.method, UnlistedMethod());
  EXPECT_EQ(kept.methodChoice, kUnlistedChoice);
}

TEST(ChooseMethodTest, TheLastLineEntersValues) {
  Harness h;
  Kept kept;
  // Twelve Downs are more than the eight lines need, so the bar must stop at the last one;
  // wrapping round would leave it at index 4. In "18(50)" the 50 is stored apart from the six
  // scores.
  h.keys.Press(kDown, 12).Press(kEnter).Type("18(50)\r10\r11\r12\r13\r14\r");
  Choose(h, kept);
  EXPECT_TRUE(kept.valuesEntered);
  EXPECT_EQ(kept.methodChoice, kEnterValuesChoice);
  EXPECT_EQ(kept.rolledValues, (RolledValues{{18, 10, 11, 12, 13, 14}, 50}));
  // Entering values leaves the kept method untouched.
  EXPECT_EQ(kept.method, RollingMethod{});
}

TEST(ChooseMethodTest, AnotherCharacterOfTheSameWorldIsOfferedTheSameMethod) {
  Harness h;
  // The kept choice is one that no menu line shows, so getting it back proves that it was kept and
  // not picked anew.
  Kept kept{UnlistedMethod(), kUnlistedChoice, {}, false};
  EXPECT_THROW(Choose(h, kept, "-", "FR", true), ScriptExhausted);
  // One row higher than in the ordinary menu, and the lower corner one row lower, to make room for
  // the extra line.
  EXPECT_EQ(h.screen.At(20, 4).character, 201);
  EXPECT_EQ(h.screen.At(59, 19).character, 188);
  EXPECT_EQ(h.Text(23, 9, 23), "??????????, same method");
  EXPECT_EQ(h.Text(23, 10, 20), " 6*(3d6)  , in order");
  EXPECT_EQ(h.Text(23, 16, 25), "??????????, User defined ");
  EXPECT_EQ(h.Text(23, 17, 24), "----------, Enter values");

  // The bar starts on "same method", so Enter alone takes it.
  h.keys.Press(kEnter);
  Choose(h, kept, "-", "FR", true);
  EXPECT_EQ(kept.method, UnlistedMethod());
  EXPECT_EQ(kept.methodChoice, kUnlistedChoice);

  h.keys.Press({kDown, kEnter});  // line 2: built-in method 1
  Choose(h, kept, "-", "FR", true);
  EXPECT_EQ(kept.method, BuiltIn(1));
  EXPECT_EQ(kept.methodChoice, 1);

  h.keys.Press(kDown, 12).Press(kEnter).Type("3\r4\r5\r6\r7\r8\r");  // line 9 enters values
  Choose(h, kept, "-", "FR", true);
  EXPECT_TRUE(kept.valuesEntered);
}

TEST(ChooseMethodTest, SameMethodAfterEnteredValuesEntersValuesAgainEveryTime) {
  Harness h;
  // The kept method can be rolled, so a "same" that looked only at the method would return without
  // asking for values.
  Kept kept{BuiltIn(2), kEnterValuesChoice, {}, false};
  for (int character = 0; character < 2; ++character) {
    // Cleared so that the check below sees what this round set. The second round fails if the
    // first one stored 0 as the choice.
    kept.valuesEntered = false;
    h.keys.Press(kEnter).Type("9\r9\r9\r9\r9\r9\r");
    Choose(h, kept, "-", "FR", true);
    EXPECT_TRUE(kept.valuesEntered);
    EXPECT_EQ(kept.methodChoice, kEnterValuesChoice);
    EXPECT_EQ(kept.rolledValues.values, std::vector<std::int16_t>(6, 9));
  }
}

TEST(ChooseMethodTest, HelpScreenOnF1) {
  Harness h;
  Kept kept;
  // The script ends inside the help screen, which leaves its title to be checked.
  h.keys.Press({kDown, kF1});
  EXPECT_THROW(Choose(h, kept), ScriptExhausted);
  EXPECT_EQ(h.Text(26, 7, 28), "Helpscreen - Rolling Methods");
  // The second Down only closes the help and does not move the bar: it stays at index 1, and Enter
  // takes method 2.
  h.keys.Press({kDown, kF1, kDown, kEnter});
  Choose(h, kept);
  EXPECT_EQ(kept.method, BuiltIn(2));
}

TEST(ChooseMethodTest, SettingsChooseWithoutTheMenu) {
  struct Case {
    const char* setting;
    RollingMethod method;
    std::int16_t choice;
  };
  // The built-in cases expect the methods of "DS", the world asked for, while the two files hold
  // methods of "FR". A file's method is thus taken as it stands, whatever the world.
  const Case cases[] = {
      {"0", UnlistedMethod(), kUnlistedChoice},
      {"1", BuiltIn(1, "DS"), 1},
      {"6", BuiltIn(6, "DS"), 6},
      {"MINE.MTH", BuiltIn(4), kUserDefinedChoice},
      {"7", BuiltIn(5), kUserDefinedChoice},  // a one-letter name that is no choice: a file
  };
  for (const Case& c : cases) {
    Harness h;
    h.folder.Write("MINE.MTH", EncodeMethod(BuiltIn(4)));
    h.folder.Write("7", EncodeMethod(BuiltIn(5)));
    Kept kept;
    // No keys are scripted, so a menu or a box would end the test with ScriptExhausted.
    Choose(h, kept, c.setting, "DS");
    EXPECT_EQ(kept.method, c.method) << c.setting;
    EXPECT_EQ(kept.methodChoice, c.choice) << c.setting;
  }
  Harness h;
  Kept kept;
  // The keys are the six scores alone, since "8" opens the entry without the menu.
  h.keys.Type("3\r4\r5\r6\r7\r8\r");
  Choose(h, kept, "8");
  EXPECT_TRUE(kept.valuesEntered);
}

TEST(ChooseMethodTest, UserDefinedOffersNewOrLoad) {
  Harness h;
  h.folder.Write("MINE.MTH", EncodeMethod(UnlistedMethod()));
  Kept kept;
  // Six Downs reach index 6, which is choice 7. The script then ends at the box with its two
  // lines.
  h.keys.Press(kDown, 6).Press(kEnter);
  EXPECT_THROW(Choose(h, kept), ScriptExhausted);
  EXPECT_EQ(h.screen.At(31, 9).character, 201);
  EXPECT_EQ(h.Text(34, 11, 10), "New method");
  EXPECT_EQ(h.Text(34, 12, 11), "Load method");
  EXPECT_EQ(h.Attribute(32, 11), 0x70);

  // The same way to the box, then its second line and the file name.
  h.keys.Press(kDown, 6).Press({kEnter, kDown, kEnter}).Type("MINE.MTH\r");
  Choose(h, kept);
  EXPECT_EQ(kept.method, UnlistedMethod());
  EXPECT_EQ(kept.methodChoice, kUserDefinedChoice);
}

TEST(ChooseMethodTest, LoadingWithoutAFileNameGoesOnToANewMethod) {
  Harness h;
  Kept kept;
  // The last Enter gives an empty file name. The form must follow, and the script ends there.
  h.keys.Press(kDown, 6).Press({kEnter, kDown, kEnter, kEnter});
  EXPECT_THROW(Choose(h, kept), ScriptExhausted);
  EXPECT_EQ(h.Text(7, 4, 22), "User defined method : ");

  h.keys.Press(kDown, 6).Press({kEnter, kEnter});  // New method
  // The answers describe built-in method 6, so the form's result can be compared with it, while
  // the choice stays that of a user-defined method.
  h.keys.Type("7\r7\r1\r1\r1\r6\r1\r0\r1\r8\r55\r90\r").Type("yn").Press(kEnter);
  Choose(h, kept);
  EXPECT_EQ(kept.method, BuiltIn(6));
  EXPECT_EQ(kept.methodChoice, kUserDefinedChoice);
}

TEST(ChooseMethodTest, AMethodThatCannotBeRolledIsRefusedAndTheMenuShown) {
  Harness h;
  RollingMethod impossible = BuiltIn(1);
  // Six sums of three six-sided dice reach at most 6 * 18 = 108, so a minimum of 109 can never be
  // met.
  impossible.minimumSum = 109;
  h.folder.Write("BAD.MTH", EncodeMethod(impossible));
  Kept kept{BuiltIn(3), 3, {}, false};
  EXPECT_THROW(Choose(h, kept, "BAD.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(27, 12, 26), "Method can not be rolled !");
  EXPECT_EQ(h.Attribute(27, 12), 0x04);
  EXPECT_EQ(h.screen.At(24, 10).character, 201);
  // The refused method has not replaced the kept one.
  EXPECT_EQ(kept.method, BuiltIn(3));

  // The setting is refused again, 'x' closes the message, and the menu comes up although the
  // setting still names the file.
  h.keys.Press('x');
  EXPECT_THROW(Choose(h, kept, "BAD.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(23, 7, 15), "Which method : ");

  // After the message, Down and Enter take method 2 from the menu.
  h.keys.Press({'x', kDown, kEnter});
  Choose(h, kept, "BAD.MTH");
  EXPECT_EQ(kept.method, BuiltIn(2));
  EXPECT_EQ(kept.methodChoice, 2);
}

// Methods whose limits can be met but almost never are, from each place a method comes from.
TEST(ChooseMethodTest, AMethodAlmostNeverMetIsRefusedWhereverItComesFrom) {
  struct Method {
    const char* what;
    RollingMethod method;
    const char* formKeys;
  };
  // A sum of 108 needs a six on all 18 dice. In the second method a best-six sum of 18 means six
  // threes, so none of the twelve rolls may exceed 3 and all 36 dice must show a one. `formKeys`
  // types the same method into the form.
  const Method methods[] = {
      {"six 3d6, both sums 108",
       {6, 6, 3, 3, 1, 6, 1, 0, 1, 0, 108, 108, false, false, 0, 0},
       "6\r6\r3\r3\r1\r6\r1\r0\r1\r0\r108\r108\rnn"},
      {"twelve 3d6, best six, highest sum 18",
       {12, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 18, true, false, 0, 0},
       "12\r6\r3\r3\r1\r6\r1\r0\r1\r0\r18\r18\ryn"},
  };
  for (const Method& m : methods) {
    struct Source {
      const char* what;
      std::string_view setting;
      // A plain function pointer, so the lambdas capture nothing and are handed the harness and
      // the method.
      void (*keys)(Harness&, const Method&);
    };
    const Source sources[] = {
        {"the settings", "HARD.MTH", [](Harness&, const Method&) {}},
        {"a method file loaded from the menu", "-",
         [](Harness& h, const Method&) {
           h.keys.Press(kDown, 6).Press({kEnter, kDown, kEnter}).Type("HARD.MTH\r");
         }},
        {"the form", "-",
         [](Harness& h, const Method& method) {
           // New method, the form, then "Continue".
           h.keys.Press(kDown, 6).Press({kEnter, kEnter}).Type(method.formKeys).Press(kEnter);
         }},
    };
    for (const Source& source : sources) {
      // A new harness for each pair, so that no key or file is left over from the one before.
      Harness h;
      h.folder.Write("HARD.MTH", EncodeMethod(m.method));
      Kept kept{BuiltIn(3), 3, {}, false};
      // The keys must be queued before the call, which reads them until the message appears.
      source.keys(h, m);
      EXPECT_THROW(Choose(h, kept, source.setting), ScriptExhausted) << m.what << source.what;
      EXPECT_EQ(h.Text(27, 12, 26), "Method can not be rolled !") << m.what << source.what;
      // This new call begins at the menu, which ignores the 'x'; the script then ends there.
      h.keys.Press('x');
      EXPECT_THROW(Choose(h, kept, "-"), ScriptExhausted);
      EXPECT_EQ(h.Text(23, 7, 15), "Which method : ") << m.what << source.what;
      EXPECT_EQ(kept.method, BuiltIn(3)) << m.what << source.what;
    }
  }
}

TEST(ChooseMethodTest, SameMethodWithNothingKeptIsRefused) {
  // A first Dungeon Master character that ended before its method was chosen.
  Harness h;
  Kept kept;
  // Enter takes "same method", but the default method cannot be rolled. The 'x' closes the
  // message, and two Downs reach index 2, which is method 2 as the extra line takes index 0.
  h.keys.Press({kEnter, 'x', kDown, kDown, kEnter});
  Choose(h, kept, "-", "FR", true);
  EXPECT_EQ(kept.method, BuiltIn(2));
  EXPECT_EQ(kept.methodChoice, 2);
}

}  // namespace
}  // namespace attributes
