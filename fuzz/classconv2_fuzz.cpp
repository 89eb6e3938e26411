// classconv2's second-generation class file conversion: any bytes in, no crash, and an output that
// grows at most linearly with the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/classconv2/second_generation.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
// What one record can add at most, per input byte and once.
constexpr std::size_t kGrowthPerByte = 4;
constexpr std::size_t kGrowthOnce = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const tools::Conversion conversion = tools::ConvertSecondGeneration(input);
  if (conversion.output.size() > kGrowthPerByte * size + kGrowthOnce) std::abort();
  return 0;
}
