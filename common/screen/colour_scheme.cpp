/*
 * Lays the bytes of colour.ini over the default colours, one byte for each role, and reports a
 * file that is not fifteen bytes long.
 */
#include "common/screen/colour_scheme.h"

#include "common/files/file_root.h"

namespace screen {

ColourScheme ParseColours(std::string_view bytes, text::Diagnostics* diagnostics) {
  ColourScheme scheme;
  const std::size_t count = ColourScheme::kDefaults.size();
  for (std::size_t i = 0; i < bytes.size() && i < count; ++i) {
    scheme.at(static_cast<int>(i)) = static_cast<std::uint8_t>(bytes[i]);
  }
  const std::string size = std::to_string(bytes.size()) + " bytes";
  if (bytes.size() < count) {
    text::Report(diagnostics, "colour.ini", 0,
                 size + " instead of 15: the missing colours keep their defaults");
  } else if (bytes.size() > count) {
    text::Report(diagnostics, "colour.ini", 0, size + " instead of 15: the rest is ignored");
  }
  return scheme;
}

ColourScheme LoadColours(const files::FileRoot& files) {
  // A missing or refused file counts as no bytes, which leaves every colour at its default.
  return ParseColours(files.ReadFile("colour.ini").value_or(""));
}

}  // namespace screen
