#include "common/screen/colour_scheme.h"

#include "common/files/file_root.h"

namespace screen {

ColourScheme LoadColours(const files::FileRoot& files) {
  ColourScheme scheme;
  const std::string bytes = files.ReadFile("colour.ini").value_or("");
  for (std::size_t i = 0; i < bytes.size() && i < ColourScheme::kDefaults.size(); ++i) {
    scheme.at(static_cast<int>(i)) = static_cast<std::uint8_t>(bytes[i]);
  }
  return scheme;
}

}  // namespace screen
