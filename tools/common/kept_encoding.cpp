#include "tools/common/kept_encoding.h"

#include <map>
#include <string_view>

#include "common/text/utf8_text.h"

namespace tools {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text's lines split at LF, a CR before it dropped.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

DecodedInput DecodeInput(const std::string& bytes) {
  DecodedInput input;
  input.utf8 = text::IsUtf8Text(bytes);
  if (!input.utf8) {
    input.text = bytes;
    return input;
  }
  input.byteOrderMark = std::string_view(bytes).starts_with(kByteOrderMark);
  text::Diagnostics findings;
  input.text = text::Cp437FromFile(bytes, "", &findings);
  std::string_view body = bytes;
  if (input.byteOrderMark) body.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string> originals = LinesOf(body);
  const std::vector<std::string> decoded = LinesOf(input.text);
  std::map<int, DecodedInput::LossyLine> byLine;
  for (const text::Diagnostic& finding : findings.entries()) {
    const auto index = static_cast<std::size_t>(finding.line - 1);
    if (index >= originals.size() || index >= decoded.size()) continue;
    auto& line = byLine[finding.line];
    line.original = originals[index];
    line.decoded = decoded[index];
    line.findings.push_back(finding);
  }
  for (auto& [number, line] : byLine) input.lossy.push_back(std::move(line));
  return input;
}

std::string EncodeOutput(const std::string& output, const DecodedInput& input,
                         std::vector<text::Diagnostic>& lost) {
  if (!input.utf8) return output;
  std::vector<bool> kept(input.lossy.size(), false);
  std::string encoded(input.byteOrderMark ? kByteOrderMark : "");
  for (const std::string& line : LinesOf(output)) {
    std::size_t match = 0;
    while (match < input.lossy.size() && (kept[match] || input.lossy[match].decoded != line)) {
      ++match;
    }
    if (match < input.lossy.size()) {
      kept[match] = true;
      encoded += input.lossy[match].original;
    } else {
      encoded += text::Cp437TextToUtf8(line);
    }
    encoded += "\r\n";
  }
  for (std::size_t i = 0; i < input.lossy.size(); ++i) {
    if (!kept[i])
      lost.insert(lost.end(), input.lossy[i].findings.begin(), input.lossy[i].findings.end());
  }
  return encoded;
}

}  // namespace tools
