/*
 * Gives the inline view helpers a form that returns strings of their own, which stay valid once
 * the source text is gone, and adds two edits of single characters.
 */
#include "common/text/trim.h"

namespace text {

std::string TrimLeft(std::string_view text) {
  return std::string(TrimLeftView(text));
}

std::string TrimRight(std::string_view text) {
  return std::string(TrimRightView(text));
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

std::string Cut(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

std::string StripComment(std::string_view text) {
  return std::string(StripCommentView(text));
}

std::string RecordStartLine(std::string_view text) {
  return std::string(RecordStartView(text));
}

std::string UpperText(std::string_view text) {
  std::string result(text);
  // The explicit range keeps the result independent of the locale and leaves CP437 bytes of 0x80
  // and above alone.
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

bool ReplaceFirst(std::string& text, char from, char to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text[at] = to;
  return true;
}

}  // namespace text
