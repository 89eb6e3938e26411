/*
 * Cleans blanks out of a field's text and narrows parsed numbers to the width of their record
 * field, reporting a value that changes on the way.
 */
#include "common/spells/catalogue_fields.h"

#include <algorithm>

namespace spells {

std::string WithoutBlanks(std::string_view text) {
  std::string result(text);
  result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
  return result;
}

namespace {

template <typename Stored>
Stored Kept(std::int32_t value, std::string_view field, const text::LineReader& reader) {
  // The cast keeps the low bits, so as a byte 300 becomes 44 and -1 becomes 255; comparing with
  // the original value reveals the loss.
  const auto kept = static_cast<Stored>(value);
  if (kept != value) {
    reader.Report(std::string(field) + " " + std::to_string(value) +
                  " does not fit: " + std::to_string(kept) + " kept");
  }
  return kept;
}

}  // namespace

std::uint8_t InByte(std::int32_t value, std::string_view field, const text::LineReader& reader) {
  return Kept<std::uint8_t>(value, field, reader);
}

std::int16_t InWord(std::int32_t value, std::string_view field, const text::LineReader& reader) {
  return Kept<std::int16_t>(value, field, reader);
}

}  // namespace spells
