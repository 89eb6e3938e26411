#include "common/text/line_reader.h"

#include "common/text/utf8_text.h"

namespace text {

LineReader::LineReader(std::string content, std::size_t maxLength, std::string fileName,
                       Diagnostics* diagnostics)
    : content_(Cp437FromFile(content, fileName, diagnostics)),
      maxLength_(maxLength),
      fileName_(std::move(fileName)),
      diagnostics_(diagnostics) {
  end_ = content_.find('\x1a');
  if (end_ == std::string::npos) end_ = content_.size();
}

bool LineReader::AtEnd() const {
  return pos_ >= end_;
}

std::optional<std::string> LineReader::Next() {
  if (AtEnd()) return std::nullopt;
  std::size_t stop = content_.find('\n', pos_);
  if (stop == std::string::npos || stop > end_) stop = end_;
  std::string line = content_.substr(pos_, stop - pos_);
  pos_ = stop + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++lineNumber_;
  if (line.size() > maxLength_) {
    Report("line cut to " + std::to_string(maxLength_) + " characters");
    line.resize(maxLength_);
  }
  return line;
}

void LineReader::Report(const std::string& message) const {
  text::Report(diagnostics_, fileName_, lineNumber_, message);
}

}  // namespace text
