// The carry-over of the player's lines from the file a character was raised from: any
// bytes; what is carried over is carried over unchanged from a file that holds it after
// a sheet's last line.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "korvath/sheet/save_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  const std::string oldFile(reinterpret_cast<const char*>(data), size);
  const std::string carried = sheet::PlayerLinesAfterSheet(oldFile);
  if (sheet::PlayerLinesAfterSheet("\xC8\r\n" + carried) != carried) __builtin_trap();
  return 0;
}
