// names.txt reader: any bytes, with and without a diagnostics sink.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text/diagnostics.h"
#include "korvath/commands/shared/name_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  const auto names = batch::ParseNames(content, &diagnostics);
  // Whatever the bytes, a returned name must hold 1 to 50 characters; an empty list passes.
  for (const std::string& name : names) {
    if (name.empty() || name.size() > 50) __builtin_trap();
  }
  // Run without a sink, where the names are not checked: only a crash would show.
  batch::ParseNames(content);
  return 0;
}
