#include "korvath/commands/check/spell_references.h"

#include <algorithm>
#include <string_view>

#include "common/spells/spell_filters.h"
#include "korvath/commands/check/world_references.h"

namespace data_check {
namespace {

// The schools text of a spell of every school (a cantrip): it names no school, so no
// switched-off school removes the spell.
constexpr std::string_view kAllSchools = "All Schools";

}  // namespace

void CheckSpellReferences(const DataSet& data, text::Diagnostics& findings) {
  for (std::size_t i = 0; i < data.spells.entries.size(); ++i) {
    const spells::SpellRecord& record = data.spells.entries[i];
    const RecordPlace place{"spells.txt", data.spells.lines[i],
                            "spell \"" + record.spell.name + "\""};
    const auto report = [&](const std::string& message) {
      findings.Report(place.file, place.line, place.record + ": " + message);
    };
    CheckWorldList(place, record.worlds, true, data.worlds, findings);
    if (!spells::SourceAdmits(data.sources, record.sourceCode)) {
      report("source code \"" + record.sourceCode + "\" names no book of sources.txt");
    }
    const bool schoolNamed =
        std::any_of(data.schools.begin(), data.schools.end(), [&](const spells::SchoolEntry& s) {
          return !s.name.empty() && record.spell.schools.find(s.name) != std::string::npos;
        });
    if (!schoolNamed && record.spell.schools != kAllSchools) {
      report("schools \"" + record.spell.schools + "\" name no school of schools.txt");
    }
  }
}

}  // namespace data_check
