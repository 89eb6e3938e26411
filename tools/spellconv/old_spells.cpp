#include "tools/spellconv/old_spells.h"

#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace tools {
namespace {

constexpr std::string_view kNameBlanks = "          ";
// An empty source text of twenty blanks and an empty page of five, each with its ";".
constexpr std::string_view kNoSourceTextOrPage = "                    ;     ;";
// 20 + 1 + 5 + 1 = 27; a blank lost in an edit stops the build.
static_assert(kNameBlanks.size() == 10 && kNoSourceTextOrPage.size() == 27);

// The position just after the n-th ";" from `from`, or none.
std::size_t AfterSeparators(std::string_view line, std::size_t from, int count) {
  std::size_t at = from;
  for (int i = 0; i < count; ++i) {
    const std::size_t found = line.find(';', at);
    if (found == std::string_view::npos) return std::string_view::npos;
    at = found + 1;
  }
  return at;
}

std::string WithNameBlanks(std::string_view line) {
  std::string widened(line);
  const std::size_t semicolon = widened.find(';');
  if (semicolon != std::string::npos) widened.insert(semicolon, kNameBlanks);
  return widened;
}

// A line that is all comment, even indented, stays one; any other line with a ";" is a spell,
// whatever "#" it holds further right: the old format gives that no meaning.
bool IsSpellLine(std::string_view line) {
  return !text::TrimLeftView(line).starts_with('#') && line.find(';') != std::string_view::npos;
}

// spells.txt takes a "#" on a record's first line as the start of a comment.
bool CommentCutsFirstLine(const std::string& first) {
  const std::size_t hash = first.find('#');
  return hash != std::string::npos && hash < first.rfind(';');
}

}  // namespace

SpellLines SplitOldSpellLine(std::string_view line) {
  const std::string widened = WithNameBlanks(line);
  const std::string_view whole = widened;
  const std::size_t afterWorld = AfterSeparators(whole, 0, 4);
  if (afterWorld == std::string_view::npos) {
    return {widened, std::string(kNoSourceTextOrPage)};
  }
  const std::size_t afterSource = AfterSeparators(whole, afterWorld, 1);
  // Without a fifth ";" afterSource is npos and the count is far too large; substr stops at the
  // end of the line, so "Web;Invocation;2;AA;COD" gives "COD".
  const std::string_view source = whole.substr(afterWorld, afterSource - afterWorld);
  const std::string_view rest =
      afterSource == std::string_view::npos ? std::string_view() : whole.substr(afterSource);
  return {std::string(whole.substr(0, afterWorld)),
          std::string(source) + std::string(kNoSourceTextOrPage) + std::string(rest)};
}

Conversion ConvertOldSpells(const std::string& input) {
  text::LineReader reader(input, text::kLongLine);
  Conversion conversion;
  while (auto line = reader.Next()) {
    if (line->empty()) continue;
    if (line->front() == '#' || !IsSpellLine(*line)) {
      AppendLine(conversion.output, *line);
      continue;
    }
    const SpellLines spell = SplitOldSpellLine(*line);
    if (CommentCutsFirstLine(spell.first)) {
      conversion.notes.push_back(
          {"", reader.lineNumber(),
           "the \"#\" of \"" + spell.first.substr(0, spell.first.find(';')) +
               "\" starts a comment in spells.txt: the spell will not be read"});
    }
    AppendLine(conversion.output, spell.first);
    AppendLine(conversion.output, spell.second);
  }
  return conversion;
}

}  // namespace tools
