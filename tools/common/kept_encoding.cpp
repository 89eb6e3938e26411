/*
 * Decodes an input to code page 437 for a converter and brings the result back to the input's
 * encoding. DecodeInput keeps the original bytes of lines that lost characters, and EncodeOutput
 * finds those lines again by their decoded text. Both need the same DecodedInput. An input that is
 * not UTF-8 text passes through both unchanged.
 */
#include "tools/common/kept_encoding.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "common/text/utf8_text.h"

namespace tools {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text's lines split at LF, a CR before it dropped.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final LF adds no empty line: "a\n" gives one line and "a\n\n" gives two.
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
  for (std::string& decoded : LinesOf(input.text))
    input.lines.push_back({std::move(decoded), {}, {}});
  for (const text::Diagnostic& finding : findings.entries()) {
    // Findings count lines from 1. A line of 0 would become a huge index here, which the range
    // check then skips.
    const auto index = static_cast<std::size_t>(finding.line - 1);
    if (index >= originals.size() || index >= input.lines.size()) continue;
    input.lines[index].original = originals[index];
    input.lines[index].lost.push_back(finding);
  }
  return input;
}

std::string EncodeOutput(const std::string& output, const DecodedInput& input,
                         std::vector<text::Diagnostic>& lost) {
  if (!input.utf8) return output;
  // Where each decoded text stands among the input's lines, in order.
  std::map<std::string_view, std::vector<std::size_t>> places;
  // The keys are views into input.lines, which therefore must not change while the map is in use.
  // Indexes are added in rising order, as lower_bound needs.
  for (std::size_t i = 0; i < input.lines.size(); ++i) places[input.lines[i].decoded].push_back(i);
  std::vector<bool> kept(input.lines.size(), false);
  std::size_t next = 0;  // the first input line an output line may still come from
  std::string encoded(input.byteOrderMark ? kByteOrderMark : "");
  for (const std::string& line : LinesOf(output)) {
    const auto found = places.find(line);
    std::optional<std::size_t> from;
    if (found != places.end()) {
      const auto at = std::lower_bound(found->second.begin(), found->second.end(), next);
      if (at != found->second.end()) from = *at;
    }
    if (from && !input.lines[*from].original.empty()) {
      encoded += input.lines[*from].original;
    } else {
      encoded += text::Cp437TextToUtf8(line);
    }
    if (from) {
      kept[*from] = true;
      next = *from + 1;
    }
    encoded += "\r\n";
  }
  // A line that was never matched has lost its characters for good, so its findings are reported.
  for (std::size_t i = 0; i < input.lines.size(); ++i) {
    if (!kept[i]) lost.insert(lost.end(), input.lines[i].lost.begin(), input.lines[i].lost.end());
  }
  return encoded;
}

}  // namespace tools
