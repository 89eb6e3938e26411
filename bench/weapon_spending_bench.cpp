// A random Human Fighter's weapon slots spent over a weapon list 1 to 16 times as long as the
// shipped one (its weapons again under other names), against offering that list, which the
// spending starts from.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/growth_sizes.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/random_proficiencies.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/weapon_openness.h"

namespace bench {
namespace {

// The catalogues and the hero are separate members so that Spending can copy the hero for each run
// while the catalogues stay shared.
struct Setting {
  batch::ProficiencyCatalogues catalogues;
  character::Character character;
};

Setting SettingWith(int weapons) {
  const batch::LoadedDataSet loaded = batch::LoadDataSet(files::FileRoot(KORVATH_DATA_DIR));
  Setting setting{loaded.data.proficiencies, {}};
  // Refers to the loaded list rather than the setting's copy, which is emptied next.
  const auto& shipped = loaded.data.proficiencies.weapons;
  setting.catalogues.weapons.clear();
  // Goes round the shipped list until the wanted length is reached. With 3 shipped weapons and 7
  // wanted, i = 0 to 2 keep their names, and i = 3 to 6 repeat weapons 0, 1, 2 and 0 with the
  // suffixes 3, 4, 5 and 6.
  for (int i = 0; static_cast<int>(setting.catalogues.weapons.size()) < weapons; ++i) {
    proficiencies::WeaponProficiencyLine line = shipped[i % shipped.size()];
    if (i >= static_cast<int>(shipped.size())) line.proficiency.name += std::to_string(i);
    setting.catalogues.weapons.push_back(line);
  }
  character::Character& hero = setting.character;
  hero.world = {"The Middle Kingdoms", "MK"};
  for (const auto& race : loaded.data.races) {
    // The first match wins. Baseline dereferences the race, so the data must hold a Human.
    if (race.race.name == "Human" && !hero.race) hero.race = race.race;
  }
  for (const auto& entry : loaded.data.classes) {
    if (entry.entry.name == "Fighter" && hero.classes.empty()) hero.classes.push_back(entry.entry);
  }
  hero.weaponSlotsLeft = 4;
  return setting;
}

int ShippedWeapons() {
  return static_cast<int>(
      batch::LoadDataSet(files::FileRoot(KORVATH_DATA_DIR)).data.proficiencies.weapons.size());
}

void Baseline(benchmark::State& state, int weapons) {
  Setting setting = SettingWith(weapons);
  character::Character& hero = setting.character;
  for (auto _ : state) {
    // Worked out inside the timed loop, because the offer takes the mythos weapons as an argument.
    const auto mythos =
        proficiencies::MythosWeapons(setting.catalogues.mythoi, hero.classes, hero.world.code);
    benchmark::DoNotOptimize(proficiencies::WeaponProficienciesOffered(
        setting.catalogues.weapons, setting.catalogues.groups, hero.classes, *hero.race,
        hero.world.code, mythos));
  }
}

void Spending(benchmark::State& state, int weapons) {
  const Setting setting = SettingWith(weapons);
  random_source::RandomSource random(5);
  for (auto _ : state) {
    // Spending changes the hero, so each run starts from a fresh copy with all four slots; the
    // copy is part of the measured time.
    character::Character hero = setting.character;
    batch::SpendRandomProficiencySlots(hero, setting.catalogues, random);
    benchmark::DoNotOptimize(hero.weaponProficiencies);
  }
}

// The initializer registers both benchmarks before main runs; the value itself carries nothing.
const bool kRegistered = [] {
  RegisterGrowth("weapon spending", "baseline", ShippedWeapons(), Baseline);
  RegisterGrowth("weapon spending", "SpendRandomProficiencySlots", ShippedWeapons(), Spending);
  return true;
}();

}  // namespace
}  // namespace bench
