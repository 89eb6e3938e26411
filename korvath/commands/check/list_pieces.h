#pragma once
// The pieces of a list text such as "MK,IT" or "Fighter,Ranger", for the reference checks.

#include <string>
#include <string_view>
#include <vector>

namespace data_check {

// The pieces between the separators, blanks around them removed, empty pieces left out.
std::vector<std::string> ListPieces(std::string_view list, char separator);

}  // namespace data_check
