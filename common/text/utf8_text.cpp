/*
 * Tells UTF-8 from CP437 and converts between them. Cp437FromFile asks IsUtf8Text first and passes
 * only UTF-8 content, up to a Ctrl-Z, to Cp437FromUtf8. Both the test and the conversion rest on
 * DecodeAt, so they agree on what a valid sequence is. Input that cannot be converted becomes "?"
 * and a report, and conversion goes on.
 */
#include "common/text/utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "common/text/cp437.h"

namespace text {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // bytes taken
};

// The UTF-8 sequence starting at `pos`; none when it is malformed, overlong or a surrogate.
std::optional<Decoded> DecodeAt(std::string_view bytes, std::size_t pos) {
  // `pos` must lie inside the bytes, as the lead byte is read before any length test. For C3 A9
  // the lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(pos);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (pos + length > bytes.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  // `smallest` catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
  // 0x800.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return Decoded{value, length};
}

// The first byte of 0x80 or more from `pos` on, eight bytes at a time; the size when none.
std::size_t FirstWideByte(std::string_view bytes, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  for (std::uint64_t word = 0; pos + sizeof word <= bytes.size(); pos += sizeof word) {
    // memcpy, because `pos` need not be aligned for a 64-bit read.
    std::memcpy(&word, bytes.data() + pos, sizeof word);
    // The word only shows that a wide byte is among the eight; the byte loop below finds which
    // one, and also covers a tail shorter than a word.
    if (word & kHighBits) break;
  }
  while (pos < bytes.size() && static_cast<std::uint8_t>(bytes[pos]) < 0x80) ++pos;
  return pos;
}

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return true;
  bool wide = false;
  for (std::size_t pos = FirstWideByte(bytes, 0); pos < bytes.size();
       pos = FirstWideByte(bytes, pos)) {
    const auto decoded = DecodeAt(bytes, pos);
    if (!decoded) return false;
    wide = true;
    pos += decoded->length;
  }
  // Pure ASCII without a mark gives false, which loses nothing: those bytes are kept unchanged
  // either way.
  return wide;
}

std::string Cp437FromUtf8(std::string_view bytes, const std::string& fileName,
                          Diagnostics* diagnostics) {
  std::string out;
  // Enough for the whole result, since each step takes at least one byte and adds exactly one.
  out.reserve(bytes.size());
  int line = 1;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto decoded = DecodeAt(bytes, pos);
    if (!decoded) {
      Report(diagnostics, fileName, line, "byte that is not UTF-8: read as \"?\"");
      out += '?';
      // Only one byte is skipped, so a valid character right after a broken sequence is still
      // read.
      ++pos;
      continue;
    }
    pos += decoded->length;
    if (decoded->codePoint < 0x80) {
      if (decoded->codePoint == '\n') ++line;
      out += static_cast<char>(decoded->codePoint);
    } else if (const auto byte = UnicodeToCp437(decoded->codePoint)) {
      out += static_cast<char>(*byte);
    } else {
      Report(diagnostics, fileName, line,
             "character " + CodePointName(decoded->codePoint) +
                 " is not in code page 437: read as \"?\"");
      out += '?';
    }
  }
  return out;
}

std::string Cp437FromFile(std::string_view bytes, const std::string& fileName,
                          Diagnostics* diagnostics) {
  if (!IsUtf8Text(bytes)) return std::string(bytes);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  // Ctrl-Z ends the file; what follows is never read, so it stays as it is.
  const std::size_t end = std::min(bytes.find('\x1a'), bytes.size());
  // The appended tail starts with the Ctrl-Z itself, so a reader of the result still finds the end
  // there.
  return Cp437FromUtf8(bytes.substr(0, end), fileName, diagnostics) +
         std::string(bytes.substr(end));
}

std::string Cp437TextToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Control codes (line ends, tabs, DEL) are no glyphs in a text file.
    if (byte < 32 || byte == 127) {
      out += c;
    } else {
      AppendUtf8(out, Cp437ToUnicode(byte));
    }
  }
  return out;
}

}  // namespace text
