#include "lumeric/write_spellbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "common/testing/harness.h"
#include "common/testing/kept_cells.h"
#include "common/testing/random_keyboard.h"
#include "lumeric/spellbook_file.h"

namespace lumeric {
namespace {

using screen::keys::kEnter;
using testing_support::Harness;

// Builds the same list on each call, so a test can pass one to WriteSpellbook and format another
// for the expected text. Fields not set here keep the defaults of SpellEntry.
std::vector<spells::SpellEntry> OneSpell() {
  spells::SpellEntry spell;
  spell.name = "Sleep";
  spell.sourceText = "Book";
  spell.page = 4;
  return {spell};
}

TEST(WriteSpellbook, NewFileWithoutAQuestion) {
  Harness h;
  EXPECT_EQ(WriteSpellbook(h.context(), "BOOK.TXT", false, false, OneSpell()), "BOOK.TXT");
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), FormatSpellbook(OneSpell()));
  // No key read at all means that neither the question nor the prompt appeared.
  EXPECT_EQ(h.keys.reads(), 0u);
}

TEST(WriteSpellbook, ExistingFileRefusedIsKeptAndAnotherNameAsked) {
  Harness h;
  h.folder.Write("BOOK.TXT", "old book\r\n");
  // The "x" is no answer to the question, which keeps waiting until "n" declines.
  h.keys.Press('x').Press('n').Type("NEW.TXT").Press(kEnter);
  EXPECT_EQ(WriteSpellbook(h.context(), "BOOK.TXT", false, false, OneSpell()), "NEW.TXT");
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), "old book\r\n");
  EXPECT_EQ(h.folder.Read("NEW.TXT"), FormatSpellbook(OneSpell()));
  // Reads count from 0: "x" is read 0 and "n" read 1, both at the question, so read 2 is the first
  // key at the name prompt.
  const auto& question = h.keys.PageAtRead(0);
  EXPECT_EQ(testing_support::TextOf(question, 25, 11, 31), "File exists - overwrite (y/n) ?");
  // The low four bits of a text attribute hold the foreground colour; the mask leaves the
  // background out of the comparison.
  EXPECT_EQ(testing_support::AttributeOf(question, 25, 11) & 0x0F, h.scheme[screen::Role::kError]);
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(2), 26, 11, 17), "Enter filename : ");
}

TEST(WriteSpellbook, ExistingFileReplacedOnYesOrWithAnOption) {
  // Only the case without an option has a key queued, since either option alone must suppress the
  // question. The lower case "y" has to count as a yes.
  for (const auto& [overwrite, update, keys] :
       {std::tuple{false, false, std::string("y")}, std::tuple{true, false, std::string()},
        std::tuple{false, true, std::string()}}) {
    Harness h;
    h.folder.Write("BOOK.TXT", "old book\r\n");
    h.keys.Type(keys);
    WriteSpellbook(h.context(), "BOOK.TXT", overwrite, update, OneSpell());
    EXPECT_EQ(h.folder.Read("BOOK.TXT"), FormatSpellbook(OneSpell())) << overwrite << update;
    EXPECT_EQ(h.keys.remaining(), 0u);
  }
}

TEST(WriteSpellbook, SecondPromptShowsThePreviousEntry) {
  Harness h;
  h.folder.Write("A.TXT", "a");
  h.folder.Write("B.TXT", "b");
  // Declines A.TXT, enters B.TXT, declines that too, and then presses Enter on the prompt without
  // typing.
  h.keys.Press('n').Type("B.TXT").Press(kEnter).Press('n').Press(kEnter);
  // The second prompt starts from "B.TXT"; Enter takes it again and "y" replaces it.
  h.keys.Press('y');
  EXPECT_EQ(WriteSpellbook(h.context(), "A.TXT", false, false, OneSpell()), "B.TXT");
  EXPECT_EQ(h.folder.Read("A.TXT"), "a");
}

