#pragma once
// The names of the temporary files an atomic save writes before its rename, and the target a
// temporary file left by an interrupted save belongs to.

#include <optional>
#include <string>
#include <string_view>

namespace files {

// The start of the temporary name a save of `target` (a bare file name) uses; six
// random characters follow it.
std::string TemporaryPrefix(const std::string& target);

// The target whose save a file of this name is a temporary of; none for any other name.
std::optional<std::string> LeftoverTarget(std::string_view name);

}  // namespace files
