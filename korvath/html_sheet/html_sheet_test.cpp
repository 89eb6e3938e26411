/*
 * Checks the HTML page as text: characters from the shared test set are changed where a test needs
 * it, rendered with HtmlSheet(), and read back with regular expressions and searches. Part() cuts
 * out a stretch of the page, and Values() and LabelledValues() list the texts found in it. The
 * lists are mostly compared whole, so a missing, doubled or misplaced value fails as surely as a
 * wrong one. The helpers rely on the exact markup, with the class as the first attribute and no
 * blanks between tags, so a change of markup can fail tests although the page looks the same.
 */
#include "korvath/html_sheet/html_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/testing/harness.h"
#include "korvath/html_sheet/list_sections.h"
#include "korvath/html_sheet/notes_section.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace html_sheet {
namespace {

using namespace sheet::test_characters;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// The texts of the leaf elements whose class is exactly `cls`, in page order.
Texts Values(const std::string& html, const std::string& cls) {
  // The back reference makes the closing tag match the opening one, and [^<]* rules out elements
  // with children. An element with a second class, such as "spell-list own-page", is not found
  // under "spell-list". The class goes into the pattern unescaped, so it must hold no regex
  // characters.
  const std::regex element("<(\\w+) class=\"" + cls + "\">([^<]*)</\\1>");
  Texts texts;
  for (std::sregex_iterator it(html.begin(), html.end(), element), end; it != end; ++it) {
    texts.push_back((*it)[2]);
  }
  return texts;
}

// The part of the page from the opening tag of the element of class `cls` to the next
// opening tag of `next` (or the end).
std::string Part(const std::string& html, const std::string& cls, const std::string& next) {
  // The part begins at the class attribute, not at the "<" before it. A class that is not on the
  // page gives an empty string, which then yields empty lists in the comparisons.
  const std::size_t start = html.find("class=\"" + cls + "\"");
  if (start == std::string::npos) return std::string();
  // Searching from start + 1 lets `next` be a text that also matches at the start itself, as when
  // one attribute section is cut off at the following one.
  const std::size_t end = html.find(next, start + 1);
  return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Label and value pairs of a part: "<dt>L</dt><dd>V</dd>" or "<th>L</th><td>V</td>".
Pairs LabelledValues(const std::string& part) {
  // Groups 1 and 3 are the tags, needed only for the back references; 2 and 4 are the label and
  // the value. Both elements must be without attributes and follow each other directly.
  const std::regex pair("<(dt|th)>([^<]*)</\\1><(dd|td)>([^<]*)</\\3>");
  Pairs pairs;
  for (std::sregex_iterator it(part.begin(), part.end(), pair), end; it != end; ++it) {
    pairs.emplace_back((*it)[2], (*it)[4]);
  }
  return pairs;
}

// Counts occurrences that do not overlap. The piece must not be empty, or the search would stay at
// the same place for ever.
std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + piece.size())) {
    ++count;
  }
  return count;
}

// The page's body before the notes, which name the race and the classes again.
std::string BodyOf(const std::string& html) {
  const std::size_t body = html.find("<body>");
  // The spell list comes after the notes, so it is cut off too. On a page without notes the second
  // find gives npos, and the length is then so large that substr runs to the end.
  return html.substr(body, html.find("<section class=\"notes\">") - body);
}

// A fighter/mage/thief with psionics, thieving skills, both kinds of proficiency, wizard
// spells and notes; numbers chosen so that each one is told apart from the others.
character::Character FullCharacter() {
  character::Character c = Multiclass();
  c.hitPoints = 47;
  c.experience = 123456;
  c.thac0 = 17;
  c.abilityModifiers.hitProbability = 2;  // THAC0 15 written
  // These five, like the psionic powers and thieving skills below, are in the order in which the
  // panels are expected to list them.
  c.savingThrows = {13, 11, 12, 14, 10};
  c.psionicPowers = {4, 3, 7, 2};
  c.psionicStrength = 57;
  c.wizardSpellsPerLevel = {3, 2, 1};
  c.thievingSkills = {35, 29, 21, 33, 25, 22, 71, 6};
  c.weaponProficiencies = {Weapon("Long Sword", 2, 1), Weapon("Short Bow", 1, 1)};
  c.weaponSlotsLeft = 3;
  return c;
}

