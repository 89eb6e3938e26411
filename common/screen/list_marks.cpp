#include "common/screen/list_marks.h"

namespace screen {

int RowTextColour(const ColourScheme& scheme, Mark mark, bool underBar) {
  switch (mark) {
    case Mark::kFirst:
      return scheme[underBar ? Role::kBarMarkedText : Role::kMarkedText];
    case Mark::kSecond:
      return scheme[underBar ? Role::kBarMarkedTwiceText : Role::kMarkedTwiceText];
    case Mark::kNone:
      break;
  }
  return scheme[underBar ? Role::kBarText : Role::kText];
}

}  // namespace screen
