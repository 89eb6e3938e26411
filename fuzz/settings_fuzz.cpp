// korvath.ini reader: any bytes against a small world list, with and without a diagnostics
// sink.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/text/diagnostics.h"
#include "fuzz/fuzz_input.h"
#include "korvath/shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  // A folder without files: a method file name is then never stored.
  static const files::FileRoot files("/nonexistent-korvath-fuzz");
  static const std::vector<worlds::WorldEntry> worlds = {
      {"Forgotten", "FR"}, {"Dunes", "DS"}, {"Other", "FR"}};
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  shell::ParseSettings(content, worlds, files, &diagnostics);
  const shell::Settings settings = shell::ParseSettings(content, worlds, files);
  const bool known = settings.rollingMethod == "-" || settings.rollingMethod.size() == 1;
  if (!known || (settings.mode != '-' && settings.mode != 'D' && settings.mode != 'P')) {
    __builtin_trap();
  }
  return 0;
}
