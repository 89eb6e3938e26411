#pragma once
// The terminal's own control strings, read from its terminfo entry.

#include <string>
#include <string_view>

namespace terminal {

// A control string without its delay marks ("$<5>"), to be written straight to the terminal.
std::string WithoutPadding(std::string_view capability);
// The string capability `name` of the current terminal; empty when the terminal has none.
std::string StringCapability(const char* name);
// A capability with its one parameter filled in; empty when the capability is empty.
std::string WithParameter(const std::string& capability, int parameter);
// What a cursor key sends while the keypad is in its normal mode ("\x1b[A"), given what it sends
// in keypad-transmit mode ("\x1bOA"); empty when the key's sequence is not of that form.
std::string NormalModeCursorKey(std::string_view transmitModeKey);

}  // namespace terminal
