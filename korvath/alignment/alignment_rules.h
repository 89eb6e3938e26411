#pragma once
// The alignments open to a character: those every one of its classes allows.

#include <string>
#include <vector>

#include "korvath/classes/class_entry.h"

namespace alignment {

// The first class's alignments, in its order, that every further class also lists
// (exact text); empty without classes.
std::vector<std::string> CommonAlignments(const std::vector<classes::ClassEntry>& classes);

}  // namespace alignment
