#pragma once
// Test helper: expected converter output written with LF, turned into the CRLF written.

#include <string>

namespace tools {

inline std::string WithCrlf(const std::string& text) {
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

}  // namespace tools
