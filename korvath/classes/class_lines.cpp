/*
 * Parses the lines of one class, each function taking one kind of line or block and returning its
 * values or writing them into the entry or table it is given. Lines are cut into items with text
 * helpers that let one closing character, such as the final ".", count as the usual separator. A
 * bad item does not stop the parsing: it is skipped or read as 0, in many cases with a note to the
 * caller's LineNotes. Nothing is kept between calls, and the overloads for vectors of strings just
 * forward to those for views.
 */
#include "korvath/classes/class_lines.h"

#include <algorithm>
#include <iterator>

#include "common/text/number.h"
#include "common/text/trim.h"

namespace classes {
namespace {

using text::CutField;
using text::FieldCursor;
using text::FieldName;
using text::ForEachItem;
using text::LineViews;
using text::NumberOr;

constexpr std::size_t kNameLength = 20;
constexpr std::size_t kGroupLength = 15;
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kSchoolsLength = 40;
constexpr int kSaveCount = 5;
constexpr int kCountedNumbers = 9;

// The character just after a position; a blank at the end of the line.
char CharacterAfter(std::string_view line, std::size_t at) {
  return at + 1 < line.size() ? line[at + 1] : ' ';
}

// A cursor over a text that is supposed to end with a "," (an item whose ";" read as ",").
text::FieldCursor WithClosingComma(std::string_view text) {
  // Giving the text's length as the closer's position makes the last number count as closed: in
  // "14,16,15,17,17" the final 17 has no "," of its own.
  return text::FieldCursor(text, text.size(), ',');
}

// A saving-throw level; 0 (noted) when unreadable, which lies outside the levels.
int SaveLevel(std::string_view text, const text::LineNotes& note) {
  return text::NumberOr(text::TrimView(text), 0, "saving throw level", note);
}

// "first-last :a,b,c,d,e" (its ";" already removed): the last level ends one character
// before the ":".
void ParseSaveItem(std::string_view rawItem,
                   std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                   const text::LineNotes& note) {
  const std::string_view item = text::TrimLeftView(rawItem);
  if (item.empty()) return;  // the closing "." on a line of its own
  const std::size_t dash = item.find('-');
  // Without a "-" the ":" is not searched for, so the one check below covers either being absent,
  // and also a ":" that stands only before the "-".
  const std::size_t colon = dash == std::string_view::npos ? dash : item.find(':', dash);
  if (colon == std::string_view::npos) {
    note("saving throw item \"" + std::string(rawItem) + "\" without \"-\" or \":\": skipped");
    return;
  }
  // In "5-20 :11" the "-" is at 1 and the ":" at 5, so 5 - 1 - 2 = 2 characters, "20", are read.
  // The comparison is needed because positions are unsigned: with the ":" right after the "-" the
  // subtraction would wrap round to a huge length.
  const std::size_t lastLength = colon > dash + 2 ? colon - dash - 2 : 0;
  const int first = SaveLevel(item.substr(0, dash), note);
  const int last = SaveLevel(item.substr(dash + 1, lastLength), note);
  text::FieldCursor cursor = WithClosingComma(item.substr(colon + 1));
  std::array<std::int8_t, 5> saves{};
  for (int i = 0; i < kSaveCount; ++i) {
    saves[i] = static_cast<std::int8_t>(
        text::NumberOr(text::TrimView(cursor.Before(',')), 0, "saving throw", note));
  }
  // Levels count from 1, rows from 0. The clamping keeps the index inside the table: "19-25" fills
  // rows 18 and 19. A range whose last level is below its first fills nothing, and a later item
  // overwrites an earlier one for the same level.
  for (int level = std::max(first, 1); level <= std::min(last, kLevels); ++level) {
    savingThrows[level - 1] = saves;
  }
}

// One table item "level:counts" without its ";" into `counts`; its level, or none when the
// level is not usable.
std::optional<int> ParseCountsItem(std::string_view item, bool closed,
                                   std::span<std::uint8_t> counts, const text::LineNotes& note) {
  const std::size_t colon = item.find(':');
  // The caller looks for a ":" in all that is left of the line, so this one item can still lack
  // it.
  if (colon == std::string_view::npos) {
    note("table item \"" + std::string(item) + "\" without \":\": skipped");
    return std::nullopt;
  }
  const std::string_view levelText = text::TrimView(item.substr(0, colon));
  const auto level = text::ReadNumber(levelText);
  // Checked before any count is written: a returned level can be used as index level - 1, and a
  // rejected item leaves `counts` untouched.
  if (!level || *level < 1 || *level > kLevels) {
    note("table level \"" + std::string(levelText) + "\" not a level: item skipped");
    return std::nullopt;
  }
  const std::string_view rest = item.substr(colon + 1);
  text::FieldCursor cursor = closed ? WithClosingComma(rest) : text::FieldCursor(rest);
  // Sets every element, which matters because the caller reuses the buffer: no count of the
  // previous item can remain.
  for (std::uint8_t& count : counts) {
    count = static_cast<std::uint8_t>(
        text::NumberOr(text::TrimView(cursor.Before(',')), 0, "count", note));
  }
  return *level;
}

// An item such as "1-2 :14": the start of a saving throw line.
bool LooksLikeSavingThrows(std::string_view item) {
  const std::size_t dash = item.find('-');
  return dash != std::string_view::npos && item.find(':', dash) != std::string_view::npos;
}

}  // namespace

ClassHeader ParseClassHeader(std::string_view line, const text::LineNotes& note) {
  text::FieldCursor cursor(line);
  ClassHeader header;
  // Each Before call takes the next field, so the three have to run in this order. "Mage;Wizard;"
  // has no third field and gives an empty world list.
  header.name = text::CutField(text::TrimView(cursor.Before(';')), kNameLength, "class name", note);
  header.group =
      text::CutField(text::TrimView(cursor.Before(';')), kGroupLength, "class group", note);
  header.worlds =
      text::CutField(text::TrimView(cursor.Before(';')), kNameLength, "world list", note);
  return header;
}

std::vector<std::string> ParseAlignments(std::span<const std::string_view> lines,
                                         const text::LineNotes& note) {
  std::vector<std::string> alignments;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line's first "." counts as ";".
    text::ForEachItem(lines[i], ';', '.', [&](std::string_view item) {
      std::string name =
          text::CutField(text::TrimView(item), kNameLength, "alignment", note.Line(i));
      if (!name.empty()) alignments.push_back(std::move(name));
    });
  }
  return alignments;
}

