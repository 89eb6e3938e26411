/*
 * Hands out one fixed block of CSS that dresses the HTML sheet for screen and for print. The plain
 * rules come first; the @media print block at the end takes back the backdrop, fixed width,
 * padding and shadow that make the sheet look like paper on screen. That block must stay last,
 * because its .sheet rule has the same specificity as the earlier one and wins only by coming
 * later. The text is a literal, so the view stays valid for the whole run. The @page rule sets a
 * margin but no size, which leaves the paper to the printer or another @page rule.
 */
#include "korvath/html_sheet/page_style.h"

namespace html_sheet {

// The printed area is the smaller of both papers less the margins: A4's width (210 mm) and
// US Letter's height (279 mm), so the same page fits either.
std::string_view PageStyle() {
  // The sizes hang together: 210 mm less two 11 mm margins is the 188 mm of .sheet, and 279 mm
  // less the same leaves 257 mm of height. With border-box the 7 mm padding lies inside the 188
  // mm, so content gets 174 mm on screen. print-color-adjust keeps the dark bar behind the white
  // h2 text, which could vanish on paper if the browser dropped backgrounds. A section is kept
  // whole at a page break, except .spell-list.own-page, which starts a new page and may run on;
  // its rows stay whole and table-header-group lets the headings repeat on each page.
  return R"css(
@page { margin: 11mm; }
:root { --ink: #1f1b16; --rule: #6a2016; --faint: #7a6c5b; --paper: #fcf8ef; --shade: #f1e8d4; }
* { box-sizing: border-box; }
html { background: #d8d0bf; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; color: var(--ink);
  font: 8.5pt/1.25 "DejaVu Serif", "Liberation Serif", Georgia, "Times New Roman", serif; }
.sheet { width: 188mm; margin: 8mm auto; padding: 7mm; background: var(--paper);
  box-shadow: 0 1mm 4mm rgba(0, 0, 0, 0.35); }
.sheet > * + * { margin-top: 2mm; }
h1, h2, h3, dl, dd, ul, p { margin: 0; }
h1 { font-size: 19pt; font-variant: small-caps; letter-spacing: 0.03em; line-height: 1.2;
  border-bottom: 0.7mm double var(--rule); padding-bottom: 0.8mm; overflow-wrap: anywhere; }
dd, td, p { overflow-wrap: anywhere; }
h2 { font-size: 7pt; font-weight: bold; text-transform: uppercase; letter-spacing: 0.14em;
  color: #fff; background: var(--rule); padding: 0.5mm 2mm; }
section { border: 0.35mm solid var(--ink); background: #fff; break-inside: avoid; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 0.35mm 2mm; vertical-align: baseline; }
tbody tr + tr, .panel tr + tr { border-top: 0.1mm solid #d9cfbd; }
thead th { font-size: 6.5pt; font-weight: normal; text-transform: uppercase;
  letter-spacing: 0.08em; color: var(--faint); text-align: left; }
dt { font-size: 6pt; text-transform: uppercase; letter-spacing: 0.08em; color: var(--faint); }

.identity { display: grid; grid-template-columns: 1fr auto; gap: 1.5mm 5mm; align-items: end; }
.identity h1 { grid-column: 1 / -1; }
.who { display: grid; grid-template-columns: 1fr 1fr 1fr; gap: 1.2mm 4mm; }
.who dd { font-size: 10pt; border-bottom: 0.2mm solid var(--ink); min-height: 5mm; }
.who .classes { grid-column: span 2; }
.who ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 0 4mm; }
.class-level { font-weight: bold; }
.combat { display: flex; gap: 1.5mm; }
.combat .fact { min-width: 18mm; border: 0.45mm solid var(--ink); border-radius: 1.2mm;
  background: #fff; text-align: center; padding: 0.6mm 1mm; }
.combat dt { font-size: 5.4pt; letter-spacing: 0.02em; white-space: nowrap; }
.combat dd { font-size: 15pt; font-weight: bold; min-height: 7mm; line-height: 7mm; }

.abilities .attribute { display: grid; grid-template-columns: 28mm 23mm 1fr; align-items: center;
  padding: 0.3mm 0; }
.abilities .attribute + .attribute { border-top: 0.15mm solid #cfc4ae; }
.attribute h3 { font-size: 9.5pt; font-variant: small-caps; padding-left: 2mm; }
.attribute .score { font-size: 11.5pt; font-weight: bold; text-align: center; white-space: nowrap;
  border: 0.45mm solid var(--ink); border-radius: 1.2mm; padding: 0; margin-right: 2mm; }
.grants { display: grid; grid-template-columns: repeat(6, 1fr); gap: 0 1.5mm; padding-right: 2mm; }
.grant { border-left: 0.15mm solid #cfc4ae; padding-left: 1.2mm; }
.grant dt { font-size: 5.6pt; letter-spacing: 0.02em; white-space: nowrap; }
.grant dd { font-size: 9.5pt; font-weight: bold; white-space: nowrap; }

.panels { display: grid; grid-template-columns: 1.15fr 1fr 1fr; gap: 2.5mm; align-items: start; }
.stack > * + * { margin-top: 2.5mm; }
.panel th { text-align: left; font-weight: normal; }
.panel td { text-align: right; font-weight: bold; }
.spells-per-level th, .spells-per-level td { text-align: center; padding: 0.35mm 0.6mm; }
.spells-per-level tr > th:first-child { text-align: left; padding-left: 2mm; }
.spells-per-level .levels th { font-size: 6.5pt; color: var(--faint); }

.lists { display: grid; grid-template-columns: 1fr 1fr; gap: 2.5mm; align-items: start; }
td.slots { width: 11mm; text-align: center; font-weight: bold; }
td.check { white-space: nowrap; }
.specialised { font-size: 7pt; color: var(--rule); font-weight: bold; }
.slots-left { padding: 0.5mm 2mm; border-top: 0.2mm solid var(--ink); background: var(--shade); }
.slots-left .count { font-weight: bold; }

.notes > div { padding: 0.8mm 2mm; columns: 2; column-gap: 5mm; }
.notes-of { break-inside: avoid; padding-bottom: 0.8mm; }
.notes-name { font-size: 8.5pt; font-variant: small-caps; color: var(--rule); }
.note + .note { margin-top: 0.5mm; }
.spell-list td.spell-level, .spell-list td.spell-page { text-align: right; width: 12mm; }
.spell-list thead { display: table-header-group; }
.spell-columns { display: grid; grid-template-columns: 1fr 1fr; column-gap: 3mm; align-items: start; }
.spell-list tr { break-inside: avoid; }
.spell-list.own-page { break-inside: auto; }

@media print {
  html, .sheet { background: none; }
  .sheet { width: auto; margin: 0; padding: 0; box-shadow: none; }
  .spell-list.own-page { break-before: page; }
}
)css";
}

}  // namespace html_sheet
