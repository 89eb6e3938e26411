// brannock's race file conversion: any bytes in, no crash, and an output that grows at most
// linearly with the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/brannock/race_kits.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
// What one record can add at most, per input byte and once.
constexpr std::size_t kGrowthPerByte = 32;
constexpr std::size_t kGrowthOnce = 512;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const tools::Conversion conversion = tools::AddKitsToRaces(input);
  if (conversion.output.size() > kGrowthPerByte * size + kGrowthOnce) std::abort();
  return 0;
}