std::vector<std::string> ParseAlignments(const std::vector<std::string>& lines,
                                         const text::LineNotes& note) {
  return ParseAlignments(text::LineViews(lines), note);
}

std::vector<std::int32_t> ParseNumberRow(std::string_view line, int count, std::string_view field,
                                         const text::LineNotes& note) {
  // `count` must not be negative, as the cast would turn it into a huge size.
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
  text::ReadNumbersEndedBy(line, ',', ';', numbers, 0, field, note);
  return numbers;
}

std::array<std::int32_t, kLevels> ParseExperience(std::span<const std::string_view> lines,
                                                  const text::LineNotes& note) {
  std::array<std::int32_t, kLevels> experience{};
  int level = 1;  // index of level 2
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line's first ";" counts as ",".
    text::ForEachItem(lines[i], ',', ';', [&](std::string_view item) {
      auto value = text::ReadNumber(text::TrimLeftView(item));
      // Has to come before the general unreadable case, which would otherwise take these items and
      // hide the cause.
      if (!value && LooksLikeSavingThrows(item)) {
        // The list's closing ";" is missing: the saving throw lines run on as experience.
        note.Line(i)("saving throw item \"" + std::string(item) +
                     "\" read as experience: the experience list lacks its closing \";\"");
      } else if (!value) {
        note.Line(i)("experience item \"" + std::string(item) + "\" unreadable: skipped");
      } else if (level < kLevels) {
        experience[level++] = *value;
      } else {
        // Once the row is full, `level` is 20, one past the last index. Raising it first gives 21,
        // the level this value would have had, and the count goes on for the values after it.
        note.Line(i)("experience for level " + std::to_string(++level) + " \"" + std::string(item) +
                     "\" ignored: the levels end at 20");
      }
    });
  }
  return experience;
}

std::array<std::int32_t, kLevels> ParseExperience(const std::vector<std::string>& lines,
                                                  const text::LineNotes& note) {
  return ParseExperience(text::LineViews(lines), note);
}

void ParseSavingThrows(std::span<const std::string_view> lines,
                       std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                       const text::LineNotes& note) {
  // Levels that no item names keep the values the table came with; nothing is cleared here.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line's first "." counts as ";".
    text::ForEachItem(lines[i], ';', '.', [&](std::string_view item) {
      ParseSaveItem(item, savingThrows, note.Line(i));
    });
  }
}

void ParseSavingThrows(const std::vector<std::string>& lines,
                       std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                       const text::LineNotes& note) {
  ParseSavingThrows(text::LineViews(lines), savingThrows, note);
}

