/*
 * Reads the lines of one race record into names, numbers and lists. Lines with a fixed number of
 * fields go through a FieldCursor, and lists of any length through ForEachItem, one line at a
 * time. Each number is read with a fallback value and each text is cut to its greatest length, so
 * a faulty field costs a note rather than the race. The list parsers do their work on views and
 * have overloads that take strings.
 */
#include "korvath/races/race_lines.h"

#include "common/text/trim.h"
#include "korvath/races/record_lines.h"

namespace races {
namespace {

constexpr std::size_t kNameLength = 20;
constexpr std::size_t kWorldsLength = 20;
constexpr std::size_t kAliasLength = 10;
constexpr std::size_t kTextLength = 80;
// Also the level limit of a class item that has no "(".
constexpr int kNoLevelLimit = 20;
constexpr std::int32_t kDefaultMinimum = 3;
constexpr std::int32_t kDefaultMaximum = 18;

// In the order of the pairs on the line and of the attribute arrays; the names serve only the
// notes.
constexpr std::array<std::string_view, 6> kAttributeNames = {
    "Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};

// Calls `item` with the items of one list line: its first ";" (closing the list) counts as
// ",", every item ends with ",", leading blanks are skipped.
template <typename ItemFunction>
void ForEachCommaItem(std::string_view line, ItemFunction item) {
  text::ForEachItem(line, ',', ';', [&](std::string_view raw) { item(text::TrimLeftView(raw)); });
}

// The level limit: at most two characters after the "(", cut before a ")".
std::uint8_t LevelLimit(std::string_view afterParenthesis, const text::LineNotes& note) {
  // "9),x" gives "9)" and then "9"; "12)" gives "12". Without a ")" in the two characters, find
  // returns npos and both stay.
  std::string_view digits = afterParenthesis.substr(0, 2);
  digits = digits.substr(0, digits.find(')'));
  const std::int32_t limit = text::NumberOr(digits, kNoLevelLimit, "level limit", note);
  // Checked before the cast, which would turn -1 into 255.
  if (limit < 0 || limit > 255) {
    note("level limit " + std::to_string(limit) + " out of range: 20 taken");
    return kNoLevelLimit;
  }
  return static_cast<std::uint8_t>(limit);
}

// "Warrior(12)" gives the name "Warrior" and the limit 12. The 20 characters are counted over the
// whole item, parenthesis included, because the cut comes before the split.
RaceClass ParseClassItem(std::string_view rawItem, const text::LineNotes& note) {
  const std::string_view item = text::CutFieldView(rawItem, kNameLength, "class item", note);
  const std::size_t open = item.find('(');
  if (open == std::string_view::npos) return {std::string(item), kNoLevelLimit};
  return {std::string(item.substr(0, open)), LevelLimit(item.substr(open + 1), note)};
}

// "AB =Wizard,Thief" gives the alias "AB" and the members "Wizard,Thief": blanks before the "="
// go, and what follows the first "=" stays one text. An item without "=" still yields an entry, an
// empty one, and is reported only if it holds text.
ClassAlias ParseAliasItem(std::string_view rawItem, const text::LineNotes& note) {
  const std::string_view item = text::TrimLeftView(rawItem);
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    if (!item.empty()) note("alias \"" + std::string(item) + "\" without \"=\": empty alias");
    return {};
  }
  return {std::string(text::TrimRightView(
              text::CutFieldView(item.substr(0, equals), kAliasLength, "alias", note))),
          text::CutField(item.substr(equals + 1), kTextLength, "alias members", note)};
}

}  // namespace

// "Elf;M;FR;" gives the name "Elf", the size 'M' and the worlds "FR".
RaceHeader ParseRaceHeader(std::string_view line, const text::LineNotes& note) {
  text::FieldCursor cursor(line);
  RaceHeader header;
  header.name = text::CutField(cursor.Before(';'), kNameLength, "race name", note);
  cursor.SkipBlanks();
  header.size = cursor.Take();
  cursor.SkipBlanks();
  // Steps over the ";" after the size, which is therefore exactly one character.
  cursor.Take();
  header.worlds = text::CutField(cursor.Before(';'), kWorldsLength, "world list", note);
  return header;
}

void ParseAttributeLimits(std::string_view line, RaceEntry& race, const text::LineNotes& note) {
  // The line's ";" counts as the "," that closes the last maximum; without one a "," is
  // supposed at the end.
  const std::size_t semicolon = line.find(';');
  // "...;Y" and "...; y" allow exceptional strength; "...;N" and a bare "...;" do not.
  if (semicolon == std::string_view::npos) {
    race.allowsExceptionalStrength = true;
  } else {
    const std::string_view letter = text::TrimLeftView(line.substr(semicolon + 1));
    race.allowsExceptionalStrength = !letter.empty() && (letter[0] == 'Y' || letter[0] == 'y');
  }
  text::FieldCursor cursor(line, semicolon == std::string_view::npos ? line.size() : semicolon,
                           ',');
  // Minimum and maximum must be read in turn, as each read moves the cursor on: "8/18,7/19" gives
  // 8, 18, 7, 19.
  for (int i = 0; i < 6; ++i) {
    const std::string_view name = kAttributeNames[i];
    race.attributeMinimum[i] = static_cast<std::int8_t>(text::NumberOr(
        cursor.Before('/'), kDefaultMinimum, text::FieldName(name, " minimum"), note));
    race.attributeMaximum[i] = static_cast<std::int8_t>(text::NumberOr(
        cursor.Before(','), kDefaultMaximum, text::FieldName(name, " maximum"), note));
  }
}

void ParseAdjustments(std::string_view line, RaceEntry& race, const text::LineNotes& note) {
  const std::size_t semicolon = line.find(';');
  // Without a ";" the count is npos, and substr keeps the whole line.
  text::FieldCursor cursor(line.substr(0, semicolon));
  for (int i = 0; i < 6; ++i) {
    // The sixth adjustment has no "," after it, so the rest of the text counts as a field too.
    race.attributeAdjustment[i] = static_cast<std::int8_t>(text::SignedNumberOr(
        cursor.BeforeOrRest(','), 0, text::FieldName(kAttributeNames[i], " adjustment"), note));
  }
  // Set before the early return, so that a line without ";" leaves 0 whatever the entry held.
  race.experiencePercent = 0;
  if (semicolon == std::string_view::npos) return;
  std::string_view percent = line.substr(semicolon + 1);
  // The last character goes whatever it is: "10%" gives 10, and a bare "10" would give 1. The test
  // is needed because remove_suffix on an empty view is undefined.
  if (!percent.empty()) percent.remove_suffix(1);
  race.experiencePercent =
      static_cast<std::int16_t>(text::SignedNumberOr(percent, 0, "experience percentage", note));
}

std::vector<RaceClass> ParseClassLimits(std::span<const std::string_view> lines,
                                        const text::LineNotes& note) {
  std::vector<RaceClass> limits;
  // An upper bound, reserved once so that the list need not grow item by item.
  limits.reserve(MostItems(lines, ',', ';'));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ForEachCommaItem(lines[i], [&](std::string_view item) {
      limits.push_back(ParseClassItem(item, note.Line(i)));
    });
  }
  return limits;
}

