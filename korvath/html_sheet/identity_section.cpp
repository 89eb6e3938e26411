/*
 * Builds the head of the sheet from the inside out: the small elements are made first, and their
 * strings become the content of the element around them. IdentitySection puts the name before the
 * two lists from Who and Combat, which share Fact for their labelled values.
 */
#include "korvath/html_sheet/identity_section.h"

#include "korvath/html_sheet/html_text.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_values.h"

namespace html_sheet {
namespace {

using character::Character;

// A labelled value: the label above, the value in the class that names it.
std::string Fact(std::string_view label, std::string_view cls, std::string_view cp437Value) {
  // The label is inserted unescaped and must be HTML already; the value may be raw CP437, since
  // Value escapes it.
  return Element("div", "fact", Element("dt", "", label) + Value("dd", cls, cp437Value));
}

// Each class with its level: "Fighter 2", "Mage 2".
std::string ClassList(const Character& character) {
  std::string items;
  for (const classes::ClassEntry& entry : character.classes) {
    // Value trims each text, so the blank has to be added between the spans; without it the page
    // would read "Fighter2".
    items += Element("li", "class",
                     Value("span", "class-name", entry.name) + " " +
                         Value("span", "class-level", sheet::Plain(entry.level)));
  }
  return Element("div", "fact classes",
                 Element("dt", "", "Class(es)") + Element("dd", "", Element("ul", "", items)));
}

std::string Who(const Character& c) {
  return Element("dl", "who",
                 Fact("Race", "race", sheet::RaceName(c)) + ClassList(c) +
                     Fact("Alignment", "alignment", c.alignment) +
                     Fact("World", "world", c.world.name) +
                     Fact("Experience", "experience", sheet::Plain(c.experience)));
}

std::string Combat(const Character& c) {
  std::string facts = Fact("Hit Points", "hit-points", sheet::Plain(c.hitPoints)) +
                      Fact("THAC0", "thac0", sheet::Plain(sheet::WrittenThac0(c))) +
                      Fact("AC", "armour-class", "");
  const int backstab = sheet::BackstabMultiplier(c);
  // A multiplier of 0 drops the box altogether, unlike AC, whose box is written with an empty
  // value.
  if (backstab > 0) facts += Fact("Backstab mult.", "backstab", sheet::Plain(backstab));
  if (c.psionicStrength > 0) facts += Fact("PSP", "psp", sheet::Plain(c.psionicStrength));
  return Element("dl", "combat", facts);
}

}  // namespace

std::string IdentitySection(const Character& character) {
  return Element("header", "identity",
                 Value("h1", "name", character.name) + Who(character) + Combat(character));
}

}  // namespace html_sheet
