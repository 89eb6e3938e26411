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
  // The input's lines whose characters code page 437 lacks, as the file holds them (line
  // ends cut) and as decoded, each with the findings of the decoding.
  struct LossyLine {
    std::string original;
    std::string decoded;
    std::vector<text::Diagnostic> findings;
  };
  std::vector<LossyLine> lossy;
};

DecodedInput DecodeInput(const std::string& bytes);

// The converter's output (CRLF lines) in the input's encoding. An output line that is a
// lossy input line unchanged (a copied comment, a copied record line) gets the input's bytes
// back; each character that is still lost is added to `lost`, with the input's line.
std::string EncodeOutput(const std::string& output, const DecodedInput& input,
                         std::vector<text::Diagnostic>& lost);

}  // namespace tools
