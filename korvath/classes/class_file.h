#pragma once
// classes.txt: the classes of the file in file order, each with the world list that
// filters it.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/classes/class_entry.h"

namespace classes {

struct ClassFileEntry {
  ClassEntry entry;
  std::string worlds;  // the header's world list; not kept once the classes are filtered
  int line = 0;        // the header's line, for the data check's findings
};

// The complete classes of the content. A class the file ends inside is dropped (and
// reported), and the reading ends there.
std::vector<ClassFileEntry> ParseClasses(const std::string& content,
                                         text::Diagnostics* diagnostics = nullptr);

}  // namespace classes