std::vector<std::string> ParseNonweaponGroups(std::string_view line, const text::LineNotes& note) {
  const std::size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos) {
    note("non-weapon groups without \";\": one empty group");
    return {""};
  }
  std::vector<std::string> groups;
  // Up to and with the ";", which closes the last code as a "," would.
  text::ForEachItem(line.substr(0, semicolon + 1), ',', ';', [&](std::string_view item) {
    // The blank is trimmed before the cut, so " War" gives "War" and not " Wa". Longer codes are
    // shortened without a note, and empty ones are not filtered out.
    groups.emplace_back(text::TrimLeftView(item).substr(0, kCodeLength));
  });
  return groups;
}

void ParseClassNumbers(std::string_view line, ClassEntry& entry, const text::LineNotes& note) {
  std::array<std::int32_t, kCountedNumbers> numbers{};
  text::ReadNumbersEndedBy(line, ';', ';', numbers, 0, "class number", note);
  // Listed in the order of the numbers on the line; swapping two entries here would silently swap
  // their values.
  std::uint8_t* const fields[] = {&entry.hitDie,
                                  &entry.hitDieLevels,
                                  &entry.fixedHitPoints,
                                  &entry.weaponSlots,
                                  &entry.weaponSlotLevels,
                                  &entry.nonweaponSlots,
                                  &entry.nonweaponSlotLevels,
                                  &entry.thievingPoints,
                                  &entry.thievingPointsPerLevel};
  static_assert(std::size(fields) == kCountedNumbers);
  for (int i = 0; i < kCountedNumbers; ++i) *fields[i] = static_cast<std::uint8_t>(numbers[i]);
  // The letters stand just after the ninth ";" and just after the ";" that follows it.
  std::size_t at = line.find(';');
  // The first ";" is found above, so eight more steps reach the ninth: in
  // "10;9;3;4;3;3;3;0;0;Y;N;" that is position 18, with "Y" at 19. A short line has to stop the
  // loop, as npos + 1 is 0 and the search would start over at the line's beginning.
  for (int i = 1; i < kCountedNumbers && at != std::string_view::npos; ++i) {
    at = line.find(';', at + 1);
  }
  // With fewer than nine ";" both letters keep the values the entry came with.
  if (at == std::string_view::npos) return;
  entry.specialisationLetter = CharacterAfter(line, at);
  const std::size_t next = line.find(';', at + 1);
  if (next != std::string_view::npos) entry.secondWeaponLetter = CharacterAfter(line, next);
}

std::array<std::int16_t, 8> ParseThievingBase(std::string_view line, const text::LineNotes& note) {
  std::array<std::int32_t, 8> numbers{};
  text::ReadNumbersEndedBy(line, ',', ',', numbers, 0, "thieving base", note);
  std::array<std::int16_t, 8> base{};
  for (int i = 0; i < 8; ++i) base[i] = static_cast<std::int16_t>(numbers[i]);
  return base;
}

std::string ParseOppositionSchools(std::string_view line, const text::LineNotes& note) {
  const std::size_t dot = line.find('.');
  // Needed before the cut, since substr with npos as its length would take the whole line.
  if (dot == std::string_view::npos) return {};
  return text::CutField(line.substr(0, dot), kSchoolsLength, "opposition schools", note);
}

void ForEachLevelCounts(std::span<const std::string_view> lines, int countsPerItem,
                        const text::LineNotes& note,
                        const std::function<void(int, std::span<const std::uint8_t>)>& item) {
  // One buffer serves all items, so the span given to `item` holds its values only until the next
  // item is read; a caller that keeps them has to copy.
  std::vector<std::uint8_t> counts(static_cast<std::size_t>(std::max(countsPerItem, 0)));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line's first "." counts as ";".
    text::FieldCursor cursor(lines[i], lines[i].find('.'), ';');
    while (cursor.Holds(':')) {
      // Asked before BeforeOrRest moves the cursor past the ";".
      const bool closed = cursor.Holds(';');
      const std::string_view text = cursor.BeforeOrRest(';');
      if (auto level = ParseCountsItem(text, closed, counts, note.Line(i))) item(*level, counts);
    }
  }
}

std::vector<LevelCounts> ParseLevelCounts(const std::vector<std::string>& lines, int countsPerItem,
                                          const text::LineNotes& note) {
  std::vector<LevelCounts> items;
  ForEachLevelCounts(text::LineViews(lines), countsPerItem, note,
                     [&](int level, std::span<const std::uint8_t> counts) {
                       // Copies the counts out of the shared buffer. Items stay in file order, and
                       // a level named twice appears twice.
                       items.push_back({level, {counts.begin(), counts.end()}});
                     });
  return items;
}

}  // namespace classes