TEST(HtmlSheet, EveryValueOfTheIdentityAndCombatStandsOnceInItsPlace) {
  const std::string page = HtmlSheet(FullCharacter());
  EXPECT_EQ(Values(page, "name"), Texts{"Elwen Swiftfoot"});
  EXPECT_EQ(Values(page, "race"), Texts{"Half-Elf"});
  EXPECT_EQ(Values(page, "class-name"), (Texts{"Fighter", "Mage", "Thief"}));
  EXPECT_EQ(Values(page, "class-level"), (Texts{"2", "2", "3"}));
  EXPECT_EQ(Values(page, "alignment"), Texts{"Chaotic Good"});
  EXPECT_EQ(Values(page, "world"), Texts{"Dragonlance"});
  EXPECT_EQ(Values(page, "experience"), Texts{"123456"});
  EXPECT_EQ(Values(page, "hit-points"), Texts{"47"});
  EXPECT_EQ(Values(page, "thac0"), Texts{"15"});
  // One empty text, not an empty list: the element has to be on the page with nothing in it.
  EXPECT_EQ(Values(page, "armour-class"), Texts{""});
  EXPECT_EQ(Values(page, "backstab"), Texts{"2"});
  EXPECT_EQ(Values(page, "psp"), Texts{"57"});
  const std::string body = BodyOf(page);
  // The angle brackets tie 47 and 57 to the whole text of an element, so the same digits inside a
  // longer number do not count.
  for (const char* text :
       {"Elwen Swiftfoot", "Half-Elf", "Chaotic Good", "Dragonlance", "123456", ">47<", ">57<"}) {
    EXPECT_EQ(Count(body, text), 1u) << text;
  }
}

TEST(HtmlSheet, EachAttributeShowsItsScoreAndEveryValueItsTableGrants) {
  character::Character c = FullCharacter();
  c.attributes[attributes::kStrength].score = 18;
  // A value of 100 is expected on the page as "18 (00)".
  c.attributes[attributes::kStrength].exceptionalStrength = 100;
  // The numbers run in the order of the table below. Some change shape on the way: 16 and 6 share
  // the cell "16(6)", the 6 for regeneration becomes "1/6 turns", 4 becomes "4th-lvl", and 100 for
  // spell failure is shown as "-".
  SetGrants(
      c, {3, 6, 335, 480, 16, 6, 40, 2, 2, -3, 1, 88, 92, -1, 6, 5, 70, 11, 4, 2, 100, 5, -1, 1});
  const std::string page = HtmlSheet(c);
  struct Expected {
    const char* attribute;
    const char* score;
    Pairs grants;
  };
  const Expected expected[] = {
      {"strength",
       "18 (00)",
       {{"Hit Prob.", "+3"},
        {"Damage Adj.", "+6"},
        {"Weight Allow.", "335"},
        {"Max. Press", "480"},
        {"Open Doors", "16(6)"},
        {"Bend Bars", "40%"}}},
      {"dexterity",
       "17",
       {{"Reaction Adj.", "+2"}, {"Missile Adj.", "2"}, {"Defensive Adj.", "-3"}}},
      {"constitution",
       "14",
       {{"Hit Point Adj.", "+1"},
        {"System Shock", "88%"},
        {"Resurrect. Surv.", "92%"},
        {"Poison Save", "-1"},
        {"Regeneration", "1/6 turns"}}},
      {"intelligence",
       "16",
       {{"# of Languages", "5"},
        {"Learn Spell", "70%"},
        {"Max. Spell #", "11"},
        {"Spell Immunity", "4th-lvl"}}},
      {"wisdom", "10", {{"Mag. Def. Adj.", "+2"}, {"Spell Failure", "-"}}},
      {"charisma",
       "12",
       {{"Max. # Henchmen", "5"}, {"Loyalty Base", "-1"}, {"Reaction Adj.", "+1"}}},
  };
  for (const Expected& e : expected) {
    const std::string part =
        Part(page, std::string("attribute ") + e.attribute, "class=\"attribute ");
    EXPECT_EQ(Values(part, "score"), Texts{e.score}) << e.attribute;
    // An attribute with no other after it gets a part that runs to the end of the page; the cut at
    // the first </section> keeps the pairs of later panels out.
    EXPECT_EQ(LabelledValues(part.substr(0, part.find("</section>"))), e.grants) << e.attribute;
  }
}

