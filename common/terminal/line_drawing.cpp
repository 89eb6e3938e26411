#include "common/terminal/line_drawing.h"

#include <array>

namespace terminal {
namespace {

struct StandIn {
  std::uint8_t code;
  char letter;
};

// Double lines take the single line's letter: terminals' alternate character sets have single
// lines only (curses' own double-line letters fall back to "+", "-" and "|").
constexpr std::array<StandIn, 56> kStandIns = {{
    {179, 'x'}, {180, 'u'}, {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'},
    {186, 'x'}, {187, 'k'}, {188, 'j'}, {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'},
    {193, 'v'}, {194, 'w'}, {195, 't'}, {196, 'q'}, {197, 'n'}, {198, 't'}, {199, 't'},
    {200, 'm'}, {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'}, {205, 'q'}, {206, 'n'},
    {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'}, {211, 'm'}, {212, 'm'}, {213, 'l'},
    {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'},  // box drawing
    {176, 'a'}, {177, 'a'}, {178, 'a'},                          // shades
    {219, '0'}, {220, '0'}, {221, '0'}, {222, '0'}, {223, '0'},  // blocks
    {24, '-'},  {25, '.'},  {26, '+'},  {27, ','},               // arrows
    {30, '-'},  {31, '.'},  {16, '+'},  {17, ','},               // triangles
}};
static_assert(kStandIns.size() == 56);

}  // namespace

char LineDrawingFor(std::uint8_t code) {
  for (const StandIn& standIn : kStandIns) {
    if (standIn.code == code) return standIn.letter;
  }
  return 0;
}

}  // namespace terminal
