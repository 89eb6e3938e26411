/*
 * Tests a file name against rules in a fixed order, the first broken one giving the refusal; the
 * yes/no check is that refusal being empty.
 */
#include "lumeric/short_file_name.h"

#include "common/files/file_name.h"

namespace lumeric {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;

}  // namespace

std::string ShortNameRefusal(const std::string& name) {
  if (name.empty()) return "Please enter a file name !";
  if (!files::IsNameInFolder(name)) return std::string(files::kNotInFolderMessage);
  const std::size_t dot = name.find('.');
  // Without a dot, npos is larger than any size, so the whole length counts: "ABCDEFGHIJKO" gives
  // 12, "BOOK.TEXT" gives 4.
  if (std::min(dot, name.size()) > kBaseLength) {
    return "At most 8 characters before the \".\" !";
  }
  if (dot == std::string::npos) return {};
  const std::string extension = name.substr(dot + 1);
  if (extension.find('.') != std::string::npos) return "Only one \".\" in a file name !";
  if (extension.size() > kExtensionLength) return "At most 3 characters after the \".\" !";
  return {};
}

bool IsShortFileName(const std::string& name) {
  return ShortNameRefusal(name).empty();
}

}  // namespace lumeric
