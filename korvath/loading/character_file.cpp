/*
 * Rebuilds a saved character from the text of its sheet. ReadCharacterFile loads the lines up to
 * the sheet's end into one SheetLines cursor and hands it to the Read functions, which take their
 * lines in turn. The cursor only moves forward, so the calls must keep the order of the sheet's
 * sections. A few labels are searched for, and the lines after them are taken by position. Four of
 * the labels are required and end the reading when missing; skills and spells may be absent, and
 * an unreadable number is reported while reading goes on.
 */
#include "korvath/loading/character_file.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "common/text/line_reader.h"
#include "common/text/number.h"
#include "common/text/trim.h"
#include "korvath/loading/label_fields.h"
#include "korvath/loading/proficiency_rows.h"
#include "korvath/loading/sheet_experience.h"
#include "korvath/loading/spell_lines.h"
#include "korvath/sheet/box_codes.h"
#include "korvath/sheet/sheet_end.h"

namespace loading {
namespace {

constexpr std::size_t kNameLength = 50;
constexpr std::size_t kWorldNameLength = 20;
// With the Pick Pockets line this makes eight skills, stored at 0 to 7.
constexpr int kSkillLinesAfterFirst = 7;

// The sheet's lines before its last line, read one after the other.
class SheetLines {
 public:
  SheetLines(const std::string& content, const std::string& fileName,
             text::Diagnostics* diagnostics)
      : fileName_(fileName), diagnostics_(diagnostics) {
    // Lines are read whole up to the reader's longest line, so that a class list or a
    // proficiency row the sheet wrote wider than its frame is read in full.
    text::LineReader reader(content, text::kLongLine, fileName, diagnostics);
    while (std::optional<std::string> line = reader.Next()) {
      // The end line itself is not stored; content without one is read to its last line.
      if (sheet::IsSheetLastLine(*line)) break;
      lines_.push_back(std::move(*line));
    }
  }

