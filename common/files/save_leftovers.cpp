/*
 * Builds and takes apart names of the form dot, target, marker, six random characters.
 * LeftoverTarget measures from the end, so dots within the target do no harm.
 */
#include "common/files/save_leftovers.h"

namespace files {
namespace {

constexpr std::string_view kMarker = ".korvath-save.";
constexpr std::size_t kRandomPartLength = 6;  // mkstemp's XXXXXX

}  // namespace

std::string TemporaryPrefix(const std::string& target) {
  return "." + target + std::string(kMarker);
}

std::optional<std::string> LeftoverTarget(std::string_view name) {
  const std::size_t framing = 1 + kMarker.size() + kRandomPartLength;
  // The framing takes 21 characters; a name must be longer, or its target would be empty.
  if (name.size() <= framing || name.front() != '.') return std::nullopt;
  const std::size_t marker = name.size() - kRandomPartLength - kMarker.size();
  if (name.substr(marker, kMarker.size()) != kMarker) return std::nullopt;
  return std::string(name.substr(1, marker - 1));
}

}  // namespace files
