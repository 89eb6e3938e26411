// UTF-8 recognition and decoding of data files: any bytes, with and without a sink; CP437
// text written as UTF-8 reads back unchanged up to a Ctrl-Z.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/diagnostics.h"
#include "common/text/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  text::Cp437FromFile(bytes, "fuzz.txt", &diagnostics);
  text::Cp437FromFile(bytes);
  const std::string read = text::Cp437FromFile(text::Cp437TextToUtf8(bytes));
  const std::size_t end = bytes.find('\x1a');
  if (read.substr(0, end) != bytes.substr(0, end)) std::abort();
  return 0;
}
