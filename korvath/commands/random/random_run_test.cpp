/*
 * Runs whole batches in temporary folders and checks the exit code, the messages and the files
 * left behind. A typical test fills a folder with CopyData, takes the options from Batch and
 * changes a few, calls RunIn, then looks at Written. Data files and output mostly share one
 * folder, so the ".txt" ending is what tells them apart. Two tests use OutputFolder directly for
 * its naming rules, and one calls WriteRandomCharacters itself to read the work counters of its
 * FileRoot. Tests that lower a process limit or a folder's permissions restore them before they
 * check anything.
 */
#include "korvath/commands/random/random_run.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>

#include "common/testing/harness.h"
#include "korvath/character_json/character_json.h"
#include "korvath/commands/random/output_folder.h"
#include "korvath/sheet/save_rules.h"

namespace batch {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The shipped data files (the characters' files are told from them by their names).
void CopyData(const TempFolder& folder) {
  for (const auto& entry : fs::directory_iterator(KORVATH_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    // Written skips the same ending, so what is copied here is not counted as output of a batch.
    if (name.ends_with(".txt")) folder.CopyFrom(entry.path(), name);
  }
}

struct Outcome {
  int code;
  std::string out, errors;
};

// `data` is only where the data files are read; the characters go to options.outFolder, which may
// be another folder.
Outcome RunIn(const TempFolder& data, RandomOptions options) {
  std::ostringstream out, errors;
  // Progress is off, so `errors` holds nothing but error messages and can be compared whole.
  const int code = RunRandom(options, files::FileRoot(data.path()), {out, errors, false});
  return {code, out.str(), errors.str()};
}

// Every file of the folder but the data files, with its bytes.
std::map<std::string, std::string> Written(const TempFolder& folder) {
  // Sorted by name, so two folders compare equal whatever order the file system lists them in.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".txt")) continue;
    files[name] = folder.Read(name);
  }
  return files;
}

// A fixed seed makes runs repeatable; each character gives three files, and tests override single
// fields afterwards.
RandomOptions Batch(const fs::path& out) {
  RandomOptions options;
  options.count = 6;
  options.seed = 99;
  options.json = true;
  options.html = true;
  options.outFolder = out.string();
  return options;
}

TEST(RunRandom, SameSeedAndOptionsGiveTheSameFilesByteForByte) {
  TempFolder first, second;
  CopyData(first);
  CopyData(second);
  const Outcome a = RunIn(first, Batch(first.path()));
  const Outcome b = RunIn(second, Batch(second.path()));
  ASSERT_EQ(a.code, 0) << a.errors;
  EXPECT_EQ(a.out, "6 characters written to " + first.path().string() + "\n");
  const auto files = Written(first);
  // 6 characters with 3 files each.
  EXPECT_EQ(files.size(), 18u);  // a sheet, a JSON document and a page each
  // Compares the names as well as the bytes, since both are in the map.
  EXPECT_EQ(files, Written(second));
}

// First the naming rules on OutputFolder alone, then a real batch into the same folder to show
// that the files already there keep their bytes.
TEST(RunRandom, NeverOverwritesAddsACounterInsteadKeepingEightCharacters) {
  TempFolder folder;
  folder.Write("ALDRIC.MK", "mine");
  folder.Write("ALDRIC1.MK.json", "mine too");
  folder.Write("BARTHOLO.IT", "");
  const files::FileRoot root(folder.path());
  const std::vector<worlds::WorldEntry> worlds{{"Middle Kingdoms", "MK"}};
  // Without companion names only the sheet's own name has to be free, so ALDRIC1.MK.json does not
  // block ALDRIC1.MK below.
  OutputFolder plain(root, worlds, {});
  EXPECT_EQ(plain.TakeFreeName("ALDRIC.MK"), "ALDRIC1.MK");
  // No file was written in between: the object itself remembers the names it has handed out.
  EXPECT_EQ(plain.TakeFreeName("ALDRIC.MK"), "ALDRIC2.MK");  // the first one is taken now
  // BARTHOLO already has eight characters, so the counter replaces the last letter instead of
  // being added.
  EXPECT_EQ(plain.TakeFreeName("BARTHOLO.IT"), "BARTHOL1.IT");
  // With a companion, a name is free only if the companion's name is free too: ALDRIC.MK exists,
  // ALDRIC1.MK has its .json taken, so ALDRIC2.MK is the first that fits. This object does not
  // know what `plain` handed out.
  OutputFolder withJson(root, worlds, {character_json::JsonFileName});
  EXPECT_EQ(withJson.TakeFreeName("ALDRIC.MK"), "ALDRIC2.MK");
  EXPECT_EQ(withJson.TakeFreeName("FREE.DS"), "FREE.DS");
  CopyData(folder);
  RandomOptions options = Batch(folder.path());
  options.count = 40;  // the name list is shorter: names repeat
  ASSERT_EQ(RunIn(folder, options).code, 0);
  EXPECT_EQ(folder.Read("ALDRIC.MK"), "mine");
  EXPECT_EQ(folder.Read("ALDRIC1.MK.json"), "mine too");
  // The 3 files written by hand, plus 40 characters with 3 files each.
  EXPECT_EQ(Written(folder).size(), 3u + 120u);
}

TEST(RunRandom, FillsEveryBatchTheDataCanFill) {
  struct Case {
    // Only labels the trace; an empty race and an absent level leave those choices open.
    const char* what;
    std::string race;
    std::optional<int> level;
  };
  const Case cases[] = {
      {"Player-mode characters of level 9", "", 9},
      {"a race only one world has, in any world", "Mantid", std::nullopt},
      {"that race at level 9", "Mantid", 9},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed : {1u, 2u, 3u, 11u}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      TempFolder folder;
      CopyData(folder);
      RandomOptions options = Batch(folder.path());
      options.count = 40;
      // Sheets only, so the number of files is the number of characters.
      options.json = options.html = false;
      options.seed = seed;
      options.raceName = c.race;
      options.level = c.level;
      const Outcome run = RunIn(folder, options);
      EXPECT_EQ(run.code, 0) << run.errors;
      EXPECT_EQ(Written(folder).size(), 40u);
    }
  }
}

// The class file with every class's attribute minima line ("9,0,0,0,0,0;") replaced.
std::string WithMinima(const std::string& classes, const std::string& minima) {
  std::string changed;
  std::size_t start = 0;
  while (start < classes.size()) {
    // The last line may lack a line end: find then gives npos, which min cuts to the size, and
    // `start` moves past the end to stop the loop.
    const std::size_t end = std::min(classes.find('\n', start), classes.size());
    const std::string line = classes.substr(start, end - start);
    // Without a ';' this is the whole line, which is why the test below asks for the ';'
    // separately.
    const std::string fields = line.substr(0, line.find(';'));
    // Six numbers have five commas between them: "9,0,0,0,0,0;" matches, while a line with a
    // letter before the ';' does not.
    const bool isMinima = !fields.empty() && line.find(';') != std::string::npos &&
                          std::count(fields.begin(), fields.end(), ',') == 5 &&
                          fields.find_first_not_of("0123456789,") == std::string::npos;
    // Replaces the whole line, so `minima` must bring its own ';'. A CR before the line end is
    // kept, so the file's line ends stay as they were.
    changed += (isMinima ? minima + (line.ends_with('\r') ? "\r" : "") : line) + "\n";
    start = end + 1;
  }
  return changed;
}

// Classes whose minimum scores a Player-mode roll meets for about three characters in four:
// a batch is refused before anything is written, or filled whole.
TEST(RunRandom, ScoresThatRollsRarelyMeetFillTheBatchOrWriteNothing) {
  const std::string classes = files::FileRoot(KORVATH_DATA_DIR).ReadFile("classes.txt").value();
  // Either outcome is allowed for a single seed; this count keeps the test from passing when every
  // seed is refused.
  int filled = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    TempFolder folder;
    CopyData(folder);
    // Must follow CopyData, which puts the shipped classes.txt in place.
    folder.Write("classes.txt", WithMinima(classes, "16,16,0,0,0,0;"));
    RandomOptions options = Batch(folder.path());
    options.count = 20;
    options.json = options.html = false;
    options.seed = seed;
    options.worldCode = "MK";
    const Outcome run = RunIn(folder, options);
    if (run.code == 0) {
      ++filled;
      EXPECT_EQ(Written(folder).size(), 20u);
    } else {
      EXPECT_EQ(run.code, 1);
      EXPECT_NE(run.errors.find("--mode dm"), std::string::npos) << run.errors;
      // Only the first character can be refused for its scores; after one success the batch rolls
      // again until the next one fits, so a refusal leaves no file at all.
      EXPECT_TRUE(Written(folder).empty());
    }
  }
  EXPECT_GT(filled, 0);
}

