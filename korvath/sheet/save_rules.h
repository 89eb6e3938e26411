#pragma once
// What the save dialogue decides without the screen: the name's form, the default file
// name, and the player's lines carried over from an old sheet.

#include <string>
#include <string_view>

namespace sheet {

// The name with its first character upper-cased.
std::string CapitalisedName(std::string_view name);
// Up to eight letters and digits of the name, as typed, then "." and the world's code.
std::string DefaultFileName(std::string_view name, std::string_view worldCode);
// Every byte after the sheet's last line (text::IsFrameLastLine) in an old character file,
// exactly as it stands; nothing when the file holds no such line.
std::string PlayerLinesAfterSheet(const std::string& oldFile);

}  // namespace sheet
