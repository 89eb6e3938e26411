/*
 * Finds a key in a settings line and takes out its value.
 */
#include "common/text/setting_line.h"

#include "common/text/trim.h"

namespace text {

bool LineHoldsKey(std::string_view line, std::string_view key) {
  // Only the line is upper-cased, so the key must be given in capitals to match.
  return UpperText(line).find(key) != std::string::npos;
}

std::string SettingValue(std::string_view line) {
  const std::size_t equals = line.find('=');
  return Trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

}  // namespace text
