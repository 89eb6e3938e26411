#pragma once
// The lines of one class in classes.txt, each read into its part of the ClassEntry.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_fields.h"
#include "korvath/classes/class_entry.h"

namespace classes {

using text::LineNotes;

struct ClassHeader {
  std::string name;
  std::string group;
  std::string worlds;  // the world list, used only to filter
};

// "name;group;" or "name;group;worlds;", each field trimmed.
ClassHeader ParseClassHeader(std::string_view line, const text::LineNotes& note = {});

// The alignment lines (the last holds the closing "."): names closed by ";".
std::vector<std::string> ParseAlignments(std::span<const std::string_view> lines,
                                         const text::LineNotes& note = {});
std::vector<std::string> ParseAlignments(const std::vector<std::string>& lines,
                                         const text::LineNotes& note = {});

// The first ";" counts as ","; `count` numbers each closed by "," (else 0). Reads the
// attribute requirements, THAC0 and backstab lines.
std::vector<std::int32_t> ParseNumberRow(std::string_view line, int count, std::string_view field,
                                         const text::LineNotes& note = {});
// The same into a row of the entry.
template <std::size_t N, typename T>
void ReadNumberRow(std::string_view line, std::string_view field, const text::LineNotes& note,
                   std::array<T, N>& row) {
  std::array<std::int32_t, N> numbers{};
  text::ReadNumbersEndedBy(line, ',', ';', numbers, 0, field, note);
  for (std::size_t i = 0; i < N; ++i) row[i] = static_cast<T>(numbers[i]);
}

// The experience lines (the last holds the closing ";"): the experience needed for levels
// 2, 3, ... in turn; unreadable items use up no level.
std::array<std::int32_t, kLevels> ParseExperience(std::span<const std::string_view> lines,
                                                  const text::LineNotes& note = {});
std::array<std::int32_t, kLevels> ParseExperience(const std::vector<std::string>& lines,
                                                  const text::LineNotes& note = {});

// The saving throw lines (the last holds the closing "."): items "first-last :a,b,c,d,e;"
// fill the levels first to last.
void ParseSavingThrows(std::span<const std::string_view> lines,
                       std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                       const text::LineNotes& note = {});
void ParseSavingThrows(const std::vector<std::string>& lines,
                       std::array<std::array<std::int8_t, 5>, kLevels>& savingThrows,
                       const text::LineNotes& note = {});

// Codes of at most three characters before the ";"; a line without ";" gives one empty code.
std::vector<std::string> ParseNonweaponGroups(std::string_view line,
                                              const text::LineNotes& note = {});

// Nine numbers each closed by ";", then the specialisation and second-weapon letters.
void ParseClassNumbers(std::string_view line, ClassEntry& entry, const text::LineNotes& note = {});

// Eight numbers each closed by ",".
std::array<std::int16_t, 8> ParseThievingBase(std::string_view line,
                                              const text::LineNotes& note = {});

// The text before the first ".", at most 40 characters; empty without a ".".
std::string ParseOppositionSchools(std::string_view line, const text::LineNotes& note = {});

// One item of a spell or psionic table: a class level and its counts.
struct LevelCounts {
  int level = 0;  // 1 ... 20
  std::vector<std::uint8_t> counts;
};

// The table lines (the last holds the closing "."): items "level:n,n,...;". An item whose
// level is not a whole number in 1 ... 20 is skipped up to its ";".
std::vector<LevelCounts> ParseLevelCounts(const std::vector<std::string>& lines, int countsPerItem,
                                          const text::LineNotes& note = {});
// The same, handing each usable item's level and counts to `item` as it is read.
void ForEachLevelCounts(std::span<const std::string_view> lines, int countsPerItem,
                        const text::LineNotes& note,
                        const std::function<void(int, std::span<const std::uint8_t>)>& item);
// The same, each item stored straight into a table of counts per class level.
template <std::size_t N>
void ReadLevelCounts(std::span<const std::string_view> lines, const text::LineNotes& note,
                     std::array<std::array<std::uint8_t, N>, kLevels>& table) {
  ForEachLevelCounts(lines, static_cast<int>(N), note,
                     [&](int level, std::span<const std::uint8_t> counts) {
                       for (std::size_t i = 0; i < N; ++i) table[level - 1][i] = counts[i];
                     });
}

// Stores the items into a table of counts per class level.
template <std::size_t N>
void StoreLevelCounts(const std::vector<LevelCounts>& items,
                      std::array<std::array<std::uint8_t, N>, kLevels>& table) {
  for (const LevelCounts& item : items) {
    for (std::size_t i = 0; i < N && i < item.counts.size(); ++i) {
      table[item.level - 1][i] = item.counts[i];
    }
  }
}

}  // namespace classes
