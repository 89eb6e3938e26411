#pragma once
// korvath --raise: every sheet named raised and saved over itself, one line each.

#include <ostream>

#include "common/files/file_root.h"
#include "korvath/commands/raise/raise_options.h"

namespace raising {

// Raises the sheets in their order with one random source, from the data files of `data`.
// A raised sheet is one line on `out` ("FILE: what changed"); a sheet that cannot be read,
// raised or written is one line on `err` and stays as it was, and the others are still
// raised. Returns 0 when all were raised, 1 when some were not, 2 when a data file is
// missing (then no sheet is touched).
int RunRaise(const RaiseOptions& options, const files::FileRoot& data, std::ostream& out,
             std::ostream& err);

}  // namespace raising
