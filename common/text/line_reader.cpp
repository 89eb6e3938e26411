/*
 * Hands out a file's lines one at a time, from its own CP437 copy or from borrowed bytes. The
 * constructors settle the encoding and find the end of the file once; after that NextView only
 * moves pos_ forward, and Next copies what it returns.
 */
#include "common/text/line_reader.h"

#include <algorithm>

#include "common/text/utf8_text.h"

namespace text {
namespace {

// The length of the bytes before the first Ctrl-Z.
std::size_t EndOfFile(std::string_view bytes) {
  // Without a Ctrl-Z, find gives npos, the largest size, and min picks the real size.
  return std::min(bytes.find('\x1a'), bytes.size());
}

}  // namespace

// The extra one covers a last line without a line feed: "a\nb" has one feed and two lines.
std::size_t LinesIn(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// Members are set in declaration order, so content_ is converted while `fileName` still holds its
// text, before the move into fileName_.
LineReader::LineReader(std::string content, std::size_t maxLength, std::string fileName,
                       Diagnostics* diagnostics)
    : content_(Cp437FromFile(content, fileName, diagnostics)),
      end_(EndOfFile(content_)),
      maxLength_(maxLength),
      fileName_(std::move(fileName)),
      diagnostics_(diagnostics) {}

// Code page 437 bytes are read where they lie; a UTF-8 file is read from its CP437 copy.
LineReader::LineReader(BorrowedBytes content, std::size_t maxLength, std::string fileName,
                       Diagnostics* diagnostics)
    : maxLength_(maxLength), fileName_(std::move(fileName)), diagnostics_(diagnostics) {
  if (IsUtf8Text(content.bytes)) {
    content_ = Cp437FromFile(content.bytes, fileName_, diagnostics_);
    end_ = EndOfFile(content_);
  } else {
    borrowed_ = content.bytes;
    end_ = EndOfFile(content.bytes);
  }
}

bool LineReader::AtEnd() const {
  return pos_ >= end_;
}

std::optional<std::string> LineReader::Next() {
  const std::optional<std::string_view> line = NextView();
  if (!line) return std::nullopt;
  return std::string(*line);
}

std::optional<std::string_view> LineReader::NextView() {
  if (AtEnd()) return std::nullopt;
  const std::string_view bytes = Bytes();
  std::size_t stop = bytes.find('\n', pos_);
  if (stop == std::string_view::npos) stop = end_;
  std::string_view line = bytes.substr(pos_, stop - pos_);
  // After a last line without a line feed this is end_ + 1, which is why AtEnd compares with >=.
  pos_ = stop + 1;
  // The carriage return goes before the length test, so it does not count towards maxLength_.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++lineNumber_;
  if (line.size() > maxLength_) {
    if (diagnostics_) Report("line cut to " + std::to_string(maxLength_) + " characters");
    line = line.substr(0, maxLength_);
  }
  return line;
}

void LineReader::Report(const std::string& message) const {
  // The qualifier is needed because the member Report hides the free function.
  text::Report(diagnostics_, fileName_, lineNumber_, message);
}

}  // namespace text
