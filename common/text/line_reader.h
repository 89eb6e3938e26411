#pragma once
// Reads a data file's bytes line by line the way DOS text files are read.

#include <cstddef>
#include <optional>
#include <string>

#include "common/text/diagnostics.h"

namespace text {

// Line lengths the formats name.
constexpr std::size_t kShortLine = 80;
constexpr std::size_t kLongLine = 255;

class LineReader {
 public:
  // `content` is the whole file, in CP437 or UTF-8 (read as its CP437 equivalent);
  // `fileName` only labels diagnostics.
  LineReader(std::string content, std::size_t maxLength, std::string fileName = {},
             Diagnostics* diagnostics = nullptr);

  // The next line without its end (CRLF or LF), cut to the maximum length; none at the end.
  // A byte 26 (Ctrl-Z) ends the file.
  std::optional<std::string> Next();
  bool AtEnd() const;
  // Number of the line last returned, from 1.
  int lineNumber() const { return lineNumber_; }
  const std::string& fileName() const { return fileName_; }
  Diagnostics* diagnostics() const { return diagnostics_; }
  // Reports a finding about the line last returned.
  void Report(const std::string& message) const;

 private:
  std::string content_;
  std::size_t end_;
  std::size_t pos_ = 0;
  std::size_t maxLength_;
  std::string fileName_;
  Diagnostics* diagnostics_;
  int lineNumber_ = 0;
};

}  // namespace text
