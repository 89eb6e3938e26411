/*
 * Turns the descriptions of the race and of each class into headed blocks of paragraphs. Emptiness
 * is passed upwards: no paragraphs means no record, and no records means no section.
 */
#include "korvath/html_sheet/notes_section.h"

#include "common/text/trim.h"
#include "korvath/html_sheet/html_text.h"

namespace html_sheet {
namespace {

// One record's notes under its name; empty without a description.
std::string RecordNotes(const std::string& name, const std::vector<std::string>& description) {
  std::string paragraphs;
  for (const std::string& paragraph : Paragraphs(description)) {
    paragraphs += Value("p", "note", paragraph);
  }
  // Tested after joining, so a description of nothing but blank lines also loses its heading.
  if (paragraphs.empty()) return std::string();
  return Element("div", "notes-of", Value("h3", "notes-name", name) + paragraphs);
}

}  // namespace

std::vector<std::string> Paragraphs(const std::vector<std::string>& lines) {
  std::vector<std::string> paragraphs;
  bool open = false;  // whether the next line runs on the last paragraph
  for (const std::string& line : lines) {
    // Trimmed before the test, so a line of blanks ends a paragraph and indents vanish from the
    // joined text.
    const std::string text = text::Trim(line);
    if (text.empty()) {
      open = false;
    } else if (open) {
      // back() is valid here, because `open` becomes true only after a paragraph was added.
      paragraphs.back() += " " + text;
    } else {
      paragraphs.push_back(text);
      open = true;
    }
  }
  return paragraphs;
}

std::string NotesSection(const character::Character& character) {
  std::string records;
  if (character.race) records += RecordNotes(character.race->name, character.race->description);
  for (const classes::ClassEntry& entry : character.classes) {
    records += RecordNotes(entry.name, entry.description);
  }
  if (records.empty()) return std::string();
  return Element("section", "notes", Element("h2", "", "Notes") + Element("div", "", records));
}

}  // namespace html_sheet
