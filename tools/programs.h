#pragma once
// The four converters as programs: name, usage text and conversion.

#include "tools/common/tool_run.h"

namespace tools {

extern const Tool kBrannock;
extern const Tool kClassconv;
extern const Tool kClassconv2;
extern const Tool kSpellconv;

}  // namespace tools
