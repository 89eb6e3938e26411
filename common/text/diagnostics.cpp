/*
 * Turns collected findings into text, one newline-ended line each; an empty sink gives an empty
 * string.
 */
#include "common/text/diagnostics.h"

namespace text {

std::string FindingLine(const Diagnostic& finding) {
  const std::string place =
      finding.line > 0 ? finding.file + ":" + std::to_string(finding.line) : finding.file;
  return place + ": " + finding.message;
}

std::string FindingLines(const Diagnostics& diagnostics) {
  std::string lines;
  for (const Diagnostic& finding : diagnostics.entries()) lines += FindingLine(finding) + "\n";
  return lines;
}

}  // namespace text
