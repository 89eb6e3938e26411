/*
 * Reads a sheet named by a path through a file root opened on its folder, turning each way of
 * failing into an error text instead of an exception.
 */
#include "korvath/commands/shared/sheet_file.h"

#include "common/files/file_root.h"

namespace batch {

namespace fs = std::filesystem;

PlacedFile Placed(const std::string& path) {
  const fs::path whole(path);
  const fs::path folder = whole.parent_path();
  // A bare "brenna.txt" has an empty parent path, so its folder becomes "."; "party/brenna.txt"
  // splits into "party" and "brenna.txt".
  return {folder.empty() ? fs::path(".") : folder, whole.filename().string()};
}

SheetFileRead ReadSheetFile(const std::string& path) {
  const PlacedFile placed = Placed(path);
  try {
    files::FileReading reading = files::FileRoot(placed.folder).Read(placed.name);
    if (reading.content) return {std::move(reading.content), {}, reading.identity};
    // No content and no refusal means the file does not exist.
    return {std::nullopt,
            path + ": " + (reading.refusal.empty() ? "no such file" : reading.refusal),
            {}};
  } catch (const files::FileError& readError) {
    return {std::nullopt, readError.what(), {}};
  }
}

}  // namespace batch
