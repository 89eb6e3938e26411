#pragma once
// A keyboard for random-key tests: a long seeded run of the keys the screens use, then only
// the keys that leave a screen. A screen that is still not left after a bound of leaving keys
// fails the test with a dump of the page (ScriptExhausted); it never hangs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/random/random_source.h"
#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace testing_support {

// Every key some screen reacts to: cursor and page keys, Enter, Esc, Space, Backspace,
// Insert, Delete, F1, digits, signs, letters (Y and N among them) and a few extended codes.
std::vector<std::uint8_t> ScreenKeys();
// The keys that end the screens: Esc, Enter, "N", "Y" and Space, in turn.
std::vector<std::uint8_t> LeavingKeys();

struct RandomKeyPlan {
  std::uint64_t seed = 1;
  std::size_t randomKeys = 2000;    // keys drawn from `pool` before leaving is tried
  std::size_t leavingBound = 2000;  // leaving keys played before the test fails
  std::vector<std::uint8_t> pool = ScreenKeys();
  std::vector<std::uint8_t> leaving = LeavingKeys();
  // Leaving keys drawn at random from `leaving` instead of in turn: for screens that are
  // left by a walk (placing values, typing a number into an emptied field) that no fixed
  // cycle of keys makes from every state.
  bool drawLeaving = false;
};

class RandomKeyboard : public screen::Keyboard {
 public:
  RandomKeyboard(const screen::Screen& screen, RandomKeyPlan plan);
  std::uint8_t ReadKeyCode() override;
  std::size_t reads() const { return reads_; }
  // Whether the random run is over and only leaving keys are played now.
  bool leaving() const { return reads_ > plan_.randomKeys; }

 private:
  const screen::Screen& screen_;
  RandomKeyPlan plan_;
  random_source::RandomSource random_;
  std::size_t reads_ = 0;
};

}  // namespace testing_support
