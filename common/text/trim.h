#pragma once
// Trimming, cutting and comment helpers shared by every reader.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
// The first `length` characters (all of them when shorter).
std::string Cut(std::string_view text, std::size_t length);
// Everything before the first "#".
std::string StripComment(std::string_view text);
// Comment removed and leading blanks removed: how a line looks where a record may start.
std::string RecordStartLine(std::string_view text);
// The same as views of the text, for readers that parse in place (inline: the readers call
// them for every field).
inline std::string_view TrimLeftView(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return text.substr(start);
}
inline std::string_view TrimRightView(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}
inline std::string_view TrimView(std::string_view text) {
  return TrimRightView(TrimLeftView(text));
}
inline std::string_view StripCommentView(std::string_view text) {
  return text.substr(0, text.find('#'));
}
inline std::string_view RecordStartView(std::string_view text) {
  return TrimLeftView(StripCommentView(text));
}
// ASCII letters a-z upper-cased; other characters unchanged.
std::string UpperText(std::string_view text);
// Replaces the first occurrence of `from` by `to`; false when there is none.
bool ReplaceFirst(std::string& text, char from, char to);

}  // namespace text
