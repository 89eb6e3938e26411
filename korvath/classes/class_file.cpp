#include "korvath/classes/class_file.h"

#include <optional>

#include "korvath/classes/class_lines.h"
#include "korvath/races/record_lines.h"

namespace classes {
namespace {

using races::ReadLinesThrough;

template <std::size_t N, typename T>
void StoreRow(const std::vector<std::int32_t>& numbers, std::array<T, N>& row) {
  for (std::size_t i = 0; i < N; ++i) row[i] = static_cast<T>(numbers[i]);
}

// Header to alignments; false when the file ends inside them.
bool ReadIdentity(text::LineReader& reader, ClassEntry& entry) {
  auto description = races::ReadDescription(reader);
  if (!description) return false;
  entry.description = std::move(*description);
  auto alignments = ReadLinesThrough(reader, '.');
  if (!alignments) return false;
  entry.alignments = ParseAlignments(*alignments, LineNotes(reader, alignments->size()));
  return true;
}

// Attribute requirements to backstab multipliers.
bool ReadLevelRules(text::LineReader& reader, ClassEntry& entry) {
  auto requirements = reader.Next();
  if (!requirements) return false;
  StoreRow(ParseNumberRow(*requirements, 6, "attribute minimum", LineNotes(reader)),
           entry.attributeMinimum);
  auto experience = ReadLinesThrough(reader, ';');
  if (!experience) return false;
  entry.experienceNeeded = ParseExperience(*experience, LineNotes(reader, experience->size()));
  auto saves = ReadLinesThrough(reader, '.');
  if (!saves) return false;
  ParseSavingThrows(*saves, entry.savingThrowsByLevel, LineNotes(reader, saves->size()));
  auto thac0 = reader.Next();
  if (!thac0) return false;
  StoreRow(ParseNumberRow(*thac0, kLevels, "THAC0", LineNotes(reader)), entry.thac0ByLevel);
  auto backstab = reader.Next();
  if (!backstab) return false;
  StoreRow(ParseNumberRow(*backstab, kLevels, "backstab", LineNotes(reader)),
           entry.backstabByLevel);
  return true;
}

// Non-weapon groups to opposition schools.
bool ReadClassNumbers(text::LineReader& reader, ClassEntry& entry) {
  auto groups = reader.Next();
  if (!groups) return false;
  entry.nonweaponGroups = ParseNonweaponGroups(*groups, LineNotes(reader));
  auto numbers = reader.Next();
  if (!numbers) return false;
  ParseClassNumbers(*numbers, entry, LineNotes(reader));
  auto thieving = reader.Next();
  if (!thieving) return false;
  entry.thievingBase = ParseThievingBase(*thieving, LineNotes(reader));
  auto schools = reader.Next();
  if (!schools) return false;
  entry.oppositionSchools = ParseOppositionSchools(*schools, LineNotes(reader));
  return true;
}

// A spell or psionic table into its per-level rows.
template <std::size_t N>
bool ReadTable(text::LineReader& reader, std::array<std::array<std::uint8_t, N>, kLevels>& table) {
  auto lines = ReadLinesThrough(reader, '.');
  if (!lines) return false;
  StoreLevelCounts(ParseLevelCounts(*lines, N, LineNotes(reader, lines->size())), table);
  return true;
}

bool ReadClassBody(text::LineReader& reader, ClassEntry& entry) {
  return ReadIdentity(reader, entry) && ReadLevelRules(reader, entry) &&
         ReadClassNumbers(reader, entry) && ReadTable(reader, entry.wizardSpellsByLevel) &&
         ReadTable(reader, entry.priestSpellsByLevel) &&
         ReadTable(reader, entry.psionicPowersByLevel);
}

}  // namespace

std::vector<ClassFileEntry> ParseClasses(const std::string& content,
                                         text::Diagnostics* diagnostics) {
  text::LineReader reader(content, text::kShortLine, "classes.txt", diagnostics);
  std::vector<ClassFileEntry> classes;
  while (auto headerLine = races::NextHeaderLine(reader)) {
    const ClassHeader header = ParseClassHeader(*headerLine, LineNotes(reader));
    ClassFileEntry file;
    file.entry.name = header.name;
    file.entry.group = header.group;
    file.worlds = header.worlds;
    file.line = reader.lineNumber();
    if (!ReadClassBody(reader, file.entry)) {
      reader.Report("file ends inside class \"" + header.name + "\": class dropped");
      break;
    }
    classes.push_back(std::move(file));
  }
  return classes;
}

}  // namespace classes