// The views made here live until the inner call has returned, which is long enough because every
// RaceClass copies its name.
std::vector<RaceClass> ParseClassLimits(const std::vector<std::string>& lines,
                                        const text::LineNotes& note) {
  return ParseClassLimits(text::LineViews(lines), note);
}

// "A=x,y;B=z." gives two aliases, since only ";" and the closing "." separate them. Only a sole
// entry without a name is removed at the end; a nameless one among others stays in the list.
std::vector<ClassAlias> ParseClassAliases(std::span<const std::string_view> lines,
                                          const text::LineNotes& note) {
  std::vector<ClassAlias> aliases;
  aliases.reserve(MostItems(lines, ';', '.'));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line's first "." counts as ";".
    text::ForEachItem(lines[i], ';', '.', [&](std::string_view item) {
      aliases.push_back(ParseAliasItem(item, note.Line(i)));
    });
  }
  // A race without aliases writes a line holding only ".".
  if (aliases.size() == 1 && aliases.front().alias.empty()) aliases.clear();
  return aliases;
}

std::vector<ClassAlias> ParseClassAliases(const std::vector<std::string>& lines,
                                          const text::LineNotes& note) {
  return ParseClassAliases(text::LineViews(lines), note);
}

// "Warrior/Wizard, Cleric;" gives "Warrior/Wizard" and "Cleric". The classes within a combination
// are not split here.
std::vector<std::string> ParseClassCombinations(std::span<const std::string_view> lines,
                                                const text::LineNotes& note) {
  std::vector<std::string> combinations;
  combinations.reserve(MostItems(lines, ',', ';'));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ForEachCommaItem(lines[i], [&](std::string_view item) {
      combinations.push_back(text::CutField(item, kTextLength, "combination", note.Line(i)));
    });
  }
  // A race without combinations writes a line holding only ";".
  if (combinations.size() == 1 && combinations.front().empty()) combinations.clear();
  return combinations;
}

std::vector<std::string> ParseClassCombinations(const std::vector<std::string>& lines,
                                                const text::LineNotes& note) {
  return ParseClassCombinations(text::LineViews(lines), note);
}

// Always returns eight numbers, with 0 as the fallback of each. The notes count the adjustments
// from 1.
std::array<std::int16_t, 8> ParseThievingAdjustments(std::string_view line,
                                                     const text::LineNotes& note) {
  std::array<std::int16_t, 8> adjustments{};
  text::FieldCursor cursor(line);
  for (int i = 0; i < 8; ++i) {
    adjustments[i] = static_cast<std::int16_t>(text::SignedNumberOr(
        cursor.BeforeOrRest(','), 0, text::FieldName("thieving adjustment", i + 1), note));
  }
  return adjustments;
}

}  // namespace races
