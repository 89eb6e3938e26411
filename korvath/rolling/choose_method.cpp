/*
 * Settles how a character's attribute values come about. ChooseMethod gets a Choice from the
 * settings, on the first pass only, or from the menu, and then either runs the direct entry or has
 * MethodOf turn the Choice into a RollingMethod. That method must pass CanRoll before it replaces
 * the caller's; otherwise the loop returns to the menu. The caller keeps `method` and
 * `methodChoice` from one character to the next, and "same method" relies on both.
 */
#include "korvath/rolling/choose_method.h"

#include <string>

#include "common/screen/kit.h"
#include "common/screen/message_box.h"
#include "common/screen/short_list.h"
#include "korvath/rolling/method_dialogues.h"
#include "korvath/rolling/method_fields.h"
#include "korvath/rolling/method_form.h"
#include "korvath/rolling/two_line_box.h"
#include "korvath/rolling/values_entry.h"

namespace attributes {
namespace {

using screen::Role;

// A choice as the menu or the settings give it: methodChoice's number, and for a
// user-defined method the file named in the settings ("-" when none).
struct Choice {
  std::int16_t number = kSameMethodChoice;
  std::string fileName = "-";
};

// "0" to "6" and "8" are choices. Anything else, "7" and "12" included, is taken as the name of a
// method file.
Choice FromSetting(std::string_view name) {
  if (name.size() == 1 && name[0] == '0') return {kUnlistedChoice};
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '6') {
    return {static_cast<std::int16_t>(name[0] - '0')};
  }
  if (name == "8") return {kEnterValuesChoice};
  return {kUserDefinedChoice, std::string(name)};
}

// With the "same method" line `s` is 1: the frame grows from rows 5 to 18 to rows 4 to 19, and the
// other lines move down by one.
void DrawMenu(const app::Context& context, std::string_view worldCode, int s) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, 20, 5 - s, 59, 18 + s, context.scheme);
  context.Colour(Role::kTitle);
  context.screen.WriteAt(23, 7, "Which method : ");
  context.Colour(Role::kText);
  if (s == 1) context.screen.WriteAt(23, 9, "??????????, same method");
  const MethodSet& set = MethodsOfWorld(worldCode);
  for (int n = 0; n < kBuiltInMethods; ++n) context.screen.WriteAt(23, 9 + s + n, set[n].menuLine);
  context.screen.WriteAt(23, 15 + s, "??????????, User defined ");
  context.screen.WriteAt(23, 16 + s, "----------, Enter values");
}

Choice FromMenu(const app::Context& context, std::string_view worldCode, bool offerSame) {
  const int s = offerSame ? 1 : 0;
  DrawMenu(context, worldCode, s);
  const screen::ShortListChoice picked =
      screen::RunShortList(context,
                           {.firstRow = 9,
                            .barLeft = 21,
                            .barRight = 58,
                            .count = 8 + s,
                            .help = screen::HelpTopic::kRollingMethods},
                           0, [](std::uint8_t key) { return key == screen::keys::kSpace; });
  // Tested before the index is used, as Space counts the same on every line.
  if (picked.key == screen::keys::kSpace) return {kUnlistedChoice};
  // Without the "same method" line, indexes 0 to 7 become 1 to 8; with it, 0 to 8 stay as they
  // are. The order of the lines in DrawMenu must therefore match the choice numbers.
  return {static_cast<std::int16_t>(picked.index + 1 - s)};
}

// The New/Load step: the file named in the settings, or the box; a load without a file
// name goes on to a new method.
RollingMethod UserDefinedMethod(const app::Context& context, const std::string& fileName,
                                std::string_view worldCode) {
  std::optional<RollingMethod> loaded;
  if (fileName != "-") {
    loaded = LoadMethod(context, fileName);
  } else if (ChooseOneOfTwo(context, "New method", "Load method") == 1) {
    loaded = LoadMethod(context, "-");
  }
  // Reached with nothing loaded after "New method" and also when LoadMethod gave none; both lead
  // to the form.
  return loaded ? *loaded : EnterMethod(context, worldCode);
}

RollingMethod MethodOf(const app::Context& context, const Choice& choice, const RollingMethod& kept,
                       std::string_view worldCode) {
  if (choice.number == kSameMethodChoice) return kept;
  if (choice.number == kUnlistedChoice) return UnlistedMethod();
  if (choice.number == kUserDefinedChoice) {
    return UserDefinedMethod(context, choice.fileName, worldCode);
  }
  // Only 1 to 6 may arrive here, so the caller must deal with kEnterValuesChoice first.
  return MethodsOfWorld(worldCode)[choice.number - 1].method;
}

void RefuseMethod(const app::Context& context) {
  context.screen.Clear();
  screen::ShowError(context, {24, 10, 56, 14, 27, 12}, "Method can not be rolled !");
}

}  // namespace

void ChooseMethod(const app::Context& context, const MethodRequest& request, RollingMethod& method,
                  std::int16_t& methodChoice, RolledValues& rolledValues, bool& valuesEntered) {
  context.screen.Clear();
  bool fromSetting = !request.settingName.empty() && request.settingName != "-";
  for (;;) {
    Choice choice = fromSetting ? FromSetting(request.settingName)
                                : FromMenu(context, request.worldCode, request.anotherInSameWorld);
    // The settings are tried once; without this a refused method would be chosen again without
    // end.
    fromSetting = false;
    const bool same = choice.number == kSameMethodChoice;
    // After entered values, "same" means entering again. MethodOf would return the kept method
    // instead.
    if (same && methodChoice == kEnterValuesChoice) choice.number = kEnterValuesChoice;
    if (choice.number == kEnterValuesChoice) {
      rolledValues = EnterValues(context, request.mode, request.race, request.classes);
      valuesEntered = true;
      methodChoice = kEnterValuesChoice;
      return;
    }
    // Held apart from `method`, so that a refused choice leaves the kept one as it was.
    const RollingMethod chosen = MethodOf(context, choice, method, request.worldCode);
    if (CanRoll(chosen)) {
      method = chosen;
      valuesEntered = false;
      // For "same" the earlier number stays; storing 0 would lose how the method was chosen.
      if (!same) methodChoice = choice.number;
      return;
    }
    RefuseMethod(context);
  }
}

}  // namespace attributes
