#pragma once
// mythoi.txt: sections of a header line "name;world;" and the weapons below it, and the
// weapons the sections that bind a character's classes allow.

#include <string>
#include <string_view>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/mythos.h"

namespace proficiencies {

// The sections of the content in file order. Weapon lines outside a section and a header
// on the very last line are not read (and reported).
std::vector<Mythos> ParseMythoi(const std::string& content,
                                text::Diagnostics* diagnostics = nullptr);

// A section binds the first class whose name starts the section's name, when the section's
// world is empty or the world's code. Sets `hasMythos` of each class exactly when a section
// binds it, and returns the weapons of the binding sections, each once, in file order.
std::vector<std::string> MythosWeapons(const std::vector<Mythos>& sections,
                                       std::vector<classes::ClassEntry>& classes,
                                       std::string_view worldCode);

}  // namespace proficiencies
