/*
 * Plays whole runs of DrawUpSpellbook on a harness folder with scripted keys, then looks at the
 * files left behind, often against a stored book. Files and keys have to be in place before the
 * run starts, since the run reads both as it goes. The keys left over and the texts shown while a
 * key was awaited tell which screens came up. Updates, refused books, an empty or missing
 * catalogue and random keys each have their own runs.
 */
#include "lumeric/spellbook_flow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/screen/context.h"
#include "common/testing/harness.h"
#include "common/testing/random_keyboard.h"
#include "common/text/text_file_form.h"

namespace lumeric {
namespace {

using namespace screen::keys;
using testing_support::Harness;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(LUMERIC_TESTDATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Two lines per spell. The last field of the first line takes a world code; left empty, as here,
// the spell is admitted in the first world.
std::string SpellRecord(const std::string& name, int level, const std::string& source, int page) {
  return name + ";Alteration;" + std::to_string(level) + ";;\nAC;" + source + ";" +
         std::to_string(page) + ";1;\n";
}

// These three match the spells of three_spells.txt, so a run's book and the fixture can be
// compared byte for byte.
const std::string kMissile = SpellRecord("Magic Missile", 1, "Arcane Compendium", 12);
const std::string kLong = SpellRecord(std::string(40, 'A'), 3, "Tome of the Deep \x82", 7);
const std::string kWall = SpellRecord("Wall of Fire", 4, "X", 215);

class LumericTest : public ::testing::Test {
 protected:
  LumericTest() {
    h.folder.Write("worlds.txt", "The Middle Kingdoms;MK;\nSunscorched Wastes;DS;\n");
    h.folder.Write("sources.txt", "Arcane Compendium;AC;\n");
    h.folder.Write("schools.txt", "Alteration;0;\n");
  }
  // World, sources, schools, mage level 7, the numbers, the spell list.
  void PressThroughTheScreens() {
    h.keys.Press({kEnter, kEsc, kEsc}).Type("7").Press({kEnter, kEsc, kEsc});
  }
  Harness h;
};

TEST_F(LumericTest, DrawsUpANewBookFromTheCatalogue) {
  h.folder.Write("spells.txt", kMissile + kLong + kWall);
  PressThroughTheScreens();
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .unusable = false});
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), Fixture("three_spells.txt"));
  // A key left over would mean that a screen the script counted on never asked for it.
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_TRUE(h.keys.FirstReadShowing("Mage-Level : "));
}

TEST_F(LumericTest, WritesTheBookInUtf8WhenKorvathIniSaysSo) {
  h.folder.Write("spells.txt", kMissile + kLong + kWall);
  h.folder.Write("korvath.ini", "MODE = DM\nTEXT FILES = UTF-8 LF\n");
  PressThroughTheScreens();
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .unusable = false});
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), text::InForm(Fixture("three_spells.txt"), {true, false}));
}

TEST_F(LumericTest, AnUpdateKeepsTheOldSpellsFixedAndSkipsTheFileQuestion) {
  // The first book leaves out the long name, so that the update has a spell to add between the two
  // old ones.
  h.folder.Write("spells.txt", kMissile + kWall);
  PressThroughTheScreens();
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .unusable = false});
  const std::string first = h.folder.Read("BOOK.TXT");

  // The catalogue has grown; the old spells come back chosen, and Enter cannot drop one.
  h.folder.Write("spells.txt", kMissile + kLong + kWall);
  h.keys.Press({kEnter, kEsc, kEsc}).Type("7").Press({kEnter, kEsc});
  h.keys.Press(kEnter).Press(kEsc);  // Enter on "Magic Missile", the first entry
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .update = true, .unusable = false});
  EXPECT_NE(first, h.folder.Read("BOOK.TXT"));
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), Fixture("three_spells.txt"));
  EXPECT_EQ(h.keys.remaining(), 0u);
  // overwrite is not set here, so it is update alone that keeps the question away.
  EXPECT_FALSE(h.keys.FirstReadShowing("File exists"));
}

// "/u book.txt" over the book saved as Book.Txt updates that book: its spells kept, the
// same file rewritten, no second book beside it.
TEST_F(LumericTest, AnUpdateFindsTheBookInAnotherLetterCase) {
  h.folder.Write("spells.txt", kMissile + kWall);
  PressThroughTheScreens();
  DrawUpSpellbook(h.context(), {.fileName = "Book.Txt", .unusable = false});
  h.folder.Write("spells.txt", kMissile + kLong + kWall);
  h.keys.Press({kEnter, kEsc, kEsc}).Type("7").Press({kEnter, kEsc, kEsc});
  DrawUpSpellbook(h.context(), {.fileName = "book.txt", .update = true, .unusable = false});
  EXPECT_EQ(h.folder.Read("Book.Txt"), Fixture("three_spells.txt"));
  // A run that wrote under the name as typed would have left this second file.
  EXPECT_FALSE(h.folder.Exists("book.txt"));
  EXPECT_EQ(h.keys.remaining(), 0u);
}

// An update reads a UTF-8 book whatever the player wrote below it, and keeps those bytes
// below the new book as they stand.
TEST_F(LumericTest, AnUpdateReadsAUtf8BookAndKeepsWhatIsBelowIt) {
  h.folder.Write("spells.txt", kMissile + kLong + kWall);
  // A Latin-1 byte, a byte 26 and UTF-8 letters together are not valid UTF-8 as a whole, so
  // converting them with the book would damage them.
  const std::string below = "Copied from Tarsis, caf\xE9\r\n\x1A\r\n\xD0\x9F\xD1\x80\xD0\xB8\r\n";
  h.folder.Write("BOOK.TXT", text::InForm(Fixture("three_spells.txt"), {true, false}) + below);
  h.keys.Press({kEnter, kEsc, kEsc}).Type("7").Press({kEnter, kEsc});
  h.keys.Press(kEnter).Press(kEsc);  // Enter cannot drop "Magic Missile": it is an old spell
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .update = true, .unusable = false});
  // The new book is in the DOS form although the old one was UTF-8: the form follows korvath.ini,
  // absent here, not the book being updated.
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), Fixture("three_spells.txt") + below);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

