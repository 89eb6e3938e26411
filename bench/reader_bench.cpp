// Each reader against a bare line loop over the same generated file, at 1k, 10k and 100k
// records, and beside it the scalar tokenizer's floor. Names: "<file>/<subject>/<records>";
// the subject "baseline" is the bare loop, "scalar floor" the tokenizer.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/generated_files.h"
#include "bench/scalar_floor.h"
#include "common/spells/spell_file.h"
#include "common/worlds/world_file.h"
#include "korvath/classes/class_file.h"
#include "korvath/classes/class_rules.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_file.h"

namespace bench {
namespace {

// Tenfold steps show how a reader's time grows: with linear work, ten times the records take about
// ten times as long.
constexpr int kSizes[] = {1000, 10000, 100000};

using Generator = std::string (*)(int);
using Reader = std::function<void(const std::string&)>;

// Registers the baseline and the reader for one file at every size.
void RegisterReader(const std::string& file, Generator generate, const std::string& subject,
                    Reader read) {
  for (int records : kSizes) {
    const std::string size = "/" + std::to_string(records);
    // The lambda holds copies because the benchmarks run after this function has returned, when
    // references to its parameters and to records would dangle.
    auto run = [generate, records, read](benchmark::State& state) {
      // Built before the loop, so generating the file is not timed. The library may call the body
      // several times with growing iteration counts, and each call builds the same text anew.
      const std::string content = generate(records);
      for (auto _ : state) read(content);
      // Counts records, not passes: 50 iterations over 1000 records are 50000 items, so the items
      // per second can be compared across the sizes.
      state.SetItemsProcessed(state.iterations() * records);
    };
    benchmark::RegisterBenchmark((file + "/" + subject + size).c_str(), run)
        ->Unit(benchmark::kMicrosecond);
  }
}

// The bare loop, and beside it the floor of a plain one-pass scalar tokenizer: a reader's
// ratio to the floor is its ratio to the baseline over the floor's.
void RegisterBaseline(const std::string& file, Generator generate) {
  RegisterReader(file, generate, "baseline", [](const std::string& content) {
    benchmark::DoNotOptimize(BareLineLoop(content));
  });
  RegisterReader(file, generate, "scalar floor", [](const std::string& content) {
    benchmark::DoNotOptimize(ScalarTokenizerFloor(content));
  });
}

// ClassesOffered over parsed classes: each class is open to the race, none has a world list,
// so every one is tested against the names kept before it.
void ClassesOffered(benchmark::State& state, int records) {
  const auto parsed = classes::ParseClasses(GeneratedClasses(records));
  races::RaceEntry race;
  // The limit names just "Class", the start that all generated names share, not a full name such
  // as "Class 000001".
  race.classLimits = {{"Class", 20}};
  const worlds::WorldEntry world{"The Middle Kingdoms", "MK"};
  const attributes::Attributes scores{};
  for (auto _ : state) {
    // ClassesOffered is handed the entries by move, so each iteration needs its own copy of
    // parsed; the copying is kept out of the measured time.
    state.PauseTiming();
    auto entries = parsed;
    state.ResumeTiming();
    benchmark::DoNotOptimize(classes::ClassesOffered(std::move(entries), world, race, 'D', scores));
  }
  state.SetItemsProcessed(state.iterations() * records);
}

// Initialising this constant runs the registrations before main starts the benchmarks. The eight
// files give a baseline and a reader each at three sizes, 48 benchmarks, and ClassesOffered adds 3
// more.
const bool kRegistered = [] {
  RegisterBaseline("races.txt", GeneratedRaces);
  RegisterReader("races.txt", GeneratedRaces, "ParseRaces", [](const std::string& content) {
    benchmark::DoNotOptimize(races::ParseRaces(content));
  });
  RegisterBaseline("classes.txt", GeneratedClasses);
  RegisterReader("classes.txt", GeneratedClasses, "ParseClasses", [](const std::string& content) {
    benchmark::DoNotOptimize(classes::ParseClasses(content));
  });
  // Registered directly because it works on parsed classes rather than on a file's text; the
  // library passes records on as the second argument.
  for (int records : kSizes) {
    benchmark::RegisterBenchmark(("classes.txt/ClassesOffered/" + std::to_string(records)).c_str(),
                                 ClassesOffered, records)
        ->Unit(benchmark::kMicrosecond);
  }
  RegisterBaseline("worlds.txt", GeneratedWorlds);
  RegisterReader("worlds.txt", GeneratedWorlds, "ParseWorlds", [](const std::string& content) {
    benchmark::DoNotOptimize(worlds::ParseWorlds(content));
  });
  RegisterBaseline("weapprof.txt", GeneratedWeaponProficiencies);
  RegisterReader("weapprof.txt", GeneratedWeaponProficiencies, "ParseWeaponProficiencies",
                 [](const std::string& content) {
                   benchmark::DoNotOptimize(proficiencies::ParseWeaponProficiencies(content));
                 });
  RegisterBaseline("nonwprof.txt", GeneratedNonweaponProficiencies);
  RegisterReader("nonwprof.txt", GeneratedNonweaponProficiencies, "ParseNonweaponProficiencies",
                 [](const std::string& content) {
                   benchmark::DoNotOptimize(proficiencies::ParseNonweaponProficiencies(content));
                 });
  RegisterBaseline("wpgroups.txt", GeneratedWeaponGroups);
  RegisterReader("wpgroups.txt", GeneratedWeaponGroups, "ParseWeaponGroups",
                 [](const std::string& content) {
                   benchmark::DoNotOptimize(proficiencies::ParseWeaponGroups(content));
                 });
  RegisterBaseline("mythoi.txt", GeneratedMythoi);
  RegisterReader("mythoi.txt", GeneratedMythoi, "ParseMythoi", [](const std::string& content) {
    benchmark::DoNotOptimize(proficiencies::ParseMythoi(content));
  });
  RegisterBaseline("spells.txt", GeneratedSpells);
  RegisterReader("spells.txt", GeneratedSpells, "ParseSpellRecords",
                 [](const std::string& content) {
                   benchmark::DoNotOptimize(spells::ParseSpellRecords(content));
                 });
  return true;
}();

}  // namespace
}  // namespace bench
