/*
 * Turns the text of mythoi.txt into sections, then works out which of them apply to a character.
 * While parsing, the last section is the open one: a header line adds a section, and the weapon
 * lines after it go there. MythosWeapons takes the finished sections and leaves its result in two
 * places, the returned list and the flags of the classes passed in.
 */
#include "korvath/proficiencies/mythos_file.h"

#include <algorithm>

#include "common/text/line_fields.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace proficiencies {
namespace {

Mythos ParseHeader(std::string_view line, const text::LineNotes& note) {
  text::FieldCursor cursor(line);
  Mythos section;
  section.name = text::CutField(cursor.Before(';'), 20, "mythos name", note);
  // Asked after the name is taken and before the code is read, so it concerns the second ";".
  if (!cursor.Holds(';')) note("world code not closed by \";\": every world");
  section.worldCode = text::TrimView(text::CutFieldView(cursor.Before(';'), 3, "world code", note));
  return section;
}

}  // namespace

std::vector<Mythos> ParseMythoi(const std::string& content, text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, "mythoi.txt",
                          diagnostics);
  std::vector<Mythos> sections;
  while (auto raw = reader.NextView()) {
    // The comment goes first and the blanks after it, so a line holding only an indented comment
    // becomes empty and is passed over.
    const std::string_view line = text::TrimView(text::StripCommentView(*raw));
    if (line.empty()) continue;
    const text::LineNotes note(reader);
    if (line.find(';') != std::string_view::npos) {
      if (reader.AtEnd()) {
        note("header on the last line: not read");
        break;
      }
      sections.push_back(ParseHeader(line, note));
    } else if (sections.empty()) {
      note("weapon before the first header: skipped");
    } else {
      // The branch above has ruled out an empty list, which back() requires.
      sections.back().weapons.push_back(text::CutField(line, 25, "weapon", note));
    }
  }
  return sections;
}

std::vector<std::string> MythosWeapons(const std::vector<Mythos>& sections,
                                       std::vector<classes::ClassEntry>& classes,
                                       std::string_view worldCode) {
  // Clears flags left from an earlier call, since the loop below only ever sets them.
  for (classes::ClassEntry& entry : classes) entry.hasMythos = false;
  std::vector<std::string> weapons;
  for (const Mythos& section : sections) {
    if (!section.worldCode.empty() && section.worldCode != worldCode) continue;
    // The class name must begin the section name, not the reverse: a section "Priest of Storms"
    // binds a class "Priest".
    const auto bound = std::find_if(classes.begin(), classes.end(), [&](const auto& entry) {
      return section.name.starts_with(entry.name);
    });
    if (bound == classes.end()) continue;
    bound->hasMythos = true;
    for (const std::string& weapon : section.weapons) {
      if (std::find(weapons.begin(), weapons.end(), weapon) == weapons.end()) {
        weapons.push_back(weapon);
      }
    }
  }
  return weapons;
}

}  // namespace proficiencies
