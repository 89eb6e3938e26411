/*
 * Copies the default data set into a folder file by file and reports each step on the given
 * streams. The run lists the source first, then for each name either keeps what the target has or
 * copies the file, and it stops at the first failed copy. Files copied before that stay, so a
 * second run keeps them and goes on with the rest.
 */
#include "korvath/commands/init/init_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/commands/init/default_data.h"
#include "korvath/commands/init/init_options.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// The files of the data set, as paths relative to its folder, in name order.
std::vector<fs::path> DataSetFiles(const fs::path& source) {
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), source));
  }
  // Directory iteration has no set order; sorting makes the report the same on every system, with
  // old/spells.old before races.txt.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Files(int count) {
  return std::to_string(count) + (count == 1 ? " file" : " files");
}

// Copies one file; the system's reason when it fails, else empty.
std::string CopyFile(const files::FileRoot& from, const files::FileRoot& to, const fs::path& name,
                     const fs::path& target) {
  std::error_code error;
  // The sub-folder must exist before the write; for old/spells.old this makes old, and a folder
  // already there is no error.
  fs::create_directories((target / name).parent_path(), error);
  if (error) return error.message();
  try {
    const auto content = from.ReadFile(name.string());
    if (!content) return "the default data set's file cannot be read";
    return to.WriteFileAtomically(name.string(), *content);
  } catch (const files::FileError& failure) {
    return failure.what();
  }
}

}  // namespace

int RunInit(const fs::path& source, const fs::path& target, std::ostream& out, std::ostream& err) {
  if (source.empty()) {
    err << "korvath: the default data set is not found (it is installed in share/korvath)\n";
    return 2;
  }
  const files::FileRoot from(source);
  const files::FileRoot to(target);
  int copied = 0;
  int kept = 0;
  for (const fs::path& name : DataSetFiles(source)) {
    std::error_code error;
    // A path whose state cannot be told counts as kept, so nothing is written over it.
    if (fs::exists(target / name, error) || error) {
      out << "kept " << name.string() << ": a file of that name is there\n";
      ++kept;
      continue;
    }
    const std::string failure = CopyFile(from, to, name, target);
    if (!failure.empty()) {
      err << "korvath: cannot write " << name.string() << ": " << failure << "\n";
      return 2;
    }
    out << "copied " << name.string() << "\n";
    ++copied;
  }
  out << "copied " << Files(copied) << " of the default data set from " << source.string();
  // The second half of the summary appears only when something was kept, as in "copied 2 files
  // ..., kept 1 file that was there".
  if (kept > 0)
    out << ", kept " << Files(kept) << " that " << (kept == 1 ? "was" : "were") << " there";
  out << "\n";
  return 0;
}

int InitCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const std::string error = ParseInitOptions(arguments);
  if (!error.empty()) return commands::UsageError(io, error);
  return RunInit(DefaultDataFolder(), io.folder, io.out, io.err);
}

}  // namespace setup
