// UTF-8 recognition and decoding of data files: any bytes, with and without a sink; CP437
// text written as UTF-8 reads back unchanged up to a Ctrl-Z; the recognition answers as a
// check of one byte at a time against the table of well-formed UTF-8 sequences does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/diagnostics.h"
#include "common/text/utf8_text.h"

namespace {

// The number of bytes of the well-formed sequence at `pos`, 0 when there is none.
std::size_t WellFormedAt(const std::uint8_t* data, std::size_t size, std::size_t pos) {
  const std::uint8_t lead = data[pos];
  if (lead < 0x80) return 1;
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0xC2 || lead > 0xF4) return 0;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (pos + length > size || data[pos + 1] < low || data[pos + 1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (data[pos + i] < 0x80 || data[pos + i] > 0xBF) return 0;
  }
  return length;
}

bool IsUtf8ByteByByte(const std::uint8_t* data, std::size_t size) {
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) return true;
  bool wide = false;
  for (std::size_t pos = 0; pos < size;) {
    const std::size_t length = WellFormedAt(data, size, pos);
    if (length == 0) return false;
    wide = wide || length > 1;
    pos += length;
  }
  return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (text::IsUtf8Text(bytes) != IsUtf8ByteByByte(data, size)) std::abort();
  text::Diagnostics diagnostics;
  text::Cp437FromFile(bytes, "fuzz.txt", &diagnostics);
  text::Cp437FromFile(bytes);
  const std::string read = text::Cp437FromFile(text::Cp437TextToUtf8(bytes));
  const std::size_t end = bytes.find('\x1a');
  if (read.substr(0, end) != bytes.substr(0, end)) std::abort();
  return 0;
}
