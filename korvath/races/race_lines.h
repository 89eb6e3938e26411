#pragma once
// The lines of one race in races.txt, each read into its part of the RaceEntry.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_fields.h"
#include "korvath/races/race_entry.h"

namespace races {

struct RaceHeader {
  std::string name;  // blanks before the ";" stay part of it
  char size = ' ';
  std::string worlds;  // the world list, used only to filter
};

// "name;size;worlds;"
RaceHeader ParseRaceHeader(std::string_view line, const text::LineNotes& note = {});

// Six "minimum/maximum" pairs separated by ",", optionally ";" and the exceptional-strength
// letter (no ";" at all allows exceptional strength).
void ParseAttributeLimits(std::string_view line, RaceEntry& race, const text::LineNotes& note = {});

// Six signed adjustments separated by ",", optionally ";" and the experience percentage
// followed by one closing character.
void ParseAdjustments(std::string_view line, RaceEntry& race, const text::LineNotes& note = {});

// The class lines (the last holds the closing ";"): items "name" or "name(limit)".
// Also what a tool that rewrites the class lists reads.
std::vector<RaceClass> ParseClassLimits(std::span<const std::string_view> lines,
                                        const text::LineNotes& note = {});
std::vector<RaceClass> ParseClassLimits(const std::vector<std::string>& lines,
                                        const text::LineNotes& note = {});

// The alias lines (the last holds the closing "."): items "alias=members" closed by ";".
std::vector<ClassAlias> ParseClassAliases(std::span<const std::string_view> lines,
                                          const text::LineNotes& note = {});
std::vector<ClassAlias> ParseClassAliases(const std::vector<std::string>& lines,
                                          const text::LineNotes& note = {});

// The combination lines (the last holds the closing ";"): items such as "Warrior/Wizard".
std::vector<std::string> ParseClassCombinations(std::span<const std::string_view> lines,
                                                const text::LineNotes& note = {});
std::vector<std::string> ParseClassCombinations(const std::vector<std::string>& lines,
                                                const text::LineNotes& note = {});

// Eight signed numbers separated by ",", in the order of the thieving skills.
std::array<std::int16_t, 8> ParseThievingAdjustments(std::string_view line,
                                                     const text::LineNotes& note = {});

}  // namespace races
