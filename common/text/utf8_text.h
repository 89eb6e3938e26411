#pragma once
// Text files saved in UTF-8 by today's editors, read as the CP437 bytes every reader expects;
// and CP437 text written out as UTF-8.

#include <string>
#include <string_view>

#include "common/text/diagnostics.h"

namespace text {

// True when the bytes begin with the UTF-8 byte-order mark, or hold non-ASCII characters
// that all form valid UTF-8 sequences (a CP437 file almost never does).
bool IsUtf8Text(std::string_view bytes);

// The file's content as CP437: a UTF-8 file is decoded (its byte-order mark dropped, each
// character the code page lacks read as "?" and reported with its line); any other file is
// returned unchanged. Line ends and control codes stay as they are.
std::string Cp437FromFile(std::string_view bytes, const std::string& fileName = {},
                          Diagnostics* diagnostics = nullptr);

// UTF-8 text as CP437, every byte of it: a byte that is not UTF-8, or a character the code
// page lacks, is read as "?" and reported with its line.
std::string Cp437FromUtf8(std::string_view bytes, const std::string& fileName = {},
                          Diagnostics* diagnostics = nullptr);

// CP437 text as UTF-8; line ends and the other control codes (0-31, 127) stay as they are.
std::string Cp437TextToUtf8(std::string_view bytes);

}  // namespace text
