#pragma once
// `korvath --random`: a batch of characters made without the screen and written as sheets
// (and JSON documents) under their default file names.

#include <iosfwd>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/commands/random/random_options.h"
#include "korvath/sheet_companions/sheet_companions.h"

namespace batch {

struct RunStreams {
  std::ostream& out;      // the summary
  std::ostream& errors;   // errors and progress
  bool progress = false;  // show progress (standard error is a terminal)
};

// Reads the data files of `data`, writes into the options' output folder; returns the exit
// code: 0 when every character was written, 1 when the options cannot be met or a file
// cannot be written, 2 when a data file is missing or the output folder does not exist.
int RunRandom(const RandomOptions& options, const files::FileRoot& data, RunStreams streams);

using sheet_companions::CompanionName;

// The sheet's default file name, with a counter in the name when it or one of its companion
// files exists already: ALDRIC.MK, ALDRIC1.MK, ..., the name part never longer than 8
// characters.
std::string FreeFileName(const files::FileRoot& folder, const std::string& defaultName,
                         const std::vector<CompanionName>& companions);

}  // namespace batch