  // The next line; none after the last.
  std::optional<std::string> Next() {
    if (next_ >= lines_.size()) return std::nullopt;
    // After this step next_ is both the index of the following line and the 1-based number of the
    // line handed out, which Report relies on.
    return lines_[next_++];
  }
  // The next line, or an empty one after the last.
  std::string NextOrEmpty() { return Next().value_or(std::string()); }
  // Reads on until a line holds one of the labels; none when the sheet ends first.
  std::optional<std::string> Find(std::initializer_list<std::string_view> labels) {
    // Lines passed on the way are used up, as is the one found, so a failed search leaves nothing
    // for later calls. The earliest line with one of the labels wins, whatever their order in the
    // list.
    while (std::optional<std::string> line = Next()) {
      for (std::string_view label : labels) {
        if (line->find(label) != std::string::npos) return line;
      }
    }
    return std::nullopt;
  }
  // Reports about the line last read.
  void Report(const std::string& message) const {
    text::Report(diagnostics_, fileName_, static_cast<int>(next_), message);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string fileName_;
  // Not owned; null when the caller gave none.
  text::Diagnostics* diagnostics_;
};

std::int16_t Clamped16(std::int32_t value) {
  // Clamped before the cast, which would wrap: 40000 becomes 32767 rather than -25536.
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// A number of the sheet; an unreadable one is 0, and said.
std::int32_t NumberOrZero(const std::string& text, const char* what, const SheetLines& lines) {
  // The report carries the number of the line last read, so callers convert a text before they
  // fetch the next line.
  const std::optional<std::int32_t> number = text::ReadNumber(text);
  if (!number) lines.Report(std::string("unreadable ") + what + " \"" + text + "\", 0 taken");
  return number.value_or(0);
}

void ReadHeader(const std::string& nameLine, SheetLines& lines, SavedCharacter& saved) {
  saved.name = text::Cut(text::Trim(WithoutFrameEnd(AfterColon(nameLine))), kNameLength);
  // Race and alignment are taken as the two lines right below the name, without a look at their
  // labels.
  const RaceLine race = ReadRaceLine(lines.NextOrEmpty());
  saved.placeholders.raceName = race.raceName;
  saved.hitPoints = Clamped16(NumberOrZero(race.hitPointsText, "hit points", lines));
  saved.alignment = ReadAlignment(lines.NextOrEmpty());
}

void ReadClasses(const std::string& classLine, SheetLines& lines, SavedCharacter& saved) {
  for (const ClassText& entry : ReadClassList(classLine)) {
    const std::int32_t level = NumberOrZero(entry.levelText, "level", lines);
    // A level of 300 is stored as 255; the bare cast would make it 44.
    saved.placeholders.classes.push_back(
        {entry.name, static_cast<std::uint8_t>(std::clamp<std::int32_t>(level, 0, 255))});
  }
}

void ReadWorld(SheetLines& lines, SavedCharacter& saved) {
  // This line is used up even if it holds no World, and the search for Strength starts below it.
  const std::string line = lines.NextOrEmpty();
  if (line.find("World") == std::string::npos) return;
  saved.worldName = text::Cut(text::Trim(WithoutFrameEnd(AfterColon(line))), kWorldNameLength);
}

void ReadAttribute(const std::string& line, std::size_t attribute, const SheetLines& lines,
                   SavedCharacter& saved) {
  const bool strength = attribute == attributes::kStrength;
  const ScoreText read = ReadScoreText(line, strength);
  attributes::AttributeValue& value = saved.attributes[attribute];
  value.score = Clamped16(NumberOrZero(read.score, "score", lines));
  if (!read.percentile) return;
  const std::int32_t percentile = NumberOrZero(*read.percentile, "percentile", lines);
  // The percentile 00 means 100, so 18/00 is stored as 100 and 18/45 as 45.
  value.exceptionalStrength = static_cast<std::int16_t>(percentile == 0 ? 100 : percentile);
}

void ReadAttributes(const std::string& strengthLine, SheetLines& lines, SavedCharacter& saved) {
  ReadAttribute(strengthLine, attributes::kStrength, lines, saved);
  // Strength, at index 0, came from the label search. A blank line here still counts as one
  // attribute, scoring 0, so those after it stay in step.
  for (std::size_t i = 1; i < saved.attributes.size(); ++i) {
    ReadAttribute(lines.NextOrEmpty(), i, lines, saved);
  }
}

// A column's entry with its slots; an unreadable slot count is 0, and said.
ProficiencyPlaceholder Placeholder(const ProficiencyColumn& column, const SheetLines& lines) {
  if (!column.slots) lines.Report("unreadable slots of \"" + column.text + "\", 0 taken");
  return {column.text, column.slots.value_or(0)};
}

void ReadProficiencies(SheetLines& lines, SavedCharacter& saved) {
  lines.Next();  // the blank line under the headings
  for (;;) {
    // Past the end NextOrEmpty gives empty lines, and an empty row ends the loop just as the blank
    // line under the table does.
    const ProficiencyRow row = ReadProficiencyRow(lines.NextOrEmpty());
    if (row.Blank()) return;
    // The columns may differ in length, so either side of a row can be absent or empty and is then
    // skipped without a report.
    if (row.weapon && !row.weapon->text.empty()) {
      saved.placeholders.weapons.push_back(Placeholder(*row.weapon, lines));
    }
    if (row.nonweapon && !row.nonweapon->text.empty()) {
      saved.placeholders.nonweapons.push_back(Placeholder(*row.nonweapon, lines));
    }
  }
}

void ReadThievingSkills(const std::string& firstLine, SheetLines& lines, SavedCharacter& saved) {
  saved.thievingSkills[0] = Clamped16(NumberOrZero(ReadSkillText(firstLine), "skill", lines));
  for (int k = 1; k <= kSkillLinesAfterFirst; ++k) {
    const std::string skill = ReadSkillText(lines.NextOrEmpty());
    saved.thievingSkills[k] = Clamped16(NumberOrZero(skill, "skill", lines));
  }
}

void ReadSpells(const std::string& headingLine, SheetLines& lines, SavedCharacter& saved) {
  // The long form has a blank line and a rule under its heading, both forms a blank line.
  if (headingLine.find(sheet::codes::kFrame) != std::string::npos) {
    lines.Next();
    lines.Next();
  }
  // The next line is now the first spell. One skip too few and the blank line, having no name,
  // would end the list before it began; one too many would lose a spell.
  lines.Next();
  while (std::optional<std::string> line = lines.Next()) {
    const SpellLine spell = ReadSpellLine(*line);
    if (spell.name.empty()) return;
    if (!spell.level) {
      lines.Report("spell \"" + spell.name + "\" without a level passed over");
      continue;
    }
    spells::SpellEntry entry;
    entry.name = spell.name;
    entry.level = *spell.level;
    saved.spells.push_back(std::move(entry));
  }
}

CharacterFileReading Missing(const char* label) {
  return {std::nullopt, label};
}

}  // namespace

CharacterFileReading ReadCharacterFile(const std::string& content, const std::string& fileName,
                                       text::Diagnostics* diagnostics) {
  SheetLines lines(content, fileName, diagnostics);
  SavedCharacter saved;
  const std::optional<std::string> nameLine = lines.Find({"Name"});
  if (!nameLine) return Missing("Name");
  ReadHeader(*nameLine, lines, saved);
  const std::optional<std::string> classLine = lines.Find({"Class(es)"});
  if (!classLine) return Missing("Class(es)");
  ReadClasses(*classLine, lines, saved);
  ReadWorld(lines, saved);
  const std::optional<std::string> strengthLine = lines.Find({"Strength"});
  if (!strengthLine) return Missing("Strength");
  ReadAttributes(*strengthLine, lines, saved);
  if (!lines.Find({"Weapon Proficiencies"})) return Missing("Weapon Proficiencies");
  ReadProficiencies(lines, saved);
  // Both labels are searched for at once: a search for Pick Pockets alone would run to the end on
  // a sheet without skills and use up the spells on its way.
  std::optional<std::string> found = lines.Find({"Pick Pockets", "Spells :"});
  if (found && found->find("Pick Pockets") != std::string::npos) {
    ReadThievingSkills(*found, lines, saved);
    lines.Next();  // the line after the skills is passed over
    found = lines.Find({"Spells :"});
  }
  if (found) ReadSpells(*found, lines, saved);
  // Experience is looked up in the content anew, independent of where the cursor stands.
  saved.experience = ReadSheetExperience(content);
  return {std::move(saved), std::string()};
}

}  // namespace loading
