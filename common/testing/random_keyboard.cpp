/*
 * Supplies keys in two phases governed by one read counter: first draws from the pool, then
 * leaving keys in turn or at random. Once the leaving keys are used up, the next read throws with
 * a dump of the screen.
 */
#include "common/testing/random_keyboard.h"

#include <string>
#include <utility>

#include "common/testing/scripted_keyboard.h"

namespace testing_support {

std::vector<std::uint8_t> ScreenKeys() {
  namespace k = screen::keys;
  std::vector<std::uint8_t> pool{k::kBackspace, k::kEnter,  k::kEsc,    k::kSpace,
                                 k::kF1,        k::kHome,   k::kUp,     k::kPageUp,
                                 k::kLeft,      k::kRight,  k::kEnd,    k::kDown,
                                 k::kPageDown,  k::kInsert, k::kDelete, 188 /* F2 */};
  for (char c : std::string("0123456789+-$.,/\\YyNnAaZz ")) {
    pool.push_back(static_cast<std::uint8_t>(c));
  }
  return pool;
}

std::vector<std::uint8_t> LeavingKeys() {
  namespace k = screen::keys;
  return {k::kEsc, k::kEnter, 'N', 'Y', k::kSpace};
}

// The generator is seeded from the member because the parameter has been moved from; this needs
// plan_ to be declared before random_.
RandomKeyboard::RandomKeyboard(const screen::Screen& screen, RandomKeyPlan plan)
    : screen_(screen), plan_(std::move(plan)), random_(plan_.seed) {}

std::uint8_t RandomKeyboard::ReadKeyCode() {
  ++reads_;
  if (reads_ <= plan_.randomKeys) {
    return plan_.pool[random_.Below(static_cast<std::int32_t>(plan_.pool.size()))];
  }
  // Counts leaving reads from 0. With 3 random keys and a bound of 4, reads 4 to 7 give 0 to 3 and
  // are served, while read 8 gives 4 and throws.
  const std::size_t leavingRead = reads_ - plan_.randomKeys - 1;
  if (leavingRead >= plan_.leavingBound) {
    throw ScriptExhausted("the screen was not left after " + std::to_string(plan_.leavingBound) +
                          " leaving keys (seed " + std::to_string(plan_.seed) + "); screen:\n" +
                          screen::DumpScreen(screen_));
  }
  if (plan_.drawLeaving) {
    return plan_.leaving[random_.Below(static_cast<std::int32_t>(plan_.leaving.size()))];
  }
  // The list must not be empty, as a remainder by zero is undefined. With the default five keys,
  // leaving read 5 starts again at Esc.
  return plan_.leaving[leavingRead % plan_.leaving.size()];
}

}  // namespace testing_support
