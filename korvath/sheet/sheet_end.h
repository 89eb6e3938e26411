#pragma once
// How the end of a character sheet is found in a character file.

#include <string_view>

namespace sheet {

// Whether the line is a sheet's last line: the long form's bottom rule or the short form's
// single code 200. Both begin with code 200 and hold nothing but the bottom rule's codes
// (200, 205, 207, 188; trailing blanks aside). No other line the sheets write looks like
// that, while code 200 itself may stand inside a name, a note or a spell name.
bool IsSheetLastLine(std::string_view line);

}  // namespace sheet
