#pragma once
// lumeric's own arguments: the spellbook file name and the options /o and /u.

#include <string>
#include <vector>

namespace lumeric {

struct SpellbookArguments {
  std::string fileName;    // at most 12 characters
  bool overwrite = false;  // /o: an existing file is replaced without asking
  bool update = false;     // /u: the spells of an existing file are kept
  bool unusable = true;    // no file name, or one that is not a short name (IsShortFileName)
};

// Each argument is cut to 12 characters; "/" starts an option, anything else is the file
// name (a later one replaces an earlier one).
SpellbookArguments ParseSpellbookArguments(const std::vector<std::string>& arguments);

// The eleven lines shown when the arguments are unusable, each padded to 60 characters.
std::string SpellbookUsageText();

}  // namespace lumeric
