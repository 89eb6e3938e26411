// Method files: any bytes decode to a method; whatever CanRoll accepts rolls within its
// limits, and encoding gives the 32 bytes back.

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "common/random/random_source.h"
#include "fuzz/fuzz_input.h"
#include "korvath/rolling/method_fields.h"
#include "korvath/rolling/method_file.h"
#include "korvath/rolling/roll_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const attributes::RollingMethod method = attributes::DecodeMethod(bytes);
  if (attributes::DecodeMethod(attributes::EncodeMethod(method)) != method) __builtin_trap();
  if (!attributes::CanRoll(method)) return 0;
  // Rolling is tried where a set costs few throws on average, so each input stays fast.
  constexpr double kMostThrowsTried = 20000;
  if (attributes::ThrowsPerSetWithinLimits(method) > kMostThrowsTried) return 0;
  random_source::RandomSource random(size);
  const auto values = attributes::RollValues(method, random).values;
  if (values.empty()) return 0;  // the cap: about once in e^20 rolls
  const int total = 6 * method.baseValue + std::accumulate(values.begin(), values.end(), 0);
  if (values.size() != static_cast<std::size_t>(method.valuesToTake) || total < method.minimumSum ||
      total > method.maximumSum) {
    __builtin_trap();
  }
  return 0;
}
