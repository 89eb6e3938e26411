#pragma once
// The code page 437 box-drawing codes of the files and screens drawn with frames: the
// character sheet, the summary screen and the spellbook.

namespace text::box {

constexpr char kDivider = '\xB3';          // 179, single vertical
constexpr char kDoubleLeftEnd = '\xB6';    // 182, single line ending on a double frame
constexpr char kFrame = '\xBA';            // 186, double vertical
constexpr char kTopRight = '\xBB';         // 187
constexpr char kBottomRight = '\xBC';      // 188
constexpr char kJoinUp = '\xC1';           // 193, a divider ends above the line
constexpr char kJoinDown = '\xC2';         // 194, a divider starts below the line
constexpr char kSingleLine = '\xC4';       // 196, single horizontal
constexpr char kCross = '\xC5';            // 197
constexpr char kDoubleRightEnd = '\xC7';   // 199, single line starting on a double frame
constexpr char kLastLine = '\xC8';         // 200, bottom left; the sheet's last line holds it
constexpr char kTopLeft = '\xC9';          // 201
constexpr char kDoubleLine = '\xCD';       // 205, double horizontal
constexpr char kDividerOnDouble = '\xCF';  // 207, a divider ending on a double line
constexpr char kDividerFromDouble = '\xD1';  // 209, a divider starting on a double line

}  // namespace text::box
