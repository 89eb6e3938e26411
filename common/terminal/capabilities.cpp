/*
 * Fetches terminfo strings through curses and hands them on as plain strings, with an empty one
 * for anything absent, so that a missing capability passes through WithParameter unharmed. The
 * terminal must have been set up in curses before a capability is looked up.
 */
#include "common/terminal/capabilities.h"

#include "common/terminal/provide_curses.h"

namespace terminal {

std::string WithoutPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    std::size_t close = capability.find('>', i);
    // A mark without its closing '>' is copied as ordinary text.
    if (capability.substr(i, 2) == "$<" && close != std::string_view::npos) {
      // The loop's own increment then steps past the '>'.
      i = close;
    } else {
      out += capability[i];
    }
  }
  return out;
}

std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr returns null for an absent capability and -1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

std::string WithParameter(const std::string& capability, int parameter) {
  if (capability.empty()) return {};
  // The result lies in a buffer owned by curses, so it is copied at once.
  const char* filled = tiparm(capability.c_str(), parameter);
  return filled == nullptr ? std::string{} : std::string(filled);
}

std::string NormalModeCursorKey(std::string_view transmitModeKey) {
  if (transmitModeKey.size() != 3 || transmitModeKey.substr(0, 2) != "\x1bO") return {};
  return std::string("\x1b[") + transmitModeKey[2];
}

}  // namespace terminal
