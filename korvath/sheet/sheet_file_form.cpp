#include "korvath/sheet/sheet_file_form.h"

#include <string>

#include "common/text/utf8_text.h"
#include "korvath/sheet/box_codes.h"
#include "korvath/sheet/sheet_end.h"

namespace sheet {
namespace {

constexpr char kEndOfFile = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<SheetFileForm> SheetFileFormOf(std::string_view bytes) {
  SheetFileForm form;
  form.text.utf8 = text::IsUtf8Text(bytes);
  form.byteOrderMark = bytes.starts_with(kByteOrderMark);
  const std::size_t firstEnd = bytes.find('\n');
  form.text.crlf =
      firstEnd == std::string_view::npos || (firstEnd > 0 && bytes[firstEnd - 1] == '\r');
  bool firstLine = true;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t newline = bytes.find('\n', start);
    const std::size_t next = newline == std::string_view::npos ? bytes.size() : newline + 1;
    std::string_view raw = bytes.substr(start, next - start);
    const std::size_t stop = raw.find(kEndOfFile);
    if (stop != std::string_view::npos) raw = raw.substr(0, stop);
    while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r')) raw.remove_suffix(1);
    const std::string line = form.text.utf8 ? text::Cp437FromFile(raw) : std::string(raw);
    if (firstLine) form.longSheet = !line.empty() && line.front() == codes::kTopLeft;
    firstLine = false;
    if (IsSheetLastLine(line)) {
      form.playerLinesStart = stop == std::string_view::npos ? next : start + stop;
      return form;
    }
    if (stop != std::string_view::npos) return std::nullopt;
    start = next;
  }
  return std::nullopt;
}

}  // namespace sheet
