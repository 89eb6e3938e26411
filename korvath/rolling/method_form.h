#pragma once
// The entry form of a user-defined rolling method.

#include <string>
#include <string_view>

#include "common/screen/context.h"
#include "korvath/rolling/method_fields.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// The example column text of one field: the six built-in methods of the world's set, each
// right-aligned in three characters, a blank between.
std::string ExampleColumns(const MethodSet& set, const MethodField& field);

// Shows the form, reads the sixteen fields (asking a value outside its range again), then
// offers to save the method. Returns the method typed.
RollingMethod EnterMethod(const app::Context& context, std::string_view worldCode);

}  // namespace attributes
