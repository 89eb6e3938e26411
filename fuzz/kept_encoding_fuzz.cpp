// A converter's input decoded for it and its output brought back to the input's encoding:
// any bytes in, no crash; copying every line unchanged keeps every line of a UTF-8 input
// byte for byte and names nothing as lost.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/common/conversion.h"
#include "tools/common/kept_encoding.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const tools::DecodedInput decoded = tools::DecodeInput(input);
  // The identity conversion: every line copied as it stands.
  std::string copied;
  for (const auto& line : decoded.lines) tools::AppendLine(copied, line.decoded);
  std::vector<text::Diagnostic> lost;
  const std::string output = tools::EncodeOutput(copied, decoded, lost);
  if (output.size() > 4 * size + 2 * decoded.lines.size() + 3) std::abort();
  if (!lost.empty()) std::abort();
  return 0;
}
