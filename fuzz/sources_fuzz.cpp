// sources.txt reader: any bytes, with and without a diagnostics sink.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/spells/source_file.h"
#include "common/text/diagnostics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  spells::ParseSources(content, &diagnostics);
  spells::ParseSources(content);
  return 0;
}
