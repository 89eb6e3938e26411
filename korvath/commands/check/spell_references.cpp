/*
 * Walks the spells and reports each world list, source code or schools text that leads to no entry
 * in the other data files. World lists go to CheckWorldList, which races and classes share, while
 * the other two texts pass through caches that last for one call. Findings come out in spell
 * order, and a cached failure is still reported for every spell that has it.
 */
#include "korvath/commands/check/spell_references.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "common/spells/spell_filters.h"
#include "korvath/commands/check/world_references.h"

namespace data_check {
namespace {

// The schools text of a spell of every school (a cantrip): it names no school, so no
// switched-off school removes the spell.
constexpr std::string_view kAllSchools = "All Schools";

}  // namespace

void CheckSpellReferences(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings) {
  // Spells share few source codes and school texts: each is looked up once.
  std::map<std::string, bool> sourceNamed, schoolNamed;
  const auto named = [&](std::map<std::string, bool>& known, const std::string& text,
                         const auto& lookUp) {
    index.Count(1);
    // try_emplace leaves an existing entry alone, so the look-up runs only at the first sight of a
    // text and replaces the false put in here.
    const auto [found, added] = known.try_emplace(text);
    if (added) found->second = lookUp(text);
    return found->second;
  };
  const auto sourceOf = [&](const std::string& code) {
    index.Count(data.sources.size());
    return spells::SourceAdmits(data.sources, code);
  };
  const auto schoolOf = [&](const std::string& schools) {
    index.Count(data.schools.size());
    return std::any_of(data.schools.begin(), data.schools.end(), [&](const spells::SchoolEntry& s) {
      // One known name anywhere in the text is enough. An empty name is skipped because find would
      // match it in every text.
      return !s.name.empty() && schools.find(s.name) != std::string::npos;
    });
  };
  for (std::size_t i = 0; i < data.spells.entries.size(); ++i) {
    const spells::SpellRecord& record = data.spells.entries[i];
    const RecordPlace place{"spells.txt", data.spells.lines[i],
                            "spell \"" + record.spell.name + "\""};
    const auto report = [&](const std::string& message) {
      findings.Report(place.file, place.line, place.record + ": " + message);
    };
    CheckWorldList(place, record.worlds, true, index, findings);
    if (!named(sourceNamed, record.sourceCode, sourceOf)) {
      report("source code \"" + record.sourceCode + "\" names no book of sources.txt");
    }
    if (!named(schoolNamed, record.spell.schools, schoolOf) &&
        record.spell.schools != kAllSchools) {
      report("schools \"" + record.spell.schools + "\" name no school of schools.txt");
    }
  }
}

}  // namespace data_check
