#include "korvath/sheet/save_rules.h"

#include "common/text/framed_text.h"
#include "common/text/trim.h"

namespace sheet {
namespace {

constexpr std::size_t kNameCharactersInFileName = 8;

// An ASCII letter of either case or a digit: what a DOS file name can take from the name.
bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string CapitalisedName(std::string_view name) {
  if (name.empty()) return std::string();
  return text::UpperText(name.substr(0, 1)) + std::string(name.substr(1));
}

std::string DefaultFileName(std::string_view name, std::string_view worldCode) {
  std::string fileName;
  for (char c : name) {
    if (fileName.size() == kNameCharactersInFileName) break;
    if (IsLetterOrDigit(c)) fileName += c;
  }
  return fileName + "." + std::string(worldCode);
}

std::string PlayerLinesAfterSheet(const std::string& oldFile) {
  return text::ReadFramedText(oldFile).below;
}

}  // namespace sheet
