#pragma once
// The fixed short list: all rows fit, the bar moves one row and stops at the ends.
// The owner draws the box and the rows; the list moves the bar and reads the keys.

#include <cstdint>
#include <functional>
#include <optional>

#include "common/screen/context.h"
#include "common/screen/help_screens.h"

namespace screen {

struct ShortListLayout {
  int firstRow = 0;  // row of entry 0
  int barLeft = 0, barRight = 0;
  int count = 0;
  std::optional<HelpTopic> help;
};

struct ShortListChoice {
  int index = 0;         // entry under the bar
  std::uint8_t key = 0;  // Enter, or the owner's key that ended the list
};

// Bar starts on `start`. Enter ends the list; `ownerKey`, when given and true for a key,
// ends it too with that key. Every other key is ignored.
ShortListChoice RunShortList(const app::Context& context, const ShortListLayout& layout,
                             int start = 0, const std::function<bool(std::uint8_t)>& ownerKey = {});

}  // namespace screen
