// docs/character.schema.json against what the program knows: the range it gives each value
// the ability tables grant is the range of those tables, and its version is the documents'.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "korvath/character_json/character_json.h"
#include "korvath/scores/ability_tables.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace character_json {
namespace {

using nlohmann::json;
using sheet::test_characters::MakeClass;
using sheet::test_characters::MakeRace;

json Schema() {
  std::ifstream in(std::string(KORVATH_DATA_DIR) + "/../docs/character.schema.json");
  std::stringstream content;
  content << in.rdbuf();
  return json::parse(content.str());
}

struct Range {
  int minimum = 1 << 30;
  int maximum = -(1 << 30);
  void Take(int value) {
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
  }
};

// Every value of every ability modifier over the scores 1 to 25 (and every exceptional
// Strength), for each class group and for the races the tables name.
std::map<std::string, Range> TableRanges() {
  std::map<std::string, Range> ranges;
  random_source::RandomSource random(1);
  for (const char* group : {"Warrior", "Priest", "Wizard", "Rogue", "Psionicist"}) {
    for (const char* race : {"Human", "Dwarf", "Half-Giant"}) {
      for (int score = 1; score <= 25; ++score) {
        for (int exceptional = 0; exceptional <= (score == 18 ? 100 : 0); ++exceptional) {
          character::Character c;
          c.classes = {MakeClass(group, group, 1)};
          c.race = MakeRace(race);
          c.race->allowsExceptionalStrength = true;
          for (attributes::AttributeValue& a : c.attributes)
            a.score = static_cast<std::int16_t>(score);
          c.attributes[attributes::kStrength].exceptionalStrength =
              static_cast<std::int16_t>(exceptional);
          attributes::DeriveAbilityModifiers(c, random);
          const json modifiers = json::parse(CharacterJson(c))["abilityModifiers"];
          for (const auto& [key, value] : modifiers.items()) ranges[key].Take(value.get<int>());
        }
      }
    }
  }
  return ranges;
}

TEST(CharacterSchema, GivesEachAbilityModifierTheRangeOfItsTable) {
  const json properties = Schema()["properties"]["abilityModifiers"]["properties"];
  const std::map<std::string, Range> ranges = TableRanges();
  EXPECT_EQ(properties.size(), ranges.size());
  for (const auto& [key, range] : ranges) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(properties.contains(key));
    EXPECT_EQ(properties[key]["minimum"], range.minimum);
    EXPECT_EQ(properties[key]["maximum"], range.maximum);
  }
}

TEST(CharacterSchema, IsDraft2020OfTheDocumentsVersion) {
  const json schema = Schema();
  EXPECT_EQ(schema["$schema"], "https://json-schema.org/draft/2020-12/schema");
  EXPECT_EQ(schema["properties"]["schemaVersion"]["const"], kSchemaVersion);
  EXPECT_EQ(schema["$id"], "urn:korvath:character:" + std::to_string(kSchemaVersion));
}

}  // namespace
}  // namespace character_json