TEST(RunRandom, AnImpossibleRequestIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    std::string world, race, className;
    int level;
    // The beginning of the expected message; the check compares just this many characters.
    std::string error;
  };
  // A desert psionicist has no level limit, so the Mantid is held to a fighter.
  const Case cases[] = {
      {"", "Mantid", "Fighter", 20,
       "korvath: no world meets the options: --race Mantid: the world MK has no such race; "},
      {"MK", "Dwarf", "", 16, "korvath: --level 16: the Dwarf Fighter reaches level 15 at most\n"},
      {"", "", "", 21, "korvath: no world meets the options: --level 21: the "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race + " " + std::to_string(c.level));
    TempFolder folder;
    CopyData(folder);
    RandomOptions options = Batch(folder.path());
    options.worldCode = c.world;
    options.raceName = c.race;
    // An empty class name stands for no class option, so the list is left as Batch made it.
    if (!c.className.empty()) options.classNames = {c.className};
    options.level = c.level;
    const Outcome run = RunIn(folder, options);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.errors.substr(0, c.error.size()), c.error) << run.errors;
    EXPECT_TRUE(Written(folder).empty());
  }
}

TEST(RunRandom, RemovesTheLeftoversOfInterruptedBatchesAndNoOtherFile) {
  TempFolder folder;
  CopyData(folder);
  // A temporary name is a dot, the file's name, ".korvath-save." and six letters or digits. The
  // last one belongs to a sheet named ".MK".
  const std::vector<std::string> leftovers{
      ".Aldric.MK.korvath-save.a1B2c3", ".Aldric.MK.json.korvath-save.Zz09aa",
      ".Aldric1.MK.html.korvath-save.qqqqqq", "..MK.korvath-save.b2C3d4"};
  // Each of these misses one condition for removal: "notours", for one, has seven characters where
  // six are expected, and "Bartholomew" has eleven letters where a sheet name has at most eight.
  const std::vector<std::string> kept{
      ".notes.txt.korvath-save.a1B2c3",       // a save of another program's kind of file
      ".Aldric.MK.korvath-save.notours",      // not a temporary name
      ".Aldric.XX.json.korvath-save.a1B2c3",  // no world has the code XX
      ".Bartholomew.MK.korvath-save.a1B2c3",  // longer than a batch names a sheet
      "Aldric.MK"};
  for (const std::string& name : leftovers) folder.Write(name, "half");
  for (const std::string& name : kept) folder.Write(name, "the user's");
  fs::create_directory(folder.path() / ".Brand.MK.korvath-save.c3D4e5");  // never a folder
  RandomOptions options = Batch(folder.path());
  // One character is enough, as leftovers are cleared once, when the batch looks at the folder,
  // and not per character.
  options.count = 1;
  ASSERT_EQ(RunIn(folder, options).code, 0);
  for (const std::string& name : leftovers) EXPECT_FALSE(folder.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "the user's") << name;
  EXPECT_TRUE(fs::is_directory(folder.path() / ".Brand.MK.korvath-save.c3D4e5"));
}

