#pragma once
// The notes of the HTML sheet: the race's description and each class's, each under its name.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace html_sheet {

// The description lines of one record joined into paragraphs: the lines of a paragraph run
// on with a blank between them, and an empty line ends a paragraph.
std::vector<std::string> Paragraphs(const std::vector<std::string>& lines);

// The race's notes, then each class's, each record under its name; empty when no record has
// a description.
std::string NotesSection(const character::Character& character);

}  // namespace html_sheet
