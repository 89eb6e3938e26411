/*
 * Ends every line it appends with CRLF, whatever the platform.
 */
#include "tools/common/conversion.h"

namespace tools {

void AppendLine(std::string& output, std::string_view line) {
  output.append(line);
  output += "\r\n";
}

}  // namespace tools
