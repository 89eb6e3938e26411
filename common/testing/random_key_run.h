#pragma once
// Random-key tests of a screen: the screen is run with a RandomKeyboard for several seeds.
// Each run must end (the screen returns, or ends the program through app::ProgramEnd)
// before the keyboard's bound, and nothing may be drawn off the 80 x 25 page.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/screen/context.h"
#include "common/testing/harness.h"
#include "common/testing/random_keyboard.h"

namespace testing_support {

struct RandomKeyRuns {
  int seeds = 12;
  std::size_t randomKeys = 1500;
  std::vector<std::uint8_t> leaving = LeavingKeys();  // the screen's documented leaving keys
  bool drawLeaving = false;
  std::size_t leavingBound = 2000;
};

// `run` gets a fresh harness (whose folder it may fill) and the context of the random
// keyboard for every seed.
void ExpectLeftUnderRandomKeys(const std::function<void(Harness&, const app::Context&)>& run,
                               RandomKeyRuns runs = {});

}  // namespace testing_support
