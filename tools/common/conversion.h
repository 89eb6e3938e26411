#pragma once
// What a converter makes of its input file: the output file's content, or a refusal.

#include <string>
#include <string_view>
#include <vector>

#include "common/text/diagnostics.h"

namespace tools {

struct Conversion {
  std::string output;                   // the lines, each ended by CRLF
  std::string refusal;                  // shown instead of writing any output; empty when converted
  std::vector<text::Diagnostic> notes;  // told on standard error with the input's line
};

// A converter: the whole input file's bytes in, the conversion out.
using Converter = Conversion (*)(const std::string& input);

// Appends one line and its CRLF end.
void AppendLine(std::string& output, std::string_view line);

}  // namespace tools
