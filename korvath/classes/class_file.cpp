/*
 * Turns the text of classes.txt into class entries by walking one LineReader forward, once.
 * ParseClasses finds each header and hands the body to ReadClassBody, whose steps take their lines
 * from the reader and pass them to the parsers of class_lines. A body line is known by its
 * position alone, so the steps have to run in file order. Each step returns false as soon as the
 * lines run out, and that ends the whole reading.
 */
#include "korvath/classes/class_file.h"

#include <optional>

#include "korvath/classes/class_lines.h"
#include "korvath/races/record_lines.h"

namespace classes {
namespace {

// The reader and the lines of the block read last, kept for every block of the file.
struct ClassReading {
  text::LineReader& reader;
  // Views, not copies: the next Block call refills the vector, so a block has to be parsed, and
  // its BlockNotes taken, before another is read.
  std::vector<std::string_view> block;

  // The lines up to and with the first that holds `closer`; false when the file ends first.
  bool Block(char closer) { return races::ReadLineViewsThrough(reader, closer, block); }
  text::LineNotes BlockNotes() const { return text::LineNotes(reader, block.size()); }
};

// Header to alignments; false when the file ends inside them.
bool ReadIdentity(ClassReading& in, ClassEntry& entry) {
  auto description = races::ReadDescription(in.reader);
  // An empty description is still a description; only a missing one means that the file ended.
  if (!description) return false;
  entry.description = std::move(*description);
  if (!in.Block('.')) return false;
  entry.alignments = ParseAlignments(in.block, in.BlockNotes());
  return true;
}

// Attribute requirements to backstab multipliers.
bool ReadLevelRules(ClassReading& in, ClassEntry& entry) {
  text::LineReader& reader = in.reader;
  auto requirements = reader.NextView();
  if (!requirements) return false;
  ReadNumberRow(*requirements, "attribute minimum", text::LineNotes(reader),
                entry.attributeMinimum);
  // Ends at the first line with a ";", so a list that lacks its own takes in the first saving
  // throw line too, which ParseExperience then names.
  if (!in.Block(';')) return false;
  entry.experienceNeeded = ParseExperience(in.block, in.BlockNotes());
  if (!in.Block('.')) return false;
  ParseSavingThrows(in.block, entry.savingThrowsByLevel, in.BlockNotes());
  auto thac0 = reader.NextView();
  if (!thac0) return false;
  ReadNumberRow(*thac0, "THAC0", text::LineNotes(reader), entry.thac0ByLevel);
  auto backstab = reader.NextView();
  if (!backstab) return false;
  ReadNumberRow(*backstab, "backstab", text::LineNotes(reader), entry.backstabByLevel);
  return true;
}

// Non-weapon groups to opposition schools.
bool ReadClassNumbers(text::LineReader& reader, ClassEntry& entry) {
  auto groups = reader.NextView();
  if (!groups) return false;
  entry.nonweaponGroups = ParseNonweaponGroups(*groups, text::LineNotes(reader));
  auto numbers = reader.NextView();
  if (!numbers) return false;
  ParseClassNumbers(*numbers, entry, text::LineNotes(reader));
  auto thieving = reader.NextView();
  if (!thieving) return false;
  entry.thievingBase = ParseThievingBase(*thieving, text::LineNotes(reader));
  auto schools = reader.NextView();
  if (!schools) return false;
  entry.oppositionSchools = ParseOppositionSchools(*schools, text::LineNotes(reader));
  return true;
}

// A spell or psionic table into its per-level rows.
template <std::size_t N>
bool ReadTable(ClassReading& in, std::array<std::array<std::uint8_t, N>, kLevels>& table) {
  // A lone "." is a complete table without items and leaves the entry's rows as they were.
  if (!in.Block('.')) return false;
  ReadLevelCounts(in.block, in.BlockNotes(), table);
  return true;
}

bool ReadClassBody(ClassReading& in, ClassEntry& entry) {
  return ReadIdentity(in, entry) && ReadLevelRules(in, entry) &&
         ReadClassNumbers(in.reader, entry) && ReadTable(in, entry.wizardSpellsByLevel) &&
         ReadTable(in, entry.priestSpellsByLevel) && ReadTable(in, entry.psionicPowersByLevel);
}

}  // namespace

std::vector<ClassFileEntry> ParseClasses(const std::string& content,
                                         text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, "classes.txt",
                          diagnostics);
  ClassReading in{reader, {}};
  std::vector<ClassFileEntry> classes;
  while (auto headerLine = races::NextHeaderView(reader)) {
    ClassHeader header = ParseClassHeader(*headerLine, text::LineNotes(reader));
    ClassFileEntry file;
    // Copied, not moved like the two fields below, since the report on a broken-off class still
    // needs the name.
    file.entry.name = header.name;
    file.entry.group = std::move(header.group);
    file.worlds = std::move(header.worlds);
    // Taken before the body moves the reader past the header.
    file.line = reader.lineNumber();
    if (!ReadClassBody(in, file.entry)) {
      reader.Report("file ends inside class \"" + header.name + "\": class dropped");
      break;
    }
    classes.push_back(std::move(file));
  }
  return classes;
}

}  // namespace classes
