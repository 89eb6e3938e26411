#pragma once
// A converter works on code page 437 text; an input saved in UTF-8 is decoded for it and its
// output written back in UTF-8, so the output keeps the input's encoding.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"

namespace tools {

struct DecodedInput {
  std::string text;  // the input as code page 437
  bool utf8 = false;
  bool byteOrderMark = false;
  // Each line of a UTF-8 input as decoded and, where code page 437 lacks some of its
  // characters, as the file holds it (line end cut) with the findings of the decoding.
  struct Line {
    std::string decoded;
    std::string original;  // empty for a line decoded without loss
    std::vector<text::Diagnostic> lost;
  };
  std::vector<Line> lines;
};

DecodedInput DecodeInput(const std::string& bytes);

// The converter's output (CRLF lines) in the input's encoding. Output lines are matched
// with the input's lines in order: one that is an input line unchanged (a copied comment, a
// copied record line) gets that line's bytes back; each character that no output line keeps
// is added to `lost`, with the input's line.
std::string EncodeOutput(const std::string& output, const DecodedInput& input,
                         std::vector<text::Diagnostic>& lost);

}  // namespace tools
