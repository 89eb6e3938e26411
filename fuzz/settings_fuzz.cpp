// korvath.ini reader: any bytes, with and without a diagnostics sink.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/text/diagnostics.h"
#include "korvath/shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  const std::vector<worlds::WorldEntry> worlds = {{"Middle", "MK"}, {"Dunes", "DS"}};
  const files::FileRoot nowhere("/nonexistent-korvath-fuzz");
  text::Diagnostics diagnostics;
  shell::ParseSettings(content, worlds, nowhere, &diagnostics);
  shell::ParseSettings(content, worlds, nowhere);
  return 0;
}
