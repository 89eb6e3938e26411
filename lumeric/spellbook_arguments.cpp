/*
 * Turns the command line into a SpellbookArguments and builds the usage text. Options only ever
 * set their flags, while each file name overwrites both the name and the verdict on it, so options
 * and names may come in any order.
 */
#include "lumeric/spellbook_arguments.h"

#include <array>
#include <cctype>

#include "lumeric/short_file_name.h"

namespace lumeric {
namespace {

constexpr std::size_t kArgumentLength = 12;
constexpr std::size_t kUsageWidth = 60;

constexpr std::array<const char*, 11> kUsageLines{
    "Usage :",
    "",
    "lumeric <savefile> [/o|/u]",
    "",
    "where",
    "",
    "<savefile> is the file in which the spells are to be stored ",
    "/o         specifies that an existing file of that name will",
    "           be overwritten",
    "/u         specifies that an existing file of that name will",
    "           be updated (spells are kept, new ones are added) ",
};

void TakeOption(const std::string& option, SpellbookArguments& arguments) {
  // A lone "/" has no letter and changes nothing.
  if (option.size() < 2) return;
  // Only the second character counts; the cast keeps toupper defined for bytes above 127.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(option[1])));
  if (letter == 'O') arguments.overwrite = true;
  if (letter == 'U') arguments.update = true;
}

}  // namespace

SpellbookArguments ParseSpellbookArguments(const std::vector<std::string>& arguments) {
  SpellbookArguments parsed;
  for (const std::string& whole : arguments) {
    // The cut comes before the check: "ABCDEFGH.TXTX" has 13 characters, becomes "ABCDEFGH.TXT"
    // and passes.
    const std::string argument = whole.substr(0, kArgumentLength);
    if (!argument.empty() && argument.front() == '/') {
      TakeOption(argument, parsed);
    } else {
      parsed.fileName = argument;
      parsed.unusable = !IsShortFileName(argument);
    }
  }
  return parsed;
}

std::string SpellbookUsageText() {
  std::string text;
  for (const char* line : kUsageLines) {
    std::string padded(line);
    padded.resize(kUsageWidth, ' ');
    text += padded + "\n";
  }
  return text;
}

}  // namespace lumeric
