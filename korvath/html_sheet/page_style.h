#pragma once
// The style sheet of the HTML sheet: a framed paper sheet on screen; in print, one page of
// A4 or US Letter for a typical character and the pages after it for a long spell list.

#include <string_view>

namespace html_sheet {

std::string_view PageStyle();

}  // namespace html_sheet
