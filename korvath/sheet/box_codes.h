#pragma once
// The sheet's box-drawing codes are the common ones.

#include "common/text/box_codes.h"

namespace sheet {
namespace codes = text::box;
}  // namespace sheet
