#pragma once
// The lines of korvath.ini: a key anywhere in the line, in any letter case, and the value
// after the first "=".

#include <string>
#include <string_view>

namespace text {

// The key occurs in the line written in capitals.
bool LineHoldsKey(std::string_view line, std::string_view key);
// The text after the first "=" (the whole line without one), blanks at both ends removed.
std::string SettingValue(std::string_view line);

}  // namespace text