TEST(HtmlSheet, SavingThrowsThievingSkillsAndPsionicPowersStandInTheirPanels) {
  const std::string page = HtmlSheet(FullCharacter());
  EXPECT_EQ(LabelledValues(Part(page, "panel saving-throws", "<section")),
            (Pairs{{"vs. Paral./Poison/Death", "13"},
                   {"vs. Rod/Staff/Wand", "11"},
                   {"vs. Petrific./Polymorph", "12"},
                   {"vs. Breath Weapon", "14"},
                   {"vs. Spells", "10"}}));
  EXPECT_EQ(LabelledValues(Part(page, "panel thieving", "<section")),
            (Pairs{{"Pick Pockets", "35%"},
                   {"Open Locks", "29%"},
                   {"Find/Remove Traps", "21%"},
                   {"Move Silently", "33%"},
                   {"Hide in Shadows", "25%"},
                   {"Detect Noise", "22%"},
                   {"Climb Walls", "71%"},
                   {"Read Languages", "6%"}}));
  EXPECT_EQ(
      LabelledValues(Part(page, "panel psionics", "<section")),
      (Pairs{{"Disciplines", "4"}, {"Sciences", "3"}, {"Devotions", "7"}, {"Defense Modes", "2"}}));
}

TEST(HtmlSheet, SpellsPerLevelShowNineWizardLevelsAndSevenPriestLevels) {
  character::Character c = FullCharacter();
  c.priestSpellsPerLevel = {5, 4, 3, 2, 1, 1, 1, 9, 9};  // levels 8 and 9 are never shown
  const std::string panel = Part(HtmlSheet(c), "panel spells-per-level", "<section");
  // Matches plain td cells only; a th, or a td with a class, is not counted as a level.
  const std::regex cell("<td>([^<]*)</td>");
  // Takes the row by its class and stops at the end of that row, so the two kinds of caster are
  // read apart.
  auto cells = [&](const std::string& row) {
    const std::string part = Part(panel, row, "</tr>");
    Texts texts;
    for (std::sregex_iterator it(part.begin(), part.end(), cell), end; it != end; ++it) {
      texts.push_back((*it)[1]);
    }
    return texts;
  };
  // Only three wizard levels are set; the other six are zero and still written as "0". The
  // priest's last two cells are empty instead, although the character holds 9 there.
  EXPECT_EQ(cells("wizard"), (Texts{"3", "2", "1", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(cells("priest"), (Texts{"5", "4", "3", "2", "1", "1", "1", "", ""}));
}

TEST(HtmlSheet, ProficienciesShowSlotsNamesChecksAndSlotsLeft) {
  const std::string page = HtmlSheet(FullCharacter());
  const std::string weapon = Part(page, "proficiencies weapon", "<section");
  EXPECT_EQ(Values(weapon, "slots"), (Texts{"2", "1"}));
  EXPECT_EQ(Values(weapon, "proficiency"), (Texts{"Long Sword", "Short Bow"}));
  EXPECT_EQ(Values(weapon, "specialised"), Texts{"(sp)"});  // the first: 2 slots at cost 1
  // This is the number of slots left, the 3 set in FullCharacter(), not the number of rows, which
  // is two.
  EXPECT_EQ(Values(weapon, "count"), Texts{"3"});
  const std::string nonweapon = Part(page, "proficiencies nonweapon", "<section");
  EXPECT_EQ(Values(nonweapon, "slots"), (Texts{"1", "1", "1"}));
  EXPECT_EQ(Values(nonweapon, "proficiency"), (Texts{"Reading/Writing", "Spellcraft", "Tumbling"}));
  EXPECT_EQ(Values(nonweapon, "check"), (Texts{"Int +1", "Int -2", "Dex +0"}));
  EXPECT_EQ(Values(nonweapon, "count"), Texts{"2"});
}

TEST(HtmlSheet, NoSlotsLeftShowsNoSlotsLine) {
  character::Character c = FullCharacter();
  // Both kinds have to be zero, since the search covers the whole page and either section would
  // write the line.
  c.weaponSlotsLeft = 0;
  c.nonweaponSlotsLeft = 0;
  EXPECT_EQ(HtmlSheet(c).find("Slots left"), std::string::npos);
}

TEST(HtmlSheet, SpellListAndNotesKeepTheCharactersOrder) {
  const std::string page = HtmlSheet(FullCharacter());
  // Not in alphabetical order, so sorting by name would fail here. Three spells are split into a
  // column of two and a column of one, and reading the tables one after the other still gives the
  // character's order.
  EXPECT_EQ(Values(page, "spell-name"), (Texts{"Magic Missile", "Sleep", "Protection From Evil"}));
  EXPECT_EQ(Values(page, "spell-level"), (Texts{"1", "1", "1"}));
  EXPECT_EQ(Values(page, "spell-source"),
            (Texts{"Player's Handbook", "Player's Handbook", "Tome of Magic"}));
  EXPECT_EQ(Values(page, "spell-page"), (Texts{"173", "187", "5"}));
  // Each record's lines joined into one paragraph under its name.
  EXPECT_EQ(Values(page, "notes-name"), (Texts{"Half-Elf", "Mage", "Thief"}));
  EXPECT_EQ(Values(page, "note"),
            (Texts{"Infravision 60 feet. 30% resistance to sleep and charm spells.",
                   "Cannot wear armour while casting.", "Backstab from behind."}));
}

TEST(HtmlSheet, NotesAreParagraphsAndAnEmptyLineStartsANewOne) {
  struct Case {
    std::vector<std::string> lines;
    Texts paragraphs;
  };
  // A line of blanks counts as empty, several empty lines in a row make a single break, and an
  // empty line at the start makes no paragraph. In the fourth case "Second," and "still second."
  // are joined, and the two empty lines before "Third." add nothing between them.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"One line."}, {"One line."}},
      {{"A sentence that runs", "  on the next line.", "And another."},
       {"A sentence that runs on the next line. And another."}},
      {{"First.", "", "Second,", "still second.", "   ", "", "Third."},
       {"First.", "Second, still second.", "Third."}},
      {{"", "After an empty line."}, {"After an empty line."}},
  };
  for (const Case& c : cases) EXPECT_EQ(Paragraphs(c.lines), c.paragraphs);
  character::Character nameless = FullCharacter();
  for (auto& entry : nameless.classes) entry.description.clear();
  nameless.race->description.clear();
  EXPECT_EQ(HtmlSheet(nameless).find("Notes"), std::string::npos) << "no section without notes";
  // The race and the other classes stay without a description, so a single heading shows that
  // records without notes do not write their names.
  nameless.classes[0].description = {"Only the fighter has notes."};
  EXPECT_EQ(Values(HtmlSheet(nameless), "notes-name"), Texts{"Fighter"});
}

TEST(HtmlSheet, WhatTheCharacterLacksIsLeftOut) {
  const std::string page = HtmlSheet(Fighter());
  // "class=\"spell-list" lacks its closing quote on purpose of the search: it matches both the
  // short list and the one on its own page. Classes are looked up with their attribute, as a bare
  // name could also match in the style.
  for (const char* absent : {"Thieving Skills", "Psionic Powers", "Spells per Level", "Notes",
                             "class=\"spell-list", "class=\"backstab\"", "class=\"psp\""}) {
    EXPECT_EQ(page.find(absent), std::string::npos) << absent;
  }
  EXPECT_NE(page.find("Saving Throws"), std::string::npos);
  // The proficiency sections depend on no condition: heading and table are written even when a
  // list is empty.
  EXPECT_NE(page.find("Non-Weapon Proficiencies"), std::string::npos);
}

TEST(HtmlSheet, APageNeedsNothingFromElsewhere) {
  const std::string page = HtmlSheet(FullCharacter());
  // With 0 as its position, rfind looks at the very start only, so this is a test for a prefix.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  // The style is searched as well as the body. "://" catches an absolute address whatever its
  // scheme.
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "://"}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
}

TEST(HtmlSheet, ALongSpellListStartsAPageOfItsOwn) {
  character::Character c = FullCharacter();
  // Exactly at the limit, 10 spells still make a short list; the eleventh, added below, moves it
  // to its own page. The closing quote in the first search keeps it from matching the long form.
  c.spells.assign(kSpellsOnFirstPage, Spell("Light", 1, "Player's Handbook", 180));
  EXPECT_NE(HtmlSheet(c).find("class=\"spell-list\""), std::string::npos);
  c.spells.push_back(Spell("Sleep", 1, "Player's Handbook", 187));
  EXPECT_NE(HtmlSheet(c).find("class=\"spell-list own-page\""), std::string::npos);
}

TEST(HtmlSheet, NameAndNotesAreEscapedAndCp437LettersShownAsUnicode) {
  character::Character c = FullCharacter();
  // A hex escape takes in every hex digit that follows it, so the next character must not be one:
  // here ">" ends \x89, and in the note "t" ends \x82.
  c.name = "Ana <B\x89> & \"Co\"";                                       // 0x89 is e with diaeresis
  c.race->description = {"Sees <script> & hears \x82tranges 'things'"};  // 0x82 is e acute
  const std::string page = HtmlSheet(c);
  EXPECT_EQ(Values(page, "name"), Texts{"Ana &lt;B\xC3\xAB&gt; &amp; &quot;Co&quot;"});
  // The race's notes come before those of the classes, so the first note is the changed one.
  // Apostrophes are expected to stay as they are.
  EXPECT_EQ(Values(page, "note").front(),
            "Sees &lt;script&gt; &amp; hears \xC3\xA9tranges 'things'");
  EXPECT_NE(
      page.find("<title>Ana &lt;B\xC3\xAB&gt; &amp; &quot;Co&quot; - character sheet</title>"),
      std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // The capital B keeps this apart from the page's own <body>.
  EXPECT_EQ(page.find("<B"), std::string::npos);
}

// Every text from the data files goes into the page escaped.
TEST(HtmlSheet, EveryDataTextIsEscaped) {
  // The text already holds a character reference, which must come out as "&amp;amp;": data is
  // taken as plain text, never as finished HTML.
  const std::string hostile = "<i>&amp;\x94";  // 0x94 is o with diaeresis
  const std::string shown = "&lt;i&gt;&amp;amp;\xC3\xB6";
  using Set = void (*)(character::Character&, const std::string&);
  // Each entry pairs the class under which the text must show up with a function that puts it into
  // the character. The lambdas capture nothing, so they convert to plain function pointers. The
  // note goes to the second class because the first, the fighter, has no description to overwrite.
  const std::pair<const char*, Set> fields[] = {
      {"race", [](character::Character& c, const std::string& t) { c.race->name = t; }},
      {"class-name", [](character::Character& c, const std::string& t) { c.classes[0].name = t; }},
      {"alignment", [](character::Character& c, const std::string& t) { c.alignment = t; }},
      {"world", [](character::Character& c, const std::string& t) { c.world.name = t; }},
      {"proficiency",
       [](character::Character& c, const std::string& t) { c.weaponProficiencies[0].name = t; }},
      {"proficiency",
       [](character::Character& c, const std::string& t) { c.nonweaponProficiencies[0].name = t; }},
      {"check", [](character::Character& c,
                   const std::string& t) { c.nonweaponProficiencies[0].checkText = t; }},
      {"spell-name", [](character::Character& c, const std::string& t) { c.spells[0].name = t; }},
      {"spell-source",
       [](character::Character& c, const std::string& t) { c.spells[0].sourceText = t; }},
      {"note",
       [](character::Character& c, const std::string& t) { c.classes[1].description[0] = t; }},
  };
  for (const auto& [cls, set] : fields) {
    // A fresh character for each field, so a failure points to that field alone.
    character::Character c = FullCharacter();
    set(c, hostile);
    const std::string page = HtmlSheet(c);
    EXPECT_EQ(page.find("<i>"), std::string::npos) << cls;
    const Texts values = Values(page, cls);
    // The list is counted, not compared whole, because several values can share a class: both
    // kinds of proficiency use "proficiency". A race's name also heads its notes, but under
    // "notes-name", so one match is right.
    EXPECT_EQ(std::count(values.begin(), values.end(), shown), 1) << cls;
  }
}

TEST(HtmlSheet, IsNamedAfterTheCharacterFile) {
  EXPECT_EQ(HtmlFileName("Elwen.DL"), "Elwen.DL.html");
}

}  // namespace
}  // namespace html_sheet
