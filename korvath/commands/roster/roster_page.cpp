/*
 * Builds the whole page as one string: the style sheet, a heading of two rows and a body row per
 * character. Cell texts come from RosterRow and full headings from RosterHeadings, while the
 * classes and short headings are parallel arrays here. They are matched by column index alone, so
 * adding or moving a column means changing all of them together with the group positions.
 */
#include "korvath/commands/roster/roster_page.h"

#include <string_view>

#include "korvath/commands/roster/roster_row.h"
#include "korvath/html_sheet/html_text.h"

namespace roster {
namespace {

// The printed area is the smaller of both landscape papers less the margins: Letter's
// width (279 mm) and A4's height (210 mm).
constexpr std::string_view kStyle = R"css(
@page { size: landscape; margin: 10mm; }
:root { --ink: #1f1b16; --rule: #6a2016; --faint: #7a6c5b; --paper: #fcf8ef; }
* { box-sizing: border-box; }
html { background: #d8d0bf; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; color: var(--ink);
  font: 8pt/1.25 "DejaVu Serif", "Liberation Serif", Georgia, "Times New Roman", serif; }
.roster { width: 259mm; margin: 8mm auto; padding: 6mm; background: var(--paper);
  box-shadow: 0 1mm 4mm rgba(0, 0, 0, 0.35); }
h1 { margin: 0 0 2mm; font-size: 16pt; font-variant: small-caps; letter-spacing: 0.03em;
  border-bottom: 0.7mm double var(--rule); padding-bottom: 0.8mm; }
table { width: 100%; border-collapse: collapse; background: #fff; border: 0.35mm solid var(--ink); }
th { font-size: 6pt; font-weight: bold; text-transform: uppercase; letter-spacing: 0.04em;
  color: #fff; background: var(--rule); padding: 0.6mm 0.6mm; text-align: center; }
thead tr + tr th { font-size: 5.5pt; font-weight: normal; }
td { padding: 1mm 0.6mm; text-align: center; vertical-align: middle; }
tbody tr { break-inside: avoid; height: 12mm; }
tbody tr + tr { border-top: 0.2mm solid #cfc4ae; }
td.name { text-align: left; font-size: 9pt; font-weight: bold; font-variant: small-caps;
  white-space: nowrap; padding-left: 1.5mm; }
td.race, td.classes, td.alignment { text-align: left; }
td.classes { font-weight: bold; width: 28mm; }
td.alignment { width: 17mm; }
td.hp, td.thac0 { font-size: 11pt; font-weight: bold; width: 9mm; }
td.ac { width: 12mm; }
td.ac span { display: inline-block; width: 10mm; height: 8mm; border: 0.45mm solid var(--ink);
  border-radius: 1.2mm; vertical-align: middle; }
td.save { font-size: 9pt; background: #f6f0e2; width: 7mm; }
td.score { font-size: 9pt; font-weight: bold; white-space: nowrap; width: 7mm; }
td.backstab, td.psp { width: 9mm; }
td.weapons { text-align: left; font-size: 6.5pt; width: 46mm; }
@media print {
  html, .roster { background: none; }
  .roster { width: auto; margin: 0; padding: 0; box-shadow: none; }
}
)css";

// Each column's class, in the order of the headings.
constexpr std::array<std::string_view, kRosterColumns> kColumnClasses{
    "name",  "race",  "classes", "alignment", "hp",       "thac0", "ac",
    "save",  "save",  "save",    "save",      "save",     "score", "score",
    "score", "score", "score",   "score",     "backstab", "psp",   "weapons"};

// The headings as the page shows them: the saving throws and scores in short under a
// heading of their group, each short heading's whole name in its title.
constexpr std::array<std::string_view, kRosterColumns> kShortHeadings{
    "Name", "Race", "Classes", "Alignment", "HP",       "THAC0", "AC",
    "PPD",  "RSW",  "PP",      "BW",        "Sp",       "Str",   "Dex",
    "Con",  "Int",  "Wis",     "Cha",       "Backstab", "PSP",   "Weapon proficiencies"};
// First of the five saving throw columns, 7 to 11, counted from 0 in the order of the headings;
// the scores take 12 to 17.
constexpr std::size_t kFirstSave = 7;
constexpr std::size_t kFirstScore = 12;

// Fills both heading rows in one pass. The upper row gets 7 tall cells, the two group headings and
// 3 more tall cells; the lower row gets the 11 grouped names. In columns that is 7 + 5 + 6 + 3 =
// 21, matching kRosterColumns, so the headings stand over their values.
std::string HeadingRows() {
  std::string groups = "<tr>";
  std::string names = "<tr>";
  for (std::size_t i = 0; i < kRosterColumns; ++i) {
    const std::string cell = "<th title=\"" + html_sheet::Escaped(RosterHeadings()[i]) + "\">" +
                             html_sheet::Escaped(kShortHeadings[i]) + "</th>";
    // A group heading is added once, on reaching its first column. The colspan must equal the
    // number of columns in the group, or the later headings shift sideways.
    if (i == kFirstSave) groups += "<th colspan=\"5\">Saving throws</th>";
    if (i == kFirstScore) groups += "<th colspan=\"6\">Scores</th>";
    // The two groups are adjacent, so one range covers both: column 17 (Cha) is in, column 18
    // (Backstab) is out.
    const bool grouped = i >= kFirstSave && i < kFirstScore + 6;
    if (grouped) {
      names += cell;
    } else {
      // Spans both rows, because the lower row has no cell for this column.
      groups += "<th rowspan=\"2\" title=\"" + html_sheet::Escaped(RosterHeadings()[i]) + "\">" +
                html_sheet::Escaped(kShortHeadings[i]) + "</th>";
    }
  }
  return groups + "</tr>\n" + names + "</tr>\n";
}

// RosterRow's array fixes the cell count at 21, the same length as kColumnClasses, so the shared
// index stays in range.
std::string CharacterRow(const character::Character& c) {
  const auto values = RosterRow(c);
  std::string row = "<tr>";
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The armour class value is an empty text; the bare span is what the style draws as a box to
    // write in. It is markup and so must bypass Escaped, which the other values go through.
    const std::string content =
        i == kArmourClassColumn ? "<span></span>" : html_sheet::Escaped(values[i]);
    row += html_sheet::Element("td", kColumnClasses[i], content);
  }
  return row + "</tr>\n";
}

}  // namespace

std::string RosterPage(const std::vector<character::Character>& party) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Party roster</title>\n<style>" +
      std::string(kStyle) +
      "</style>\n</head>\n<body>\n<main class=\"roster\">\n<h1>Party roster</h1>\n"
      "<table>\n<thead>\n" +
      HeadingRows() + "</thead>\n<tbody>\n";
  // Rows keep the order of the party; an empty party gives a table with headings and an empty
  // body.
  for (const character::Character& c : party) page += CharacterRow(c);
  return page + "</tbody>\n</table>\n</main>\n</body>\n</html>\n";
}

}  // namespace roster
