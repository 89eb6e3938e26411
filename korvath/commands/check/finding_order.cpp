#include "korvath/commands/check/finding_order.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <span>
#include <string_view>

namespace data_check {
namespace {

using text::Diagnostic;

enum class Source { kRead, kReference, kAtTheTable };

struct Tagged {
  Diagnostic finding;
  Source source;
};

// Reader findings after which the rest of a record is read from the wrong lines. A file that
// ends inside a record drops it, so the references of the record before it stay its own.
struct CauseKind {
  std::string_view start;
  bool spoilsReferences;
};
constexpr std::array<CauseKind, 3> kCauses = {{
    {"line cut to ", true},
    {"saving throw item ", true},
    {"file ends inside ", false},
}};

std::optional<CauseKind> CauseOf(const Tagged& tagged) {
  if (tagged.source != Source::kRead) return std::nullopt;
  for (const CauseKind& cause : kCauses) {
    if (tagged.finding.message.starts_with(cause.start)) return cause;
  }
  return std::nullopt;
}

std::vector<Tagged> Tag(const Found& found) {
  std::vector<Tagged> all;
  const auto add = [&](const std::vector<Diagnostic>& findings, Source source) {
    for (const Diagnostic& finding : findings) all.push_back({finding, source});
  };
  add(found.read, Source::kRead);
  add(found.references, Source::kReference);
  add(found.atTheTable, Source::kAtTheTable);
  return all;
}

// By file rank, then by line with line 0 (the whole file) last; the order found within a line.
void SortByPlace(std::vector<Tagged>& all, const std::vector<std::string>& files) {
  const auto rank = [&](const std::string& file) {
    return std::find(files.begin(), files.end(), file) - files.begin();
  };
  const auto line = [](const Diagnostic& finding) {
    return finding.line == 0 ? INT_MAX : finding.line;
  };
  std::stable_sort(all.begin(), all.end(), [&](const Tagged& a, const Tagged& b) {
    const auto rankA = rank(a.finding.file), rankB = rank(b.finding.file);
    return rankA != rankB ? rankA < rankB : line(a.finding) < line(b.finding);
  });
}

// The record a finding belongs to: the index of the last start at or before its line; none
// for a file without known records, a line before the first record or the whole file.
std::optional<std::size_t> RecordOf(const Diagnostic& finding, const RecordStarts& starts) {
  const auto found = starts.find(finding.file);
  if (found == starts.end() || finding.line == 0) return std::nullopt;
  const std::vector<int>& lines = found->second;
  const auto after = std::upper_bound(lines.begin(), lines.end(), finding.line);
  if (after == lines.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - lines.begin() - 1);
}

// One record's findings, its cause first when its reading went wrong.
void FoldRecord(std::span<const Tagged> record, std::vector<Diagnostic>& out) {
  const auto cause = std::find_if(record.begin(), record.end(),
                                  [](const Tagged& t) { return CauseOf(t).has_value(); });
  if (cause == record.end()) {
    for (const Tagged& tagged : record) out.push_back(tagged.finding);
    return;
  }
  const bool spoilsReferences = CauseOf(*cause)->spoilsReferences;
  const int causeLine = cause->finding.line;
  std::vector<Diagnostic> atTheTable;
  int following = 0;
  for (auto it = record.begin(); it != record.end(); ++it) {
    if (it == cause) continue;
    if (it->source == Source::kAtTheTable) {
      atTheTable.push_back({it->finding.file, causeLine, it->finding.message});
    } else if (it->finding.line >= causeLine ||
               (it->source == Source::kReference && spoilsReferences)) {
      ++following;
    } else {
      out.push_back(it->finding);
    }
  }
  out.push_back(cause->finding);
  out.insert(out.end(), atTheTable.begin(), atTheTable.end());
  if (following > 0) {
    out.push_back({cause->finding.file, causeLine,
                   "... " + std::to_string(following) +
                       (following == 1 ? " more finding in this record follows from it"
                                       : " more findings in this record follow from it")});
  }
}

// A finding about one numbered field of a row: `THAC0 3 "x" unreadable: 0 taken` is the
// label "THAC0", the number 3 and the rest " unreadable: 0 taken" (the quoted text dropped).
struct Numbered {
  std::string label;
  int number = 0;
  std::string rest;
};

std::optional<Numbered> NumberedField(const std::string& message) {
  for (std::size_t at = message.find(' '); at != std::string::npos;
       at = message.find(' ', at + 1)) {
    std::size_t end = at + 1;
    while (end < message.size() && message[end] >= '0' && message[end] <= '9') ++end;
    if (end == at + 1 || end - at > 4 || message.compare(end, 2, " \"") != 0) continue;
    const std::size_t quoteEnd = message.find('"', end + 2);
    if (quoteEnd == std::string::npos) return std::nullopt;
    return Numbered{message.substr(0, at), std::stoi(message.substr(at + 1, end - at - 1)),
                    message.substr(quoteEnd + 1)};
  }
  return std::nullopt;
}

// Within each line, the findings of one field over consecutive numbers become one
// ("THAC0 1 to 20 unreadable: 0 taken"), standing where the first of them stood.
std::vector<Tagged> MergeRows(const std::vector<Tagged>& all) {
  std::vector<Tagged> merged;
  std::vector<bool> taken(all.size(), false);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (taken[i]) continue;
    const Diagnostic& first = all[i].finding;
    const auto field = NumberedField(first.message);
    int last = field ? field->number : 0;
    for (std::size_t j = i + 1; field && j < all.size() && all[j].finding.line == first.line &&
                                all[j].finding.file == first.file;
         ++j) {
      const auto next = NumberedField(all[j].finding.message);
      if (taken[j] || !next || next->label != field->label || next->rest != field->rest ||
          next->number != last + 1) {
        continue;
      }
      taken[j] = true;
      last = next->number;
    }
    merged.push_back(all[i]);
    if (field && last != field->number) {
      merged.back().finding.message = field->label + " " + std::to_string(field->number) + " to " +
                                      std::to_string(last) + field->rest;
    }
  }
  return merged;
}

}  // namespace

std::vector<Diagnostic> OrderFindings(const Found& found, const std::vector<std::string>& files,
                                      const RecordStarts& starts) {
  std::vector<Tagged> sorted = Tag(found);
  SortByPlace(sorted, files);
  const std::vector<Tagged> all = MergeRows(sorted);
  std::vector<Diagnostic> out;
  for (std::size_t begin = 0; begin < all.size();) {
    const auto record = RecordOf(all[begin].finding, starts);
    std::size_t end = begin + 1;
    while (record && end < all.size() && all[end].finding.file == all[begin].finding.file &&
           RecordOf(all[end].finding, starts) == record) {
      ++end;
    }
    FoldRecord(std::span<const Tagged>(all).subspan(begin, end - begin), out);
    begin = end;
  }
  return out;
}

}  // namespace data_check
