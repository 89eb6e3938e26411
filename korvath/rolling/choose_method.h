#pragma once
// Choosing the rolling method of a character: from the settings or the method menu.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// The numbers methodChoice takes.
constexpr std::int16_t kSameMethodChoice = 0;
constexpr std::int16_t kUnlistedChoice = -1;
constexpr std::int16_t kUserDefinedChoice = 7;
constexpr std::int16_t kEnterValuesChoice = 8;

// What choosing reads: the settings' rolling-method name ("-" shows the menu), the world,
// whether the character before was of the same world (offers "same method"), the mode, and
// in mode 'D' the race and classes already chosen (shown beside entered values).
struct MethodRequest {
  std::string_view settingName;
  std::string_view worldCode;
  bool anotherInSameWorld = false;
  char mode = 'P';
  const std::optional<races::RaceEntry>& race;
  const std::vector<classes::ClassEntry>& classes;
};

// Picks or builds the method, or takes entered values (then valuesEntered is set and
// rolledValues holds them). A method that cannot be rolled is refused with a message and the
// menu is shown. "Same method" keeps both the method and methodChoice, so that it repeats
// the direct entry however often it is chosen.
void ChooseMethod(const app::Context& context, const MethodRequest& request, RollingMethod& method,
                  std::int16_t& methodChoice, RolledValues& rolledValues, bool& valuesEntered);

}  // namespace attributes
