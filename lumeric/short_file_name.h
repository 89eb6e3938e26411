#pragma once
// The one rule for a spellbook's file name, on the command line and at the file question:
// a DOS short name in the working folder.

#include <string>

namespace lumeric {

// Why the name is no short name, as told at the file question: empty, a path, more than 8
// characters before the "." (or without one), a second ".", more than 3 after it. Empty
// when the name is a short name.
std::string ShortNameRefusal(const std::string& name);

// Whether the name is a short name: at most 8 characters, or at most 8, one "." and at most
// 3; never empty and never a path, so it names a file of the working folder.
bool IsShortFileName(const std::string& name);

}  // namespace lumeric
