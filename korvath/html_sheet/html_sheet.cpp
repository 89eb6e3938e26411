/*
 * Builds the whole page by joining strings: a head with the title and the style, then one article
 * that holds the sections. Each section function gets the same character and returns finished
 * HTML, so the order of the operands is the order on the page. The notes and the spell list come
 * back empty when they have nothing to show.
 */
#include "korvath/html_sheet/html_sheet.h"

#include "korvath/html_sheet/ability_section.h"
#include "korvath/html_sheet/html_text.h"
#include "korvath/html_sheet/identity_section.h"
#include "korvath/html_sheet/list_sections.h"
#include "korvath/html_sheet/notes_section.h"
#include "korvath/html_sheet/page_style.h"
#include "korvath/html_sheet/panel_sections.h"

namespace html_sheet {
namespace {

using character::Character;

// The name is data and has to be escaped; the style goes in as it is, since browsers decode no
// character references inside a style element.
std::string Head(const Character& character) {
  return Element("head", "",
                 "<meta charset=\"utf-8\">"
                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">" +
                     Element("title", "", Escaped(character.name) + " - character sheet") +
                     Element("style", "", PageStyle()));
}

std::string Panels(const Character& character) {
  return Element(
      "div", "panels",
      SavingThrowPanel(character) + ThievingPanel(character) +
          Element("div", "stack", SpellsPerLevelPanel(character) + PsionicsPanel(character)));
}

std::string Body(const Character& character) {
  return Element(
      "body", "",
      Element("article", "sheet",
              IdentitySection(character) + AbilitySection(character) + Panels(character) +
                  Element("div", "lists", ProficiencySections(character)) +
                  NotesSection(character) + SpellListSection(character)));
}

}  // namespace

// The doctype has to come first, or browsers lay the page out in quirks mode.
std::string HtmlSheet(const Character& character) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n" + Head(character) + "\n" + Body(character) +
         "\n</html>\n";
}

// The old extension stays, so "Elwen.DL" and "Elwen.MK" get separate pages.
std::string HtmlFileName(const std::string& sheetFileName) {
  return sheetFileName + ".html";
}

}  // namespace html_sheet
