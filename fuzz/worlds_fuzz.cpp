// worlds.txt reader: any bytes, with and without a diagnostics sink.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text/diagnostics.h"
#include "common/worlds/world_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  worlds::ParseWorlds(content, &diagnostics);
  worlds::ParseWorlds(content);
  return 0;
}
