#pragma once
// Saving a rolling method to a method file and loading one from it.

#include <optional>
#include <string>

#include "common/screen/context.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// Asks for a file name (confirming an overwrite) and writes the method. An empty name
// saves nothing; a file that cannot be written is reported and the name asked again. Here
// and in LoadMethod a name the folder holds only in another letter case names that file.
void SaveMethod(const app::Context& context, const RollingMethod& method);

// Reads the method of the file `name`, or asks for a name when it is "-". A missing file
// is reported and a name asked for; an empty name gives no method.
std::optional<RollingMethod> LoadMethod(const app::Context& context, const std::string& name);

}  // namespace attributes
