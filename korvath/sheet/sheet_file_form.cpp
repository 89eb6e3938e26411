#include "korvath/sheet/sheet_file_form.h"

#include "common/text/framed_text.h"
#include "korvath/sheet/box_codes.h"

namespace sheet {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<SheetFileForm> SheetFileFormOf(std::string_view bytes) {
  const text::FramedText framed = text::ReadFramedText(bytes);
  if (!framed.closed) return std::nullopt;
  SheetFileForm form;
  form.text.utf8 = framed.utf8;
  form.byteOrderMark = bytes.starts_with(kByteOrderMark);
  const std::size_t firstEnd = bytes.find('\n');
  form.text.crlf =
      firstEnd == std::string_view::npos || (firstEnd > 0 && bytes[firstEnd - 1] == '\r');
  // A short sheet's first line is its name line; only the long form opens with the top rule
  // (the frame's lines are read without the last line, so a one-line frame has none).
  form.longSheet = !framed.lines.empty() && !framed.lines.front().empty() &&
                   framed.lines.front().front() == codes::kTopLeft;
  form.playerLinesStart = bytes.size() - framed.below.size();
  return form;
}

}  // namespace sheet
