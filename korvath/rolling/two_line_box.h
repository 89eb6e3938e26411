#pragma once
// The small box of two choices ("New method" / "Load method", "Continue" / "Save method").

#include <string_view>

#include "common/screen/context.h"

namespace attributes {

// Clears the screen, shows the two lines with the bar on the first; returns 0 or 1.
int ChooseOneOfTwo(const app::Context& context, std::string_view first, std::string_view second);

}  // namespace attributes
