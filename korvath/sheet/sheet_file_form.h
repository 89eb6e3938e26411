#pragma once
// How a saved character file is laid out: the sheet's form, its text form, and where the
// lines the player wrote below the sheet begin.

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/text/text_file_form.h"

namespace sheet {

struct SheetFileForm {
  bool longSheet = true;  // framed (its first line the top rule), else the short form
  text::TextFileForm text;
  bool byteOrderMark = false;        // a UTF-8 file that begins with one
  std::size_t playerLinesStart = 0;  // the first byte after the sheet's last line
};

// The layout of the file's bytes (CP437 or UTF-8 as the frame tells, CR LF or LF as its
// first line ends); none when no sheet's last line comes before the end of the file.
std::optional<SheetFileForm> SheetFileFormOf(std::string_view bytes);

}  // namespace sheet
