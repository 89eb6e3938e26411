/*
 * Finds the first line that closes the frame, and cuts the bytes there before anything is decoded
 * for the result. FindFrameEnd walks the raw lines and LastLineForm tells the form of the closing
 * one; ReadFramedText then converts and splits only the part up to that point, and copies the
 * rest.
 */
#include "common/text/framed_text.h"

#include <optional>

#include "common/text/box_codes.h"
#include "common/text/utf8_text.h"

namespace text {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf8LastLineStart = "\xE2\x95\x9A";  // code 200 in UTF-8

// Where the frame's last line ends (past its LF) and its form.
struct FrameEnd {
  std::size_t end;
  bool utf8;
};

std::string_view WithoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The optional says whether the line closes the frame, the bool inside whether it is UTF-8.
// Callers must test for presence first, since a CP437 last line gives a present false.
std::optional<bool> LastLineForm(std::string_view line) {
  if (IsFrameLastLine(line)) return false;
  if (line.starts_with(kUtf8LastLineStart) && IsFrameLastLine(Cp437FromUtf8(line))) return true;
  return std::nullopt;
}

std::optional<FrameEnd> FindFrameEnd(std::string_view bytes) {
  // In "x\\r\\n\\xC8" the first line stops at 2 and the next starts at 3; that one has no LF, so
  // the end is 4, the size.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t stop = bytes.find('\n', start);
    const std::size_t next = stop == std::string_view::npos ? bytes.size() : stop + 1;
    if (stop == std::string_view::npos) stop = bytes.size();
    if (const auto utf8 = LastLineForm(WithoutCr(bytes.substr(start, stop - start)))) {
      return FrameEnd{next, *utf8};
    }
    start = next;
  }
  return std::nullopt;
}

// The lines of CP437 text, each without its end.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  // A final LF opens no further line: "a\\nb\\n" gives two lines, and empty text none.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    lines.emplace_back(WithoutCr(text.substr(start, stop - start)));
    start = stop + 1;
  }
  return lines;
}

}  // namespace

bool IsFrameLastLine(std::string_view line) {
  // The npos test must come before front(), which an empty line does not allow. `end` is an index,
  // so substr(1, end) takes exactly the characters after the first up to the last non-blank; for a
  // lone code 200 it is 0 and the loop has nothing to refuse.
  const std::size_t end = line.find_last_not_of(' ');
  if (end == std::string_view::npos || line.front() != box::kLastLine) return false;
  for (char c : line.substr(1, end)) {
    if (c != box::kDoubleLine && c != box::kDividerOnDouble && c != box::kBottomRight) {
      return false;
    }
  }
  return true;
}

FramedText ReadFramedText(std::string_view bytes, const std::string& fileName,
                          Diagnostics* diagnostics) {
  FramedText framed;
  const bool marked = bytes.starts_with(kByteOrderMark);
  const std::string_view content = marked ? bytes.substr(kByteOrderMark.size()) : bytes;
  std::string_view frame = content;
  if (const std::optional<FrameEnd> end = FindFrameEnd(content)) {
    framed.closed = true;
    framed.utf8 = end->utf8;
    frame = content.substr(0, end->end);
    framed.below = std::string(content.substr(end->end));
  } else {
    framed.utf8 = IsUtf8Text(bytes);
  }
  framed.lines =
      SplitLines(framed.utf8 ? Cp437FromUtf8(frame, fileName, diagnostics) : std::string(frame));
  // A closed frame was cut just past its last line, so that line is the final entry and the list
  // is not empty.
  if (framed.closed) framed.lines.pop_back();  // the last line itself
  return framed;
}

}  // namespace text