TEST(RunRandom, AWriteErrorNamesTheFileThatFailed) {
  TempFolder folder;
  CopyData(folder);
  RandomOptions options = Batch(folder.path());
  options.count = 1;
  options.worldCode = "MK";
  // The sheet and its JSON document fit under the file size limit, the page does not.
  ::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit fails with an error the batch can report; by
  // default the signal would end the test process.
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // Copying keeps the hard limit; lowering only the soft one lets the process raise it again
  // without privileges.
  rlimit small = before;
  small.rlim_cur = 8 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The limit holds for this call alone and is restored before the checks, which may write output
  // of their own.
  const Outcome run = RunIn(folder, options);
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(run.code, 1);
  const auto written = Written(folder);
  // The sheet and the JSON document; the page that failed leaves neither a partial nor a temporary
  // file.
  ASSERT_EQ(written.size(), 2u);
  // The companion's name is the sheet's name with an ending added, so the sheet sorts first.
  const std::string sheet = written.begin()->first;
  EXPECT_LE(written.at(sheet).size(), small.rlim_cur);
  EXPECT_EQ(run.errors, "korvath: cannot write " + sheet + ".html: File too large\n");
}

TEST(RunRandom, AFolderThatCannotBeListedGetsNoFile) {
  // Permission bits do not stop root, so the listing would succeed and the case could not arise.
  if (::geteuid() == 0) GTEST_SKIP() << "root lists every folder";
  // Separate folders, so that the data files stay readable while the output folder is closed.
  TempFolder data, out;
  CopyData(data);
  out.Write("Aldric.MK", "mine");
  // Write and execute without read: files could still be created here, but their names cannot be
  // listed, so the refusal comes from the listing alone.
  fs::permissions(out.path(), fs::perms::owner_write | fs::perms::owner_exec);
  const Outcome run = RunIn(data, Batch(out.path()));
  // Written has to list the folder, so the permissions come back first.
  fs::permissions(out.path(), fs::perms::owner_all);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.errors, "korvath: --out " + out.path().string() + ": Permission denied\n");
  EXPECT_EQ(Written(out), (std::map<std::string, std::string>{{"Aldric.MK", "mine"}}));
}