TEST(WriteSpellbook, EmptyOrForeignNamesAndUnwritableFilesAreReportedAndAskedAgain) {
  Harness h;
  ::mkdir((h.folder.path() / "DIR").c_str(), 0755);
  // An empty name, a path out of the folder, a folder as the target, then a good name; each
  // failure is shown until a key, and the prompt starts from the previous entry (Esc empties).
  h.keys.Press('x');
  // Nine characters fit the field of twelve, so the path reaches the name check uncut.
  h.keys.Type("../UP.TXT").Press(kEnter).Press('x');
  h.keys.Press(screen::keys::kEsc).Type("DIR").Press(kEnter).Press('y').Press('x');
  h.keys.Press(screen::keys::kEsc).Type("OK.TXT").Press(kEnter);
  EXPECT_EQ(WriteSpellbook(h.context(), "", false, false, OneSpell()), "OK.TXT");
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_TRUE(h.keys.FirstReadShowing("Please enter a file name !"));
  EXPECT_TRUE(h.keys.FirstReadShowing("No path in a file name !"));
  EXPECT_TRUE(h.keys.FirstReadShowing("Cannot write DIR : "));
  // Had the path been followed, the file would lie beside the harness folder, so the parent is
  // where to look.
  EXPECT_FALSE(std::filesystem::exists(h.folder.path().parent_path() / "UP.TXT"));
  EXPECT_EQ(h.folder.Read("OK.TXT"), FormatSpellbook(OneSpell()));
}

// The file question applies the command line's rule, so that every book written can be
// opened again with /u: a name that is no short name is refused with the reason, on a
// cleared screen, and asked again from the entry.
TEST(WriteSpellbook, ANameTheCommandLineRefusesIsRefusedWithTheReason) {
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"ABCDEFGHIJKO", "At most 8 characters before the \".\" !"},
      {"BOOK.TEXT", "At most 3 characters after the \".\" !"},
      {"A.B.C", "Only one \".\" in a file name !"},
  };
  for (const auto& c : cases) {
    Harness h;
    h.folder.Write("BOOK.TXT", "old");
    h.keys.Press('n').Type(c.typed).Press(kEnter).Press('x');
    h.keys.Press(screen::keys::kEsc).Type("NEW.TXT").Press(kEnter);
    EXPECT_EQ(WriteSpellbook(h.context(), "BOOK.TXT", false, false, OneSpell()), "NEW.TXT");
    const std::optional<std::size_t> told = h.keys.FirstReadShowing(c.reason);
    ASSERT_TRUE(told) << c.typed;
    const screen::Page& shown = h.keys.PageAtRead(*told);
    EXPECT_EQ(testing_support::TextOf(shown, 8, 11, static_cast<int>(strlen(c.reason))), c.reason);
    EXPECT_EQ(testing_support::AttributeOf(shown, 8, 11), h.scheme[screen::Role::kError]);
    EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(*told + 1), 26, 11, 17 + strlen(c.typed)),
              "Enter filename : " + std::string(c.typed));
    EXPECT_FALSE(h.folder.Exists(c.typed)) << c.typed;
    EXPECT_EQ(h.folder.Read("BOOK.TXT"), "old");
  }
}

TEST(WriteSpellbook, RandomKeysAlwaysEndWithAWrittenFile) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Harness h;
    h.folder.Write("BOOK.TXT", "old");
    // Leaving: empty the field, type a name, take it, agree to replace it.
    testing_support::RandomKeyboard keys(
        h.screen,
        {.seed = seed, .randomKeys = 300, .leaving = {screen::keys::kEsc, 'B', kEnter, 'Y'}});
    // The question's frame and prompt stay; only its field changes.
    testing_support::KeptCellsKeyboard kept(h.screen, keys,
                                            {{26, 11, "Enter filename : ", {{43, 11, 54, 11}}}});
    const std::string name = WriteSpellbook(h.ContextWith(kept), "BOOK.TXT", false, false, {});
    EXPECT_TRUE(h.folder.Exists(name)) << seed;
  }
}

}  // namespace
}  // namespace lumeric
