/*
 * Reads spells.txt as records of two lines and builds the catalogue from those that pass the
 * filters. ParseSpellRecords pairs the lines and gives them to ParseFirstLine and ParseSecondLine,
 * which fill one SpellRecord in turn. ParseSpells then tests each record with SpellAdmitted and
 * moves the spell into the catalogue, which also updates the counters of its level. Unusable
 * fields are reported and replaced by defaults; only a bad level drops the whole record.
 */
#include "common/spells/spell_file.h"

#include <optional>

#include "common/spells/catalogue_fields.h"
#include "common/spells/spell_filters.h"
#include "common/text/line_fields.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace spells {
namespace {

// Line 1: name, schools, level and worlds. None when the level is not a digit 1 to 9.
std::optional<SpellRecord> ParseFirstLine(std::string_view line, const text::LineReader& reader) {
  const text::LineNotes notes(reader);
  SpellRecord record;
  text::FieldCursor fields(line);
  record.spell.name = text::CutFieldView(fields.Closed(';').value_or(""), 40, "name", notes);
  fields.SkipBlanks();
  const auto schools = fields.Closed(';');
  if (!schools) reader.Report("schools not closed by \";\": empty schools");
  record.spell.schools =
      text::TrimRightView(text::CutFieldView(schools.value_or(""), 40, "schools", notes));
  fields.SkipBlanks();
  // An unclosed level becomes empty text, which the next test catches before it looks at level[0].
  const std::string_view level = fields.Closed(';').value_or("");
  if (level.empty() || level[0] < '1' || level[0] > '9') {
    reader.Report("level \"" + std::string(level) + "\" is not a digit 1 to 9: spell skipped");
    return std::nullopt;
  }
  // Only the first character counts: "12" gives level 1 and "9th" gives level 9. The check above
  // keeps the result within 1 to 9, which AdmitSpell needs because it indexes the counters with
  // level - 1.
  record.spell.level = static_cast<std::uint8_t>(level[0] - '0');
  fields.SkipBlanks();
  const auto worlds = fields.Closed(';');
  if (!worlds) reader.Report("worlds not closed by \";\": empty, every world");
  record.worlds = text::CutFieldView(worlds.value_or(""), 5, "worlds", notes);
  return record;
}

// Line 2: source code, source text, page and weight.
void ParseSecondLine(std::string_view raw, const text::LineReader& reader, SpellRecord& record) {
  const text::LineNotes notes(reader);
  // Only leading blanks are removed here, not a comment as at a record's start, so a "#" on this
  // line is ordinary text.
  text::FieldCursor fields(text::TrimLeftView(raw));
  const auto code = fields.Closed(';');
  if (!code) reader.Report("source code not closed by \";\": empty, no source admits the spell");
  record.sourceCode = text::CutFieldView(code.value_or(""), 5, "source code", notes);
  const auto sourceText = fields.Closed(';');
  if (!sourceText) reader.Report("source text not closed by \";\": empty");
  record.spell.sourceText =
      text::TrimView(text::CutFieldView(sourceText.value_or(""), 20, "source text", notes));
  const auto page = fields.Closed(';');
  const std::string pageText =
      WithoutBlanks(text::CutFieldView(page.value_or(""), 5, "page", notes));
  record.spell.page = InWord(text::NumberOr(pageText, 0, "page", notes), "page", reader);
  const auto weight = fields.Closed(';');
  if (!weight) {
    reader.Report("weight not closed by \";\": 1 taken");
    // The weight of 1 comes from SpellEntry's own default, so it must not be changed without this
    // message.
    return;
  }
  const std::string weightText = WithoutBlanks(text::CutFieldView(*weight, 5, "weight", notes));
  // A number too large for the byte is reported and keeps its low eight bits: 300 becomes 300 -
  // 256 = 44.
  record.spell.weight = InByte(text::NumberOr(weightText, 1, "weight", notes), "weight", reader);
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
    // The second line is taken before the first one's result is looked at. A record with a bad
    // level thus still uses up both lines, and the next record starts at the right place.
    const auto second = reader.NextView();
    if (!second) reader.Report("the file ends before the spell's second line");
    if (!record) continue;
    // At the end of the file the missing line is read as empty. The record is kept with an empty
    // source code, which no source admits.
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
  // The temporary vector lives until the loop ends, so its spells can be moved out. The filters
  // read record.spell and therefore have to run before the move.
  for (SpellRecord& record : ParseSpellRecords(content, diagnostics)) {
    if (SpellAdmitted(record, schools, sources, worldCode))
      AdmitSpell(catalogue, std::move(record.spell));
  }
  return catalogue;
}

}  // namespace spells