// The work a batch asks of the file system and of its names in memory, per character, is
// the same for a folder sixteen times as full and a batch sixteen times as long.
TEST(RunRandom, FileWorkPerCharacterStaysFlatAsTheFolderFills) {
  TempFolder data;
  CopyData(data);
  const LoadedDataSet loaded = LoadDataSet(files::FileRoot(data.path()));
  ASSERT_EQ(loaded.error, "");
  struct Work {
    // How often the folder was listed during the batch.
    std::size_t listings;
    // Entries listed plus names probed, divided by the characters made.
    double perCharacter;
  };
  const auto batchOf = [&](int count) {
    TempFolder out;
    // The folder holds a sheet of every name under as many counters as a fifth of the batch.
    for (const std::string& name : loaded.data.names) {
      // A batch of 5 finds 2 files per name (counters 0 and 1), a batch of 80 finds 17 (0 to 16).
      for (int counter = 0; counter <= count / 5; ++counter) {
        // The name is taken without a world code so that the counter can go before the ".MK";
        // counter 0 adds no digit.
        const std::string base = sheet::DefaultFileName(name, "");
        out.Write(base + (counter ? std::to_string(counter) : "") + ".MK", "");
      }
    }
    RandomOptions options = Batch(out.path());
    options.count = count;
    options.worldCode = "MK";
    options.html = false;  // the JSON document stands for every companion file
    std::ostringstream sink;
    // Kept by the test because the counters are read from it after the batch; the files above were
    // written through TempFolder and do not count.
    const files::FileRoot root(out.path());
    EXPECT_EQ(WriteRandomCharacters(options, loaded.data, root, {sink, sink, false}), 0);
    const files::FileWork& work = root.work();
    const std::size_t all = work.entriesListed + work.nameProbes;
    return Work{work.folderListings, static_cast<double>(all) / count};
  };
  const Work small = batchOf(5), large = batchOf(80);
  EXPECT_EQ(small.listings, 1u);
  EXPECT_EQ(large.listings, 1u);
  // Allows a tenth more per character; work that grew with the batch would exceed that by far at
  // sixteen times the length.
  EXPECT_LE(large.perCharacter, small.perCharacter * 1.1)
      << small.perCharacter << " " << large.perCharacter;
}

