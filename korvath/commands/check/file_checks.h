#pragma once
// The registry of data files the check reads, each through the programs' own reader.

#include <span>
#include <string>
#include <string_view>

#include "common/files/file_root.h"
#include "common/text/diagnostics.h"
#include "korvath/commands/check/data_set.h"

namespace data_check {

// What the programs do without the file.
enum class WhenMissing {
  kProgramEnds,  // the program ends after "... is missing !": the check cannot go on
  kStepSkipped,  // its step says so and goes on without it
  kSilent,       // defaults apply
};

struct FileCheck {
  std::string_view name;
  WhenMissing whenMissing;
  // Reads the content with the reader's findings going to `findings`, and keeps what the
  // reference checks need in `data`.
  void (*read)(const std::string& content, const files::FileRoot& folder, DataSet& data,
               text::Diagnostics& findings);
};

// Every checked file, in the order read (worlds.txt first: the others refer to it).
std::span<const FileCheck> FileChecks();

}  // namespace data_check
