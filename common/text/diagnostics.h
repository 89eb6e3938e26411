#pragma once
// Where data-file readers report what they skip, cut or default. Programs pass none.

#include <string>
#include <vector>

namespace text {

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

class Diagnostics {
 public:
  void Report(const std::string& file, int line, const std::string& message) {
    entries_.push_back({file, line, message});
  }
  const std::vector<Diagnostic>& entries() const { return entries_; }

 private:
  std::vector<Diagnostic> entries_;
};

// A finding the way compilers write them: "file:line: message" ("file: message" for a
// finding about the whole file, line 0).
std::string FindingLine(const Diagnostic& finding);
// Every finding of the sink, one line each.
std::string FindingLines(const Diagnostics& diagnostics);

// Reports to a sink that may be absent.
inline void Report(Diagnostics* sink, const std::string& file, int line,
                   const std::string& message) {
  if (sink) sink->Report(file, line, message);
}

}  // namespace text