TEST(RunRandom, ANameTakenAgainAndAgainCostsTheSameLookupsEachTime) {
  TempFolder folder;
  const files::FileRoot root(folder.path());
  const auto triesPerTake = [&](int takes) {
    OutputFolder names(root, {}, {character_json::JsonFileName});
    for (int i = 0; i < takes; ++i) names.TakeFreeName("ALDRIC.MK");
    return static_cast<double>(names.namesTried()) / takes;
  };
  // The average must stay under the same bound for both lengths. If each take began again at the
  // bare name, take n would try n names, and 100 takes would average 50.5.
  for (const int takes : {100, 1600}) EXPECT_LE(triesPerTake(takes), 2.0) << takes;
}

TEST(RunRandom, ExitCodesForMissingDataUnmetOptionsAndNoFolder) {
  TempFolder folder;
  CopyData(folder);
  RandomOptions options = Batch(folder.path());
  options.raceName = "Cyclops";
  options.worldCode = "MK";
  Outcome run = RunIn(folder, options);
  EXPECT_EQ(run.code, 1);
  // 56 is the length of the expected beginning; the rest of the message is not checked.
  EXPECT_EQ(run.errors.substr(0, 56), "korvath: --race Cyclops: the world MK has no such race; ");
  EXPECT_TRUE(Written(folder).empty());

  // The data files are still complete here, so the missing output folder is the only cause of the
  // error.
  options = Batch(folder.path() / "nowhere");
  run = RunIn(folder, options);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.errors,
            "korvath: --out " + (folder.path() / "nowhere").string() + ": no such folder\n");

  // From here on the folder lacks a data file; the data set is loaded before the output folder is
  // looked at.
  fs::remove(folder.path() / "names.txt");
  run = RunIn(folder, Batch(folder.path()));
  EXPECT_EQ(run.code, 2);
  // Appending an empty path gives the trailing separator that the message shows.
  EXPECT_EQ(run.errors, "korvath: names.txt is missing in " + (folder.path() / "").string() + "\n");

  // A file that is there but cannot be read is not called missing: the reason is given.
  fs::create_symlink("names.txt", folder.path() / "names.txt");
  // The link points to itself, so opening it fails with a reason other than a missing file. It
  // could be created only because names.txt was removed above.
  run = RunIn(folder, Batch(folder.path()));
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.errors, "korvath: " + (folder.path() / "names.txt").string() +
                            " cannot be read: Too many levels of symbolic links\n");
}

// Names that give a file name no ASCII letter or digit are saved under a visible name, never
// as hidden files ".MK", "1.MK".
TEST(RunRandom, ANameWithoutLettersOrDigitsGivesAVisibleFileName) {
  TempFolder folder;
  CopyData(folder);
  folder.Write("names.txt", "\x8E\x99\n");  // two code page letters
  RandomOptions options = Batch(folder.path());
  // Both characters get the only name in the list, so the second one needs a counter.
  options.count = 2;
  options.json = false;
  options.html = false;
  options.worldCode = "MK";
  const Outcome run = RunIn(folder, options);
  EXPECT_EQ(run.code, 0) << run.errors;
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Written(folder)) names.push_back(name);
  // "Nameless" fills all eight characters, so the second sheet loses its last letter to the
  // counter; it is listed first because '1' sorts before 's'.
  EXPECT_EQ(names, (std::vector<std::string>{"Nameles1.MK", "Nameless.MK"}));
}

}  // namespace
}  // namespace batch
