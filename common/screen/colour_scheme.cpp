#include "common/screen/colour_scheme.h"

#include "common/files/file_root.h"

namespace screen {

ColourScheme ColoursFromBytes(std::string_view bytes) {
  ColourScheme scheme;
  for (std::size_t i = 0; i < bytes.size() && i < ColourScheme::kDefaults.size(); ++i) {
    scheme.at(static_cast<int>(i)) = static_cast<std::uint8_t>(bytes[i]);
  }
  return scheme;
}

ColourScheme LoadColours(const files::FileRoot& files) {
  return ColoursFromBytes(files.ReadFile("colour.ini").value_or(""));
}

}  // namespace screen
