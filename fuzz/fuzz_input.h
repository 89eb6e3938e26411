#pragma once
// Shared by the fuzz targets: the bound on an input, and an input cut into the parts a
// target needs (several files, keys).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz_input {

// Inputs above this are skipped, so that the work per input stays bounded.
constexpr std::size_t kMostBytes = 64 * 1024;

// The two bytes that separate the parts of an input.
constexpr std::string_view kSeparator = "\xFE\xFF";

// The input cut at the first count - 1 separators into exactly `count` parts; missing
// parts are empty.
inline std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size,
                                      std::size_t count) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (parts.size() + 1 < count) {
    const std::size_t at = input.find(kSeparator, from);
    if (at == std::string_view::npos) break;
    parts.emplace_back(input.substr(from, at - from));
    from = at + kSeparator.size();
  }
  parts.emplace_back(from <= input.size() ? input.substr(from) : std::string_view());
  parts.resize(count);
  return parts;
}

}  // namespace fuzz_input
