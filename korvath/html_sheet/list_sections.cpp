/*
 * Builds the two proficiency tables and the spell list, row by row in the order in which the
 * character holds the entries. The character's texts and numbers go in through Value(), which
 * escapes them; fixed labels and finished cells go in through Element(), which takes HTML. The
 * proficiency sections are written even without rows, while the spell section is left out when
 * there are no spells.
 */
#include "korvath/html_sheet/list_sections.h"

#include <span>

#include "korvath/html_sheet/html_text.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_values.h"

namespace html_sheet {
namespace {

using character::Character;

// The labels go in unescaped, so they must be valid HTML already.
std::string HeadRow(std::initializer_list<std::string_view> labels) {
  std::string cells;
  for (std::string_view label : labels) cells += Element("th", "", label);
  return Element("thead", "", Element("tr", "", cells));
}

std::string SlotsLeft(int slotsLeft) {
  // A negative number is treated like zero and writes no line.
  if (slotsLeft <= 0) return std::string();
  return Element("p", "slots-left",
                 "Slots left: " + Value("span", "count", sheet::Plain(slotsLeft)));
}

std::string WeaponRow(const proficiencies::WeaponProficiency& weapon) {
  std::string name = Value("span", "proficiency", weapon.name);
  // Two slots spent at a cost of 1 give the mark, one slot at a cost of 1 does not. By now `name`
  // is HTML, so its cell below is made with Element(); Value() would escape it a second time.
  if (weapon.slotsSpent > weapon.cost) name += " " + Element("span", "specialised", "(sp)");
  return Element("tr", "",
                 Value("td", "slots", sheet::Plain(weapon.slotsSpent)) + Element("td", "", name));
}

std::string NonweaponRow(const proficiencies::NonweaponProficiency& proficiency) {
  return Element("tr", "",
                 Value("td", "slots", sheet::Plain(proficiency.slotsSpent)) +
                     Element("td", "", Value("span", "proficiency", proficiency.name)) +
                     Value("td", "check", proficiency.checkText));
}

std::string WeaponSection(const Character& c) {
  std::string rows;
  for (const auto& weapon : c.weaponProficiencies) rows += WeaponRow(weapon);
  return Element(
      "section", "proficiencies weapon",
      Element("h2", "", "Weapon Proficiencies") +
          Element("table", "", HeadRow({"Slots", "Proficiency"}) + Element("tbody", "", rows)) +
          SlotsLeft(c.weaponSlotsLeft));
}

std::string NonweaponSection(const Character& c) {
  std::string rows;
  for (const auto& proficiency : c.nonweaponProficiencies) rows += NonweaponRow(proficiency);
  return Element(
      "section", "proficiencies nonweapon",
      Element("h2", "", "Non-Weapon Proficiencies") +
          Element("table", "",
                  HeadRow({"Slots", "Proficiency", "Check"}) + Element("tbody", "", rows)) +
          SlotsLeft(c.nonweaponSlotsLeft));
}

std::string SpellRow(const spells::SpellEntry& spell) {
  return Element("tr", "",
                 Value("td", "spell-name", spell.name) +
                     Value("td", "spell-level", sheet::Plain(spell.level)) +
                     Value("td", "spell-source", spell.sourceText) +
                     Value("td", "spell-page", sheet::Plain(spell.page)));
}

// Takes a span, so that a column can be a part of the character's list without copying it.
std::string SpellTable(std::span<const spells::SpellEntry> spells) {
  std::string rows;
  for (const spells::SpellEntry& spell : spells) rows += SpellRow(spell);
  return Element("table", "",
                 HeadRow({"Spell", "Level", "Source", "Page"}) + Element("tbody", "", rows));
}

}  // namespace

std::string ProficiencySections(const Character& character) {
  return WeaponSection(character) + NonweaponSection(character);
}

std::string SpellListSection(const Character& character) {
  const std::span<const spells::SpellEntry> spells(character.spells);
  if (spells.empty()) return std::string();
  if (spells.size() > kSpellsOnFirstPage) {
    return Element("section", "spell-list own-page",
                   Element("h2", "", "Spells") + SpellTable(spells));
  }
  // A short list in two columns, read down the first, so the first page keeps room for it.
  const std::size_t firstColumn = (spells.size() + 1) / 2;
  return Element(
      "section", "spell-list",
      Element("h2", "", "Spells") +
          Element("div", "spell-columns",
                  SpellTable(spells.first(firstColumn)) + SpellTable(spells.subspan(firstColumn))));
}

}  // namespace html_sheet
