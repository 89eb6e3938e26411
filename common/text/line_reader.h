#pragma once
// Reads a data file's bytes line by line the way DOS text files are read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/diagnostics.h"

namespace text {

// Line lengths the formats name.
constexpr std::size_t kShortLine = 80;
constexpr std::size_t kLongLine = 255;

// File bytes a reader reads in place; the caller keeps them alive while the reader reads.
struct BorrowedBytes {
  std::string_view bytes;
};

// How many lines the bytes hold at most, for a reader that reserves its list of records.
std::size_t LinesIn(std::string_view bytes);

class LineReader {
 public:
  // `content` is the whole file, in CP437 or UTF-8 (read as its CP437 equivalent);
  // `fileName` only labels diagnostics.
  LineReader(std::string content, std::size_t maxLength, std::string fileName = {},
             Diagnostics* diagnostics = nullptr);
  // The same over bytes the reader does not copy.
  LineReader(BorrowedBytes content, std::size_t maxLength, std::string fileName = {},
             Diagnostics* diagnostics = nullptr);
  // The next line without its end (CRLF or LF), cut to the maximum length; none at the end.
  // A byte 26 (Ctrl-Z) ends the file.
  std::optional<std::string> Next();
  // Next, as a view of the file's bytes, valid while the bytes are.
  std::optional<std::string_view> NextView();
  bool AtEnd() const;
  // Number of the line last returned, from 1.
  int lineNumber() const { return lineNumber_; }
  const std::string& fileName() const { return fileName_; }
  Diagnostics* diagnostics() const { return diagnostics_; }
  // Reports a finding about the line last returned.
  void Report(const std::string& message) const;

 private:
  // The file up to its end: the reader's own content, or the borrowed bytes.
  std::string_view Bytes() const {
    return borrowed_ ? borrowed_->substr(0, end_) : std::string_view(content_).substr(0, end_);
  }

  std::string content_;
  std::optional<std::string_view> borrowed_;
  std::size_t end_;
  std::size_t pos_ = 0;
  std::size_t maxLength_;
  std::string fileName_;
  Diagnostics* diagnostics_;
  int lineNumber_ = 0;
};

}  // namespace text
