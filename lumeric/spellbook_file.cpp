/*
 * Writes a spellbook as fixed-width rows and reads names and levels back from the same columns.
 * Every row goes through Row, directly or by Rule, EmptyRow or SpellRow, so the cell widths decide
 * where the reader finds its fields. A change to a width or to the header rows needs the same
 * change in the reader's constants, or written books no longer read back.
 */
#include "lumeric/spellbook_file.h"

#include <cctype>

#include "common/text/box_codes.h"
#include "common/text/framed_text.h"
#include "common/text/number_text.h"

namespace lumeric {
namespace {

namespace box = text::box;

constexpr std::size_t kNameWidth = 41;    // between the frame and the first divider
constexpr std::size_t kLevelWidth = 7;    // between the two dividers
constexpr std::size_t kSourceWidth = 26;  // between the second divider and the frame
// The rows FormatSpellbook writes before the first spell: rule, empty, headings, empty, rule,
// empty.
constexpr std::size_t kHeaderLines = 6;
constexpr std::size_t kNameColumn = 3;  // columns 3 to 42
constexpr std::size_t kNameLength = 40;
// Column 1 is the frame, 2 to 42 the name cell, 43 the divider, 44 a blank and 45 to 47 the level
// in three places, so its last digit is in 47.
constexpr std::size_t kLevelColumn = 47;

// One row of the table: frame, the three cells and their dividers, frame.
std::string Row(char left, const std::string& name, char first, const std::string& level,
                char second, const std::string& source, char right) {
  // 1 + 41 + 1 + 7 + 1 + 26 + 1 makes 78 characters before the CRLF.
  return left + name + first + level + second + source + right + "\r\n";
}

std::string Rule(char left, char line, char divider, char right) {
  return Row(left, std::string(kNameWidth, line), divider, std::string(kLevelWidth, line), divider,
             std::string(kSourceWidth, line), right);
}

std::string EmptyRow() {
  return Row(box::kFrame, std::string(kNameWidth, ' '), box::kDivider,
             std::string(kLevelWidth, ' '), box::kDivider, std::string(kSourceWidth, ' '),
             box::kFrame);
}

// Cuts as well as fills: resize shortens a longer text, so an overlong source cannot push the
// frame out.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string SpellRow(const spells::SpellEntry& spell) {
  const std::string name = Padded(" " + spell.name.substr(0, kNameLength), kNameWidth);
  const std::string level = " " + text::InPlaces(spell.level, 3) + "   ";
  const std::string source =
      Padded(" " + spell.sourceText, kSourceWidth - 4) + text::InPlaces(spell.page, 3) + " ";
  return Row(box::kFrame, name, box::kDivider, level, box::kDivider, source, box::kFrame);
}

}  // namespace

std::string FormatSpellbook(const std::vector<spells::SpellEntry>& spells) {
  std::string file = Rule(box::kTopLeft, box::kDoubleLine, box::kDividerFromDouble, box::kTopRight);
  file += EmptyRow();
  file += Row(box::kFrame, Padded(" Spellname", kNameWidth), box::kDivider, " Level ",
              box::kDivider, Padded(" Source", kSourceWidth - 4) + "Page", box::kFrame);
  file += EmptyRow();
  file += Rule(box::kDoubleRightEnd, box::kSingleLine, box::kCross, box::kDoubleLeftEnd);
  file += EmptyRow();
  for (const spells::SpellEntry& spell : spells) file += SpellRow(spell);
  // This empty row ends the list when the book is read back, before the last line is reached.
  file += EmptyRow();
  file += Rule(box::kLastLine, box::kDoubleLine, box::kDividerOnDouble, box::kBottomRight);
  return file;
}

OldSpellbook ParseOldSpellbook(const std::string& content) {
  text::FramedText framed = text::ReadFramedText(content);
  OldSpellbook old{{}, std::move(framed.below)};
  if (framed.lines.size() < kHeaderLines) return old;
  for (auto line = framed.lines.begin() + kHeaderLines; line != framed.lines.end(); ++line) {
    std::string name =
        line->size() >= kNameColumn ? line->substr(kNameColumn - 1, kNameLength) : std::string();
    // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty()) break;
    if (line->size() < kLevelColumn) continue;
    const unsigned char level = static_cast<unsigned char>((*line)[kLevelColumn - 1]);
    if (!std::isdigit(level)) continue;
    spells::SpellEntry spell;
    spell.name = name;
    spell.level = static_cast<std::uint8_t>(level - '0');
    old.spells.push_back(spell);
  }
  return old;
}

}  // namespace lumeric
