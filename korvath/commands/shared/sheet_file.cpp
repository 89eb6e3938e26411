#include "korvath/commands/shared/sheet_file.h"

#include <optional>
#include <system_error>

#include "common/files/file_root.h"

namespace batch {

namespace fs = std::filesystem;

PlacedFile Placed(const std::string& path) {
  const fs::path whole(path);
  const fs::path folder = whole.parent_path();
  return {folder.empty() ? fs::path(".") : folder, whole.filename().string()};
}

SheetFileRead ReadSheetFile(const std::string& path) {
  const auto failed = [](std::string message) { return SheetFileRead{std::nullopt, message}; };
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return failed(path + ": no such file");
  if (!fs::is_regular_file(status)) return failed(path + ": not a regular file");
  const PlacedFile placed = Placed(path);
  std::string reason = "cannot be read";
  files::FileRoot folder(placed.folder);
  folder.SetRefusalNotice([&reason](const std::string& message) { reason = message; });
  try {
    if (std::optional<std::string> content = folder.ReadFile(placed.name)) {
      return {std::move(*content), {}};
    }
  } catch (const files::FileError& readError) {
    return failed(readError.what());
  }
  return failed(path + ": " + reason);
}

}  // namespace batch
