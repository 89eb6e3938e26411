/*
 * Copies a class file through one RecordCopier and adds a single line to each class, after the
 * five lines that follow its second table ending in a full stop.
 */
#include "tools/classconv2/second_generation.h"

#include "tools/common/record_copier.h"

namespace tools {
namespace {

constexpr const char* kNoOppositionSchools = ".";

// False when the input ends inside the class.
bool ConvertClass(RecordCopier& copier, const std::string& header) {
  copier.Write(header);
  if (!copier.CopyThroughLineStarting('.') || !copier.CopyThrough('.') || !copier.CopyLines(1) ||
      !copier.CopyThrough(';') || !copier.CopyThrough('.') || !copier.CopyLines(5)) {
    return false;
  }
  // Must stand between these two runs of copies, since Write appends at the current end of the
  // output.
  copier.Write(kNoOppositionSchools);
  return copier.CopyThrough('.') && copier.CopyThrough('.') && copier.CopyThrough('.');
}

}  // namespace

Conversion ConvertSecondGeneration(const std::string& input) {
  RecordCopier copier(input);
  while (auto header = copier.NextHeader()) {
    if (!ConvertClass(copier, *header)) break;
  }
  return {copier.TakeOutput(), "", {}};
}

}  // namespace tools
