/*
 * Reads each matching file once and writes its repeated content under the same name in the target
 * folder.
 */
#include "common/testing/repeated_files.h"

#include "common/files/file_root.h"

namespace testing_support {

void WriteRepeatedFiles(const std::filesystem::path& from, const TempFolder& to,
                        std::string_view extension, int copies) {
  const files::FileRoot source(from);
  for (const auto& file : std::filesystem::directory_iterator(from)) {
    // The extension is compared with its dot and by case.
    if (file.path().extension() != extension) continue;
    const std::string name = file.path().filename().string();
    // The added LF keeps the last line of one copy apart from the next copy's first.
    const std::string content = source.ReadFile(name).value_or("") + "\n";
    std::string repeated;
    for (int i = 0; i < copies; ++i) repeated += content;
    to.Write(name, repeated);
  }
}

}  // namespace testing_support
