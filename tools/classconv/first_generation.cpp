/*
 * Walks the input class by class and rebuilds each one in the output, copying its lines in order
 * and putting the new ones between them. A single RecordCopier holds both the read position and
 * the output, so the sequence of copy calls is the layout of a class and cannot be reordered. Each
 * step reports a ClassEnd, which tells the loop to go on, to stop with what it has, or to give up
 * the output.
 */
#include "tools/classconv/first_generation.h"

#include <array>

#include "tools/common/record_copier.h"

namespace tools {
namespace {

constexpr std::array<const char*, 3> kAllAlignments = {
    "Lawful Good;Lawful Neutral;Lawful Evil;",
    "Neutral Good;True Neutral;Neutral Evil;",
    "Chaotic Good;Chaotic Neutral;Chaotic Evil.",
};
constexpr const char* kNoBackstab = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;";
constexpr const char* kEmptyTable = ".";

enum class ClassEnd { kComplete, kInputEnded, kWrongFormat };

bool StartsWithDigit(const std::string& line) {
  return !line.empty() && line.front() >= '0' && line.front() <= '9';
}

// Header, description, the new alignment lines and the checked attribute line.
ClassEnd ConvertClassStart(RecordCopier& copier, const std::string& header) {
  copier.Write(header);
  if (!copier.CopyThroughLineStarting('.')) return ClassEnd::kInputEnded;
  for (const char* line : kAllAlignments) copier.Write(line);
  // Next hands the line over unwritten, so it can be checked first; an empty line fails the check
  // too.
  auto attributes = copier.Next();
  if (!attributes) return ClassEnd::kInputEnded;
  if (!StartsWithDigit(*attributes)) return ClassEnd::kWrongFormat;
  copier.Write(*attributes);
  return ClassEnd::kComplete;
}

// Experience to the priest spells, with the backstab line and the empty psionic table.
ClassEnd ConvertClassTables(RecordCopier& copier) {
  // The chain stops at the first copy that meets the end of the input, and the lines copied until
  // then stay written.
  if (!copier.CopyThrough(';') || !copier.CopyThrough('.') || !copier.CopyLines(1)) {
    return ClassEnd::kInputEnded;
  }
  copier.Write(kNoBackstab);
  if (!copier.CopyLines(3) || !copier.CopyThrough('.') || !copier.CopyThrough('.')) {
    return ClassEnd::kInputEnded;
  }
  copier.Write(kEmptyTable);
  return ClassEnd::kComplete;
}

ClassEnd ConvertClass(RecordCopier& copier, const std::string& header) {
  const ClassEnd start = ConvertClassStart(copier, header);
  return start == ClassEnd::kComplete ? ConvertClassTables(copier) : start;
}

}  // namespace

Conversion ConvertFirstGeneration(const std::string& input) {
  RecordCopier copier(input);
  while (auto header = copier.NextHeader()) {
    const ClassEnd end = ConvertClass(copier, *header);
    // Classes converted before this one are dropped as well.
    if (end == ClassEnd::kWrongFormat) return {"", kWrongFormat, {}};
    if (end == ClassEnd::kInputEnded) break;
  }
  return {copier.TakeOutput(), "", {}};
}

}  // namespace tools
