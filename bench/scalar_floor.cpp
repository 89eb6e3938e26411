/*
 * Takes the content line by line: fields are cut, trimmed and converted in one scan of the line,
 * then their lengths and numbers are added to a running total. Both arrays are reused, so only the
 * first `count` entries belong to the current line.
 */
#include "bench/scalar_floor.h"

#include <array>
#include <cstdint>

namespace bench {
namespace {

constexpr std::size_t kMostFields = 64;

bool EndsField(char c) {
  return c == ';' || c == ',' || c == ':' || c == '.' || c == '#';
}

std::string_view Trimmed(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return field;
}

// A signed decimal number, 0 when the field is none.
std::int32_t NumberOf(std::string_view field) {
  bool negative = false;
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  if (field.empty()) return 0;
  std::int64_t value = 0;
  for (const char c : field) {
    // Unsigned subtraction wraps characters below '0' to huge values, so the one test rejects both
    // sides; "12a" gives 0, not 12.
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return 0;
    value = value * 10 + digit;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::size_t ScalarTokenizerFloor(std::string_view content) {
  std::array<std::string_view, kMostFields> fields;
  std::array<std::int32_t, kMostFields> numbers{};
  std::size_t total = 0;
  for (std::size_t pos = 0; pos < content.size();) {
    std::size_t end = content.find('\n', pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
      // A ';' supplied past the end closes the last field: "a;b" gives two fields, an empty line
      // one empty field.
      const char c = i < line.size() ? line[i] : ';';
      if (!EndsField(c)) continue;
      // Fields past the limit are dropped, but the scan goes on.
      if (count < kMostFields) {
        fields[count] = Trimmed(line.substr(start, i - start));
        numbers[count] = NumberOf(fields[count]);
        ++count;
      }
      start = i + 1;
      if (c == '#') break;
    }
    // A negative number wraps in std::size_t, and the sum still comes out reduced by it.
    for (std::size_t f = 0; f < count; ++f) total += fields[f].size() + numbers[f];
  }
  return total;
}

}  // namespace bench