// A book that is there but cannot be read is never replaced: the update stops with the
// reason and writes nothing.
TEST_F(LumericTest, AnUpdateOverABookItCannotReadWritesNothing) {
  h.folder.Write("spells.txt", kMissile);
  // One way for a book to be there and yet be refused: make puts it at the given path, and reason
  // is the full text of the error.
  struct Refused {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  const Refused cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
       "BOOK.TXT: is not a regular file; the book is not updated"},
      {"a link to /dev/null",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
       "BOOK.TXT: is not a regular file; the book is not updated"},
      {"too large",
       [](const std::filesystem::path& p) {
         std::ofstream(p).put('x');
         std::filesystem::resize_file(p, files::kMostBytesRead + 1);  // sparse
       },
       "BOOK.TXT: is larger than 1 GiB; the book is not updated"},
      {"a link to itself",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("BOOK.TXT", p); },
       "BOOK.TXT: cannot be read: Too many levels of symbolic links; the book is not updated"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, because the book made for one would stand in the way of the
    // next.
    Harness run;
    for (const char* name : {"worlds.txt", "sources.txt", "schools.txt", "spells.txt"}) {
      run.folder.Write(name, h.folder.Read(name));
    }
    const std::filesystem::path book = run.folder.path() / "BOOK.TXT";
    c.make(book);
    // symlink_status looks at a link itself, so a link replaced by a regular file would show as a
    // changed type.
    const auto before = std::filesystem::symlink_status(book).type();
    // World, sources and schools only: the book is refused before the mage level is asked for.
    run.keys.Press({kEnter, kEsc, kEsc});
    try {
      DrawUpSpellbook(run.context(), {.fileName = "BOOK.TXT", .update = true, .unusable = false});
      ADD_FAILURE() << "the update went on";
    } catch (const files::FileError& error) {
      EXPECT_STREQ(error.what(), c.reason);
    }
    EXPECT_EQ(std::filesystem::symlink_status(book).type(), before);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    // Four catalogue files and the book; a partly written file left behind would make six.
    EXPECT_EQ(names.size(), 5u) << "nothing written beside the book";
  }
}

TEST_F(LumericTest, AnExistingBookIsAskedAboutAndAnotherNameTaken) {
  h.folder.Write("spells.txt", kMissile);
  h.folder.Write("BOOK.TXT", "kept\r\n");
  PressThroughTheScreens();
  h.keys.Press('n').Type("NEW.TXT").Press(kEnter);
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .unusable = false});
  EXPECT_EQ(h.folder.Read("BOOK.TXT"), "kept\r\n");
  EXPECT_TRUE(h.folder.Exists("NEW.TXT"));
}

TEST_F(LumericTest, AnEmptyCatalogueWritesNothing) {
  // Replacing 0 characters inserts "DS" after "Elsewhere;Alteration;1;", which puts the spell in
  // the second world alone.
  h.folder.Write("spells.txt",
                 SpellRecord("Elsewhere", 1, "Arcane Compendium", 1)
                     .replace(std::string("Elsewhere;Alteration;1;").size(), 0, "DS"));
  h.keys.Press({kEnter, kEsc, kEsc});  // the first world, MK, admits no spell
  DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .unusable = false});
  EXPECT_FALSE(h.folder.Exists("BOOK.TXT"));
  // No key was queued for the spell numbers, so the run has to end before that screen.
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(LumericTest, AMissingCatalogueFileEndsTheProgramWithItsMessage) {
  // spells.txt is not written here; the 'x' answers the message that names it.
  h.keys.Press({kEnter, kEsc, kEsc, 'x'});
  EXPECT_THROW(DrawUpSpellbook(h.context(), {.fileName = "BOOK.TXT", .unusable = false}),
               app::ProgramEnd);
  EXPECT_TRUE(h.keys.FirstReadShowing("SPELLS.TXT is missing !"));
  EXPECT_FALSE(h.folder.Exists("BOOK.TXT"));
}

// Random keys may switch the one book or school off (no book then), but every run ends,
// and a book that is written is a whole one.
TEST_F(LumericTest, RandomKeysAlwaysEnd) {
  h.folder.Write("spells.txt", kMissile + kLong + kWall);
  int written = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Harness run;
    for (const char* name : {"worlds.txt", "sources.txt", "schools.txt", "spells.txt"}) {
      run.folder.Write(name, h.folder.Read(name));
    }
    // 400 random keys, then a fixed row that leads out of the screens and answers the questions at
    // the end.
    testing_support::RandomKeyboard keys(
        run.screen, {.seed = seed,
                     .randomKeys = 400,
                     .leaving = {kEnter, kEsc, kEsc, '5', kEnter, kEsc, kEsc, 'Y', 'Y'}});
    DrawUpSpellbook(run.ContextWith(keys), {.fileName = "BOOK.TXT", .unusable = false});
    if (!run.folder.Exists("BOOK.TXT")) continue;
    ++written;
    const std::string book = run.folder.Read("BOOK.TXT");
    // A row is 78 characters and CRLF, 80 bytes, so this is the first byte of the last row, the
    // lower left corner of the frame.
    EXPECT_EQ(book.substr(book.size() - 80, 1), "\xC8") << seed;
  }
  // Without this, seeds that all end without a book would pass with nothing checked.
  EXPECT_GT(written, 0);
}

}  // namespace
}  // namespace lumeric
