#include "common/spells/catalogue_fields.h"

#include <algorithm>

#include "common/text/number.h"

namespace spells {

std::optional<std::string_view> CatalogueFields::Next() {
  const std::size_t end = line_.find(';', pos_);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view field = line_.substr(pos_, end - pos_);
  pos_ = end + 1;
  return field;
}

void CatalogueFields::SkipBlanks() {
  while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
}

std::string WithoutBlanks(std::string_view text) {
  std::string result(text);
  result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
  return result;
}

std::string_view CutReported(std::string_view text, std::size_t length, std::string_view field,
                             const text::LineReader& reader) {
  if (text.size() <= length) return text;
  reader.Report(std::string(field) + " cut to " + std::to_string(length) + " characters");
  return text.substr(0, length);
}

std::int32_t NumberReported(std::string_view text, std::int32_t fallback, std::string_view field,
                            const text::LineReader& reader) {
  if (auto number = text::ReadNumber(text)) return *number;
  reader.Report(std::string(field) + " \"" + std::string(text) +
                "\" unreadable: " + std::to_string(fallback) + " taken");
  return fallback;
}

namespace {

template <typename Stored>
Stored Kept(std::int32_t value, std::string_view field, const text::LineReader& reader) {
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
