#include "korvath/classes/class_file.h"

#include <optional>

#include "korvath/classes/class_lines.h"
#include "korvath/races/record_lines.h"

namespace classes {
namespace {

using races::ReadLineViewsThrough;

// Header to alignments; false when the file ends inside them.
bool ReadIdentity(text::LineReader& reader, ClassEntry& entry) {
  auto description = races::ReadDescription(reader);
  if (!description) return false;
  entry.description = std::move(*description);
  auto alignments = ReadLineViewsThrough(reader, '.');
  if (!alignments) return false;
  entry.alignments = ParseAlignments(*alignments, LineNotes(reader, alignments->size()));
  return true;
}

// Attribute requirements to backstab multipliers.
bool ReadLevelRules(text::LineReader& reader, ClassEntry& entry) {
  auto requirements = reader.NextView();
  if (!requirements) return false;
  ReadNumberRow(*requirements, "attribute minimum", LineNotes(reader), entry.attributeMinimum);
  auto experience = ReadLineViewsThrough(reader, ';');
  if (!experience) return false;
  entry.experienceNeeded = ParseExperience(*experience, LineNotes(reader, experience->size()));
  auto saves = ReadLineViewsThrough(reader, '.');
  if (!saves) return false;
  ParseSavingThrows(*saves, entry.savingThrowsByLevel, LineNotes(reader, saves->size()));
  auto thac0 = reader.NextView();
  if (!thac0) return false;
  ReadNumberRow(*thac0, "THAC0", LineNotes(reader), entry.thac0ByLevel);
  auto backstab = reader.NextView();
  if (!backstab) return false;
  ReadNumberRow(*backstab, "backstab", LineNotes(reader), entry.backstabByLevel);
  return true;
}

// Non-weapon groups to opposition schools.
bool ReadClassNumbers(text::LineReader& reader, ClassEntry& entry) {
  auto groups = reader.NextView();
  if (!groups) return false;
  entry.nonweaponGroups = ParseNonweaponGroups(*groups, LineNotes(reader));
  auto numbers = reader.NextView();
  if (!numbers) return false;
  ParseClassNumbers(*numbers, entry, LineNotes(reader));
  auto thieving = reader.NextView();
  if (!thieving) return false;
  entry.thievingBase = ParseThievingBase(*thieving, LineNotes(reader));
  auto schools = reader.NextView();
  if (!schools) return false;
  entry.oppositionSchools = ParseOppositionSchools(*schools, LineNotes(reader));
  return true;
}

// A spell or psionic table into its per-level rows.
template <std::size_t N>
bool ReadTable(text::LineReader& reader, std::array<std::array<std::uint8_t, N>, kLevels>& table) {
  auto lines = ReadLineViewsThrough(reader, '.');
  if (!lines) return false;
  ReadLevelCounts(*lines, LineNotes(reader, lines->size()), table);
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
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, "classes.txt",
                          diagnostics);
  std::vector<ClassFileEntry> classes;
  while (auto headerLine = races::NextHeaderView(reader)) {
    ClassHeader header = ParseClassHeader(*headerLine, LineNotes(reader));
    ClassFileEntry file;
    file.entry.name = header.name;
    file.entry.group = std::move(header.group);
    file.worlds = std::move(header.worlds);
    if (!ReadClassBody(reader, file.entry)) {
      reader.Report("file ends inside class \"" + header.name + "\": class dropped");
      break;
    }
    classes.push_back(std::move(file));
  }
  return classes;
}

}  // namespace classes
