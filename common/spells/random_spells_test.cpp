/*
 * Tests the weighted draw from two sides: fixed cases for its limits, and statistics or a plain
 * reference version for the choice itself. Each test builds a catalogue, lets the picker set the
 * chosen flags and then counts or compares them. The random sources have fixed seeds, so the
 * statistical bounds are tried on the same draws in each run.
 */
#include "common/spells/random_spells.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace spells {
namespace {

// A catalogue of one level's spells with the given weights, counters filled as read.
SpellCatalogue Catalogue(int level, const std::vector<int>& weights) {
  SpellCatalogue catalogue;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    SpellEntry spell;
    spell.name = "Spell " + std::to_string(i);
    spell.level = static_cast<std::uint8_t>(level);
    spell.weight = static_cast<std::uint8_t>(weights[i]);
    catalogue.spells.push_back(spell);
    // The picker limits its picks by this counter, not by the size of the list; left at 0 it would
    // choose nothing.
    ++catalogue.availablePerLevel[level - 1];
    catalogue.weightPerLevel[level - 1] += weights[i];
  }
  return catalogue;
}

int Chosen(const SpellCatalogue& catalogue) {
  return static_cast<int>(std::count_if(catalogue.spells.begin(), catalogue.spells.end(),
                                        [](const SpellEntry& s) { return s.chosen; }));
}

TEST(RandomSpells, ChoosesNoMoreThanAskedOrAvailable) {
  random_source::RandomSource random(3);
  for (int asked : {0, 1, 5, 8, 12, 300}) {
    SpellCatalogue catalogue = Catalogue(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The braces fill level 1 and leave the other eight levels at 0. Asking for 12 or 300 stops at
    // the ten spells there are.
    PickRandomSpells(catalogue, {asked}, random);
    EXPECT_EQ(Chosen(catalogue), std::min(asked, 10)) << asked;
  }
}

TEST(RandomSpells, NeverDrawsWeightZero) {
  random_source::RandomSource random(5);
  for (int run = 0; run < 200; ++run) {
    SpellCatalogue catalogue = Catalogue(2, {0, 3, 0, 1, 0});
    // Five picks are allowed, as five spells are available, but after the weights 3 and 1 are
    // drawn the remaining total is 0 and the level ends.
    PickRandomSpells(catalogue, {0, 5}, random);
    EXPECT_EQ(Chosen(catalogue), 2);  // ends once only weight-0 spells are left
    EXPECT_FALSE(catalogue.spells[0].chosen || catalogue.spells[2].chosen ||
                 catalogue.spells[4].chosen);
  }
  // Here the total is 0 from the start, so the level must end before any number is drawn.
  SpellCatalogue none = Catalogue(3, {0, 0, 0});
  PickRandomSpells(none, {0, 0, 3}, random);
  EXPECT_EQ(Chosen(none), 0);
}

TEST(RandomSpells, EndsWhenEveryDrawableSpellIsChosen) {
  random_source::RandomSource random(9);
  SpellCatalogue catalogue = Catalogue(1, {5, 1, 255});
  catalogue.spells[0].chosen = catalogue.spells[2].chosen = true;  // old spells
  // The limit is three picks, since available spells include chosen ones. Only the spell of weight
  // 1 can still be drawn, so the first pick takes it and the second finds a total of 0.
  PickRandomSpells(catalogue, {8}, random);
  EXPECT_EQ(Chosen(catalogue), 3);
  PickRandomSpells(catalogue, {8}, random);  // nothing left to draw
  EXPECT_EQ(Chosen(catalogue), 3);
}

TEST(RandomSpells, LeavesOtherLevelsAlone) {
  random_source::RandomSource random(1);
  SpellCatalogue catalogue = Catalogue(1, {1, 1});
  SpellCatalogue second = Catalogue(2, {1, 1});
  catalogue.spells.insert(catalogue.spells.end(), second.spells.begin(), second.spells.end());
  // Inserting the spells does not carry over the counter of the second catalogue, so level 2 would
  // otherwise count as empty.
  catalogue.availablePerLevel[1] = 2;
  PickRandomSpells(catalogue, {0, 1}, random);
  EXPECT_FALSE(catalogue.spells[0].chosen || catalogue.spells[1].chosen);
  EXPECT_EQ(Chosen(catalogue), 1);
}

TEST(RandomSpells, DrawsInProportionToWeight) {
  const std::vector<int> weights = {1, 2, 3, 4, 10};
  const int total = 20, draws = 20000;
  random_source::RandomSource random(11);
  std::vector<int> seen(weights.size());
  for (int run = 0; run < draws; ++run) {
    // A fresh catalogue for each run keeps the draws independent; with one pick per run, the
    // counts in seen add up to the number of draws.
    SpellCatalogue catalogue = Catalogue(4, weights);
    PickRandomSpells(catalogue, {0, 0, 0, 1}, random);
    for (std::size_t i = 0; i < weights.size(); ++i) seen[i] += catalogue.spells[i].chosen;
  }
  // Sums the squared distance between seen and expected counts, each divided by the expected
  // count; a small sum means that the assumed shares fit.
  auto chiSquare = [&](auto expectedShare) {
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      const double expected = draws * expectedShare(i);
      sum += (seen[i] - expected) * (seen[i] - expected) / expected;
    }
    return sum;
  };
  // 4 degrees of freedom: 18.47 is the 0.1% bound.
  EXPECT_LT(chiSquare([&](std::size_t i) { return double(weights[i]) / total; }), 18.47);
  // The counter-check shows that the test can tell the difference. Equal shares expect 4000 each,
  // while the weights give about 1000, 2000, 3000, 4000 and 10000, for a sum near 12500.
  EXPECT_GT(chiSquare([&](std::size_t) { return 1.0 / weights.size(); }), 18.47);
}

