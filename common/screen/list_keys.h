#pragma once
// What a key did in a list pattern, and the keys every list answers alike.

#include <cstdint>
#include <optional>

#include "common/screen/context.h"
#include "common/screen/help_screens.h"

namespace screen {

// What a key did, for the owner's loop.
enum class ListKey { kMoved, kIgnored, kEnter, kEsc, kOther };

// Up, Down, Left, Right, Page Up and Page Down: the keys that move a list's bar.
bool IsMoveKey(std::uint8_t key);

// A key that does not move the bar: F1 shows the owner's help (the screen is put back and
// the list goes on), Enter and Esc are reported, any other key goes to the owner.
ListKey OwnerKey(const app::Context& context, std::uint8_t key, std::optional<HelpTopic> help);

}  // namespace screen
