#include "korvath/classes/class_lines.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "common/text/number.h"
#include "common/text/trim.h"

namespace classes {
namespace {

using races::CutField;
using races::FieldCursor;
using races::ItemsEndedBy;
using races::NumberOr;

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

// The line with its closing character turned into the item separator.
std::string Closed(std::string line, char closer, char separator) {
  text::ReplaceFirst(line, closer, separator);
  return line;
}

// A saving-throw level; 0 (noted) when unreadable, which lies outside the levels.
int SaveLevel(std::string_view text, const LineNotes& note) {
  return NumberOr(text::Trim(text), 0, "saving throw level", note);
}

// "first-last :a,b,c,d,e" (its ";" already removed): the last level ends one character
// before the ":".
void ParseSaveItem(std::string_view rawItem,
                   std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                   const LineNotes& note) {
  if (text::TrimLeft(rawItem).empty()) return;  // the closing "." on a line of its own
  const std::string item = text::TrimLeft(rawItem) + ",";
  const std::size_t dash = item.find('-');
  const std::size_t colon = dash == std::string::npos ? dash : item.find(':', dash);
  if (colon == std::string::npos) {
    note("saving throw item \"" + std::string(rawItem) + "\" without \"-\" or \":\": skipped");
    return;
  }
  const std::size_t lastLength = colon > dash + 2 ? colon - dash - 2 : 0;
  const int first = SaveLevel(item.substr(0, dash), note);
  const int last = SaveLevel(item.substr(dash + 1, lastLength), note);
  FieldCursor cursor(std::string_view(item).substr(colon + 1));
  std::array<std::int8_t, 5> saves{};
  for (int i = 0; i < kSaveCount; ++i) {
    saves[i] =
        static_cast<std::int8_t>(NumberOr(text::Trim(cursor.Before(',')), 0, "saving throw", note));
  }
  for (int level = std::max(first, 1); level <= std::min(last, kLevels); ++level) {
    savingThrows[level - 1] = saves;
  }
}

// One table item "level:counts" without its ";"; none when its level is not usable.
std::optional<LevelCounts> ParseCountsItem(std::string_view item, bool closed, int countsPerItem,
                                           const LineNotes& note) {
  const std::size_t colon = item.find(':');
  if (colon == std::string_view::npos) {
    note("table item \"" + std::string(item) + "\" without \":\": skipped");
    return std::nullopt;
  }
  const std::string levelText = text::Trim(item.substr(0, colon));
  const auto level = text::ReadNumber(levelText);
  if (!level || *level < 1 || *level > kLevels) {
    note("table level \"" + levelText + "\" not a level: item skipped");
    return std::nullopt;
  }
  LevelCounts counts{*level, {}};
  FieldCursor cursor(std::string(item.substr(colon + 1)) + (closed ? "," : ""));
  for (int i = 0; i < countsPerItem; ++i) {
    counts.counts.push_back(
        static_cast<std::uint8_t>(NumberOr(text::Trim(cursor.Before(',')), 0, "count", note)));
  }
  return counts;
}

}  // namespace

ClassHeader ParseClassHeader(std::string_view line, const LineNotes& note) {
  FieldCursor cursor(line);
  ClassHeader header;
  header.name = CutField(text::Trim(cursor.Before(';')), kNameLength, "class name", note);
  header.group = CutField(text::Trim(cursor.Before(';')), kGroupLength, "class group", note);
  header.worlds = CutField(text::Trim(cursor.Before(';')), kNameLength, "world list", note);
  return header;
}

std::vector<std::string> ParseAlignments(const std::vector<std::string>& lines,
                                         const LineNotes& note) {
  std::vector<std::string> alignments;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const std::string& item : ItemsEndedBy(Closed(lines[i], '.', ';'), ';')) {
      std::string name = CutField(text::Trim(item), kNameLength, "alignment", note.Line(i));
      if (!name.empty()) alignments.push_back(std::move(name));
    }
  }
  return alignments;
}

std::vector<std::int32_t> ParseNumberRow(std::string_view line, int count, std::string_view field,
                                         const LineNotes& note) {
  return races::NumbersEndedBy(Closed(std::string(line), ';', ','), count, ',', 0, field, note);
}

std::array<std::int32_t, kLevels> ParseExperience(const std::vector<std::string>& lines,
                                                  const LineNotes& note) {
  std::array<std::int32_t, kLevels> experience{};
  int level = 1;  // index of level 2
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const std::string& item : ItemsEndedBy(Closed(lines[i], ';', ','), ',')) {
      auto value = text::ReadNumber(text::TrimLeft(item));
      if (!value) {
        note.Line(i)("experience item \"" + item + "\" unreadable: skipped");
      } else if (level < kLevels) {
        experience[level++] = *value;
      } else {
        note.Line(i)("experience beyond level 20 ignored");
      }
    }
  }
  return experience;
}

void ParseSavingThrows(const std::vector<std::string>& lines,
                       std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                       const LineNotes& note) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const std::string& item : ItemsEndedBy(Closed(lines[i], '.', ';'), ';')) {
      ParseSaveItem(item, savingThrows, note.Line(i));
    }
  }
}

std::vector<std::string> ParseNonweaponGroups(std::string_view line, const LineNotes& note) {
  const std::size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos) {
    note("non-weapon groups without \";\": one empty group");
    return {""};
  }
  std::vector<std::string> groups;
  for (const std::string& item : ItemsEndedBy(std::string(line.substr(0, semicolon)) + ",", ',')) {
    groups.push_back(text::Cut(text::TrimLeft(item), kCodeLength));
  }
  return groups;
}

void ParseClassNumbers(std::string_view line, ClassEntry& entry, const LineNotes& note) {
  const auto numbers = races::NumbersEndedBy(line, kCountedNumbers, ';', 0, "class number", note);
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
  for (int i = 1; i < kCountedNumbers && at != std::string_view::npos; ++i) {
    at = line.find(';', at + 1);
  }
  if (at == std::string_view::npos) return;
  entry.specialisationLetter = CharacterAfter(line, at);
  const std::size_t next = line.find(';', at + 1);
  if (next != std::string_view::npos) entry.secondWeaponLetter = CharacterAfter(line, next);
}

std::array<std::int16_t, 8> ParseThievingBase(std::string_view line, const LineNotes& note) {
  const auto numbers = races::NumbersEndedBy(line, 8, ',', 0, "thieving base", note);
  std::array<std::int16_t, 8> base{};
  for (int i = 0; i < 8; ++i) base[i] = static_cast<std::int16_t>(numbers[i]);
  return base;
}

std::string ParseOppositionSchools(std::string_view line, const LineNotes& note) {
  const std::size_t dot = line.find('.');
  if (dot == std::string_view::npos) return {};
  return CutField(line.substr(0, dot), kSchoolsLength, "opposition schools", note);
}

std::vector<LevelCounts> ParseLevelCounts(const std::vector<std::string>& lines, int countsPerItem,
                                          const LineNotes& note) {
  std::vector<LevelCounts> items;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FieldCursor cursor(Closed(lines[i], '.', ';'));
    while (cursor.Holds(':')) {
      const bool closed = cursor.Holds(';');
      const std::string item = cursor.BeforeOrRest(';');
      if (auto counts = ParseCountsItem(item, closed, countsPerItem, note.Line(i))) {
        items.push_back(std::move(*counts));
      }
    }
  }
  return items;
}

}  // namespace classes
