#pragma once
// The fixture files of the proficiency tests (tests only).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text/diagnostics.h"

namespace proficiencies::fixture {

inline std::string Read(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "testdata" / name,
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The findings as "line: message", one per line.
inline std::string Findings(const text::Diagnostics& diagnostics) {
  std::string listed;
  for (const text::Diagnostic& entry : diagnostics.entries()) {
    listed += std::to_string(entry.line) + ": " + entry.message + "\n";
  }
  return listed;
}

}  // namespace proficiencies::fixture