TEST(RandomSpells, DrawsAmongTheUnchosenInProportionToWeight) {
  // With the heavy spell already chosen, the two others share the draws 1 : 3.
  const int draws = 8000;
  random_source::RandomSource random(13);
  int light = 0;
  for (int run = 0; run < draws; ++run) {
    SpellCatalogue catalogue = Catalogue(1, {1, 255, 3});
    catalogue.spells[1].chosen = true;
    PickRandomSpells(catalogue, {1}, random);
    EXPECT_FALSE(catalogue.spells[0].chosen && catalogue.spells[2].chosen);
    light += catalogue.spells[0].chosen;
  }
  // The expected share is 1 / (1 + 3). Over 8000 draws the standard deviation is about 0.005, so
  // the tolerance is some four of them.
  EXPECT_NEAR(double(light) / draws, 0.25, 0.02);
}

TEST(RandomSpells, HandlesWeightSumsBeyond16Bits) {
  random_source::RandomSource random(17);
  // 400 spells of weight 255 sum to 102000.
  SpellCatalogue catalogue = Catalogue(1, std::vector<int>(400, 255));
  EXPECT_GT(catalogue.weightPerLevel[0], 65535);
  PickRandomSpells(catalogue, {255}, random);
  EXPECT_EQ(Chosen(catalogue), 255);
}

// The draw by definition: each pick walks the level's unchosen spells in file order to the
// one at which the running sum of their weights reaches 1 + WideBelow(their total).
void PickByWalking(SpellCatalogue& catalogue, const LevelCounts& counts,
                   random_source::RandomSource& random) {
  for (int level = 1; level <= kSpellLevels; ++level) {
    const std::int64_t count = std::min(counts[level - 1], catalogue.availablePerLevel[level - 1]);
    for (std::int64_t picked = 0; picked < count; ++picked) {
      std::int64_t total = 0;
      for (const SpellEntry& s : catalogue.spells) {
        if (s.level == level && !s.chosen) total += s.weight;
      }
      // Leaves this level only, and before a number is drawn; an extra draw here would put the two
      // random sources out of step.
      if (total == 0) break;
      std::int64_t r = 1 + random.WideBelow(total);
      for (SpellEntry& s : catalogue.spells) {
        if (s.level != level || s.chosen || s.weight == 0) continue;
        // With weights 3 and 1 the number lies between 1 and 4: 1 to 3 bring the first spell to 0
        // or below, 4 leaves 1 for the second.
        r -= s.weight;
        if (r <= 0) {
          s.chosen = true;
          break;
        }
      }
    }
  }
}

// Both versions start from equal catalogues and equal seeds, so they must agree on every spell,
// not just on the overall shares.
TEST(RandomSpells, DrawsTheSpellsTheWalkThroughTheLevelDraws) {
  for (std::uint64_t seed : {1u, 2u, 7u, 1234u}) {
    SpellCatalogue catalogue;
    for (int i = 0; i < 300; ++i) {
      SpellEntry spell;
      spell.name = "Spell " + std::to_string(i);
      spell.level = static_cast<std::uint8_t>(1 + i % 3);
      // Gives weights 0 to 6, with 0 at each multiple of 7.
      spell.weight = static_cast<std::uint8_t>((i * 37) % 7);  // some of weight 0
      spell.chosen = i % 11 == 0;                              // old spells
      catalogue.spells.push_back(spell);
      ++catalogue.availablePerLevel[spell.level - 1];
    }
    SpellCatalogue walked = catalogue;
    random_source::RandomSource random(seed);
    random_source::RandomSource walkRandom(seed);
    // Each level has 100 spells. Level 1 stops at its count of 40; levels 2 and 3 ask for all or
    // more and so end when no drawable spell is left.
    const LevelCounts counts = {40, 100, 200};
    PickRandomSpells(catalogue, counts, random);
    PickByWalking(walked, counts, walkRandom);
    EXPECT_EQ(catalogue.spells, walked.spells) << seed;
    // Equal next numbers indicate that both versions used up the same amount of randomness, which
    // comparing the spells alone would not show.
    EXPECT_EQ(random.WideBelow(1000000), walkRandom.WideBelow(1000000)) << seed;
  }
}

}  // namespace
}  // namespace spells
