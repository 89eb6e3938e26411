#pragma once
// A character sheet or a spellbook as the programs write it: a frame of lines that ends with
// its last line, and below it whatever the player added. The frame alone tells the file's
// form (CP437 or UTF-8); the player's bytes are never decoded, so no byte below the frame
// changes how the frame is read, and they are carried over exactly as they stand.

#include <string>
#include <string_view>
#include <vector>

#include "common/text/diagnostics.h"

namespace text {

// Whether a CP437 line is a frame's last line: code 200 followed by nothing but the bottom
// rule's codes (205, 207, 188) and trailing blanks: the long sheet's and the book's bottom
// rule and the short sheet's single code 200. No other line the programs write looks like
// that, while code 200 itself may stand inside a name, a note or a spell name.
bool IsFrameLastLine(std::string_view line);

struct FramedText {
  std::vector<std::string> lines;  // the frame's lines before its last line, in CP437
  bool utf8 = false;               // the frame was written in UTF-8
  bool closed = false;             // the last line was found
  std::string below;               // every byte after the last line's end, as it stands
};

// Splits a file's bytes. The first line that is a last line, in CP437 or in UTF-8, ends the
// frame and tells its form; a file without one is all frame, its form told by its bytes
// (IsUtf8Text). A UTF-8 frame is read as CP437 (a byte-order mark dropped; a byte that is
// not UTF-8 or a character the code page lacks read as "?" and reported). Lines end at LF
// (a CR before it dropped); a byte 26 in the frame is a character like any other.
FramedText ReadFramedText(std::string_view bytes, const std::string& fileName = {},
                          Diagnostics* diagnostics = nullptr);

}  // namespace text
