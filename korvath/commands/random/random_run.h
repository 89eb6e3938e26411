#pragma once
// `korvath --random`: a batch of characters made without the screen and written as sheets
// (and JSON documents) under their default file names.

#include <iosfwd>

#include "common/files/file_root.h"
#include "korvath/commands/shared/data_set.h"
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
// cannot be written, 2 when a data file is missing or the output folder does not exist or
// cannot be listed.
int RunRandom(const RandomOptions& options, const files::FileRoot& data, RunStreams streams);

// The batch itself, from the data set read once, into an output folder that exists.
int WriteRandomCharacters(const RandomOptions& options, const DataSet& data,
                          const files::FileRoot& folder, RunStreams streams);

}  // namespace batch
