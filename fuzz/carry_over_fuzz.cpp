// The carry-over of the player's bytes from the file a character was raised from: any
// bytes; what is carried over is the file's own end, byte for byte, and is carried over
// unchanged from a file that holds it after a sheet's last line, in either form.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "korvath/sheet/save_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  const std::string oldFile(reinterpret_cast<const char*>(data), size);
  const std::string carried = sheet::PlayerLinesAfterSheet(oldFile);
  if (!oldFile.ends_with(carried)) __builtin_trap();
  if (sheet::PlayerLinesAfterSheet("\xC8\r\n" + carried) != carried) __builtin_trap();
  if (sheet::PlayerLinesAfterSheet("\xE2\x95\x9A\n" + carried) != carried) __builtin_trap();
  return 0;
}
