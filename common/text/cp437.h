#pragma once
// Code page 437 <-> Unicode, for presenting the screen and reading typed characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The glyph of a CP437 byte, codes 0-31 and 127 included (arrows, triangles, ...).
char32_t Cp437ToUnicode(std::uint8_t byte);
// The CP437 byte showing the code point, if the code page has it.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);
// A CP437 string as UTF-8, for dumps and messages.
std::string Cp437ToUtf8(std::string_view bytes);
// One code point appended as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace text
