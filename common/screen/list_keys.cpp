/*
 * Sorts key codes for a list's loop: IsMoveKey picks out those that move the bar, and OwnerKey
 * turns the others into a ListKey, showing the help itself on F1.
 */
#include "common/screen/list_keys.h"

#include "common/screen/keyboard.h"

namespace screen {

bool IsMoveKey(std::uint8_t key) {
  switch (key) {
    case keys::kUp:
    case keys::kDown:
    case keys::kLeft:
    case keys::kRight:
    case keys::kPageUp:
    case keys::kPageDown:
      return true;
    default:
      return false;
  }
}

ListKey OwnerKey(const app::Context& context, std::uint8_t key, std::optional<HelpTopic> help) {
  switch (key) {
    case keys::kF1:
      // Without a help topic F1 does nothing.
      if (!help) return ListKey::kIgnored;
      ShowHelp(context, *help);
      return ListKey::kMoved;
    case keys::kEnter:
      return ListKey::kEnter;
    case keys::kEsc:
      return ListKey::kEsc;
    default:
      return ListKey::kOther;
  }
}

}  // namespace screen
