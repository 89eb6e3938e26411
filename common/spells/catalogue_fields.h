#pragma once
// Field reading shared by the schools, sources and spells readers: fields end with ";",
// and what they cut or default is reported for the line the reader returned last.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/line_reader.h"

namespace spells {

// Walks a line field by field; the line's bytes stay alive while it walks.
class CatalogueFields {
 public:
  explicit CatalogueFields(std::string_view line) : line_(line) {}
  // The text before the next ";", consumed with it; none (nothing consumed) when no ";"
  // follows, so the rest of a line never serves as an unclosed field.
  std::optional<std::string_view> Next();
  // Skips blanks (code 32) before the next field.
  void SkipBlanks();

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

// The text with every blank (code 32) removed.
std::string WithoutBlanks(std::string_view text);

// The first `length` characters; a longer text is reported as cut.
std::string_view CutReported(std::string_view text, std::size_t length, std::string_view field,
                             const text::LineReader& reader);

// A number, or `fallback` (reported) when the text is none.
std::int32_t NumberReported(std::string_view text, std::int32_t fallback, std::string_view field,
                            const text::LineReader& reader);

// The number as an 8-bit unsigned and a 16-bit signed field store it; a value that does not
// fit is reported with what is kept.
std::uint8_t InByte(std::int32_t value, std::string_view field, const text::LineReader& reader);
std::int16_t InWord(std::int32_t value, std::string_view field, const text::LineReader& reader);

}  // namespace spells
