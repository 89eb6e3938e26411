#include "common/spells/spell_file.h"

#include <optional>

#include "common/spells/catalogue_fields.h"
#include "common/spells/spell_filters.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace spells {
namespace {

// Line 1: name, schools, level and worlds. None when the level is not a digit 1 to 9.
std::optional<SpellRecord> ParseFirstLine(std::string_view line, const text::LineReader& reader) {
  SpellRecord record;
  CatalogueFields fields(line);
  record.spell.name = CutReported(fields.Next().value_or(""), 40, "name", reader);
  fields.SkipBlanks();
  const auto schools = fields.Next();
  if (!schools) reader.Report("schools not closed by \";\": empty schools");
  record.spell.schools =
      text::TrimRightView(CutReported(schools.value_or(""), 40, "schools", reader));
  fields.SkipBlanks();
  const std::string_view level = fields.Next().value_or("");
  if (level.empty() || level[0] < '1' || level[0] > '9') {
    reader.Report("level \"" + std::string(level) + "\" is not a digit 1 to 9: spell skipped");
    return std::nullopt;
  }
  record.spell.level = static_cast<std::uint8_t>(level[0] - '0');
  fields.SkipBlanks();
  const auto worlds = fields.Next();
  if (!worlds) reader.Report("worlds not closed by \";\": empty, every world");
  record.worlds = CutReported(worlds.value_or(""), 5, "worlds", reader);
  return record;
}

// Line 2: source code, source text, page and weight.
void ParseSecondLine(std::string_view raw, const text::LineReader& reader, SpellRecord& record) {
  CatalogueFields fields(text::TrimLeftView(raw));
  const auto code = fields.Next();
  if (!code) reader.Report("source code not closed by \";\": empty, no source admits the spell");
  record.sourceCode = CutReported(code.value_or(""), 5, "source code", reader);
  const auto sourceText = fields.Next();
  if (!sourceText) reader.Report("source text not closed by \";\": empty");
  record.spell.sourceText =
      text::TrimView(CutReported(sourceText.value_or(""), 20, "source text", reader));
  const auto page = fields.Next();
  const std::string pageText = WithoutBlanks(CutReported(page.value_or(""), 5, "page", reader));
  record.spell.page = InWord(NumberReported(pageText, 0, "page", reader), "page", reader);
  const auto weight = fields.Next();
  if (!weight) {
    reader.Report("weight not closed by \";\": 1 taken");
    return;
  }
  const std::string weightText = WithoutBlanks(CutReported(*weight, 5, "weight", reader));
  record.spell.weight = InByte(NumberReported(weightText, 1, "weight", reader), "weight", reader);
}

}  // namespace

std::vector<SpellRecord> ParseSpellRecords(const std::string& content,
                                           text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kLongLine, "spells.txt", diagnostics);
  std::vector<SpellRecord> records;
  records.reserve(text::LinesIn(content) / 2);  // two lines a spell
  while (const auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (line.empty()) continue;
    if (line.find(';') == std::string_view::npos) {
      reader.Report("no \";\": not a spell, skipped");
      continue;
    }
    std::optional<SpellRecord> record = ParseFirstLine(line, reader);
    const auto second = reader.NextView();
    if (!second) reader.Report("the file ends before the spell's second line");
    if (!record) continue;
    ParseSecondLine(second.value_or(""), reader, *record);
    records.push_back(std::move(*record));
  }
  return records;
}

bool SpellAdmitted(const SpellRecord& record, const std::vector<SchoolEntry>& schools,
                   const std::vector<SourceEntry>& sources, std::string_view worldCode) {
  return WorldAdmits(record.worlds, worldCode) && SourceAdmits(sources, record.sourceCode) &&
         SchoolsAdmit(schools, record.spell.schools, record.spell.level);
}

SpellCatalogue ParseSpells(const std::string& content, const std::vector<SchoolEntry>& schools,
                           const std::vector<SourceEntry>& sources, std::string_view worldCode,
                           text::Diagnostics* diagnostics) {
  SpellCatalogue catalogue;
  for (SpellRecord& record : ParseSpellRecords(content, diagnostics)) {
    if (SpellAdmitted(record, schools, sources, worldCode))
      AdmitSpell(catalogue, std::move(record.spell));
  }
  return catalogue;
}

}  // namespace spells
