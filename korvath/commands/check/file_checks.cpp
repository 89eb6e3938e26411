/*
 * Binds each data file's name to a small function that runs the programs' own parser on its
 * content, and to what its absence means. The parsers report into the shared findings, and their
 * records go into the DataSet, where later readers and the reference checks find them. Parsers
 * whose records carry no line numbers go through WithLines, which looks the lines up in the same
 * content. The table's order matters, since the settings are read against the worlds already
 * stored.
 */
#include "korvath/commands/check/file_checks.h"

#include <array>

#include "common/screen/colour_scheme.h"
#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/spells/spell_file.h"
#include "common/text/line_reader.h"
#include "common/worlds/world_file.h"
#include "korvath/commands/shared/name_list.h"
#include "korvath/commands/check/record_lines.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/shell/settings.h"

namespace data_check {
namespace {

// The readers share this signature so that the table can hold them as plain function pointers;
// parameters a reader does not need stay unnamed.
void ReadWorlds(const std::string& content, const files::FileRoot&, DataSet& data,
                text::Diagnostics& findings) {
  data.worlds = worlds::ParseWorlds(content, &findings);
}

void ReadRaces(const std::string& content, const files::FileRoot&, DataSet& data,
               text::Diagnostics& findings) {
  data.races = races::ParseRaces(content, &findings);
}

void ReadClasses(const std::string& content, const files::FileRoot&, DataSet& data,
                 text::Diagnostics& findings) {
  data.classes = classes::ParseClasses(content, &findings);
}

// The parsed names are discarded: no reference check uses them, and the parser runs just for its
// findings.
void ReadNames(const std::string& content, const files::FileRoot&, DataSet&,
               text::Diagnostics& findings) {
  batch::ParseNames(content, &findings);
}

// Needs data.worlds filled, so worlds.txt has to be read before korvath.ini. Nothing is kept in
// the DataSet, although it is passed to be read from.
void ReadSettings(const std::string& content, const files::FileRoot& folder, DataSet& data,
                  text::Diagnostics& findings) {
  shell::ParseSettings(content, data.worlds, folder, &findings);
}

// As with the names, the colours themselves are dropped and the findings kept.
void ReadColours(const std::string& content, const files::FileRoot&, DataSet&,
                 text::Diagnostics& findings) {
  screen::ParseColours(content, &findings);
}

// Pairs parsed records with the lines they start on, found by searching the content for their
// names in order. `name` picks the name out of a record, as its place differs by type;
// `lineLength` is the line limit handed on to that search.
template <typename Record, typename Name>
Records<Record> WithLines(std::vector<Record> entries, const std::string& content,
                          std::size_t lineLength, Name name) {
  std::vector<std::string> names;
  // The names are copied out before the move below, which leaves `entries` without its records.
  for (const Record& entry : entries) names.push_back(name(entry));
  return {std::move(entries), RecordLines(content, lineLength, names)};
}

void ReadWeaponGroups(const std::string& content, const files::FileRoot&, DataSet& data,
                      text::Diagnostics& findings) {
  data.groups = WithLines(proficiencies::ParseWeaponGroups(content, &findings), content,
                          text::kShortLine, [](const auto& group) { return group.name; });
}

void ReadMythoi(const std::string& content, const files::FileRoot&, DataSet& data,
                text::Diagnostics& findings) {
  data.mythoi = WithLines(proficiencies::ParseMythoi(content, &findings), content, text::kShortLine,
                          [](const auto& mythos) { return mythos.name; });
}

// The name sits one level down, in the record's proficiency, unlike that of a weapon group or
// mythos.
void ReadWeaponProficiencies(const std::string& content, const files::FileRoot&, DataSet& data,
                             text::Diagnostics& findings) {
  data.weapons =
      WithLines(proficiencies::ParseWeaponProficiencies(content, &findings), content,
                text::kShortLine, [](const auto& line) { return line.proficiency.name; });
}

void ReadNonweaponProficiencies(const std::string& content, const files::FileRoot&, DataSet& data,
                                text::Diagnostics& findings) {
  data.nonweapons =
      WithLines(proficiencies::ParseNonweaponProficiencies(content, &findings), content,
                text::kShortLine, [](const auto& line) { return line.proficiency.name; });
}

void ReadSchools(const std::string& content, const files::FileRoot&, DataSet& data,
                 text::Diagnostics& findings) {
  data.schools = spells::ParseSchools(content, &findings);
}

void ReadSources(const std::string& content, const files::FileRoot&, DataSet& data,
                 text::Diagnostics& findings) {
  data.sources = spells::ParseSources(content, &findings);
}

// Spells are looked up with kLongLine, where the other users of WithLines pass kShortLine.
void ReadSpells(const std::string& content, const files::FileRoot&, DataSet& data,
                text::Diagnostics& findings) {
  data.spells = WithLines(spells::ParseSpellRecords(content, &findings), content, text::kLongLine,
                          [](const auto& record) { return record.spell.name; });
}

constexpr std::array<FileCheck, 13> kFileChecks = {{
    {"worlds.txt", WhenMissing::kProgramEnds, ReadWorlds},
    {"races.txt", WhenMissing::kProgramEnds, ReadRaces},
    {"classes.txt", WhenMissing::kProgramEnds, ReadClasses},
    {"wpgroups.txt", WhenMissing::kStepSkipped, ReadWeaponGroups},
    {"mythoi.txt", WhenMissing::kSilent, ReadMythoi},
    {"weapprof.txt", WhenMissing::kStepSkipped, ReadWeaponProficiencies},
    {"nonwprof.txt", WhenMissing::kStepSkipped, ReadNonweaponProficiencies},
    {"schools.txt", WhenMissing::kProgramEnds, ReadSchools},
    {"sources.txt", WhenMissing::kProgramEnds, ReadSources},
    {"spells.txt", WhenMissing::kProgramEnds, ReadSpells},
    {"names.txt", WhenMissing::kSilent, ReadNames},  // only korvath --random needs it
    {"korvath.ini", WhenMissing::kSilent, ReadSettings},
    {"colour.ini", WhenMissing::kSilent, ReadColours},
}};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it as long as they like.
std::span<const FileCheck> FileChecks() {
  return kFileChecks;
}

}  // namespace data_check
