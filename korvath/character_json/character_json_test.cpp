/*
 * Turns the sheet tests' sample characters into JSON text and parses it back, so the checks
 * concern keys and values and not spacing. Derived values are set by hand on the characters where
 * a test depends on them, as no derivation runs here.
 */
#include "korvath/character_json/character_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "korvath/sheet/sheet_test_characters.h"

namespace character_json {
namespace {

using nlohmann::json;
using namespace sheet::test_characters;

// A fighter of Strength 18/71: the class table's THAC0 18, Strength's hit probability +2.
character::Character StrongFighter() {
  // Changes a copy of the plain fighter; the score alone would not alter the modifier or the
  // THAC0, so all of them are set to agree.
  character::Character c = Fighter();
  c.attributes[attributes::kStrength].score = 18;
  c.attributes[attributes::kStrength].exceptionalStrength = 71;
  c.abilityModifiers.hitProbability = 2;
  c.thac0 = 18;
  return c;
}

TEST(CharacterJson, CarriesBothThac0sEachNamedForWhatItIs) {
  const json d = json::parse(CharacterJson(StrongFighter()));
  EXPECT_EQ(d["classThac0"], 18);
  // The hit probability is subtracted from the class value: 18 - 2 = 16.
  EXPECT_EQ(d["strengthAdjustedThac0"], 16) << "what the sheet prints";
  EXPECT_EQ(d["thac0"], 18) << "the key of the first documents keeps its meaning";
  EXPECT_EQ(d["abilityModifiers"]["hitProbability"], 2);
  EXPECT_EQ(d["attributes"]["strength"], (json{{"score", 18}, {"exceptional", 71}}));
  // The whole object is compared, so an "exceptional" key on any attribute like this one would
  // fail the test.
  EXPECT_EQ(d["attributes"]["dexterity"], (json{{"score", 14}}));

  character::Character weak = StrongFighter();
  weak.abilityModifiers.hitProbability = -1;
  // A penalty raises the number: 18 - (-1) = 19.
  EXPECT_EQ(json::parse(CharacterJson(weak))["strengthAdjustedThac0"], 19);
}

TEST(CharacterJson, StartsWithTheSchemaVersion) {
  // The ordered type keeps the keys in document order. Plain json sorts them by name, so its first
  // key would say nothing about which one was written first.
  const nlohmann::ordered_json d = nlohmann::ordered_json::parse(CharacterJson(Multiclass()));
  EXPECT_EQ(d.begin().key(), "schemaVersion");
  EXPECT_EQ(d["schemaVersion"], kSchemaVersion);
  EXPECT_EQ(d["name"], "Elwen Swiftfoot");
  EXPECT_EQ(d["classes"].size(), 3u);
  EXPECT_EQ(d["thievingSkills"].size(), 8u);
  EXPECT_EQ(d["wizardSpellsPerLevel"].size(), 9u);
  EXPECT_EQ(d["spells"].size(), Multiclass().spells.size());
}

TEST(CharacterJson, CodePageTextsBecomeUtf8) {
  character::Character c = Fighter();
  c.name = "Ren\x82 \x9B";  // code page 437: e acute, cent sign
  // The literal is split because a hex escape takes in every hex digit that follows, and the b and
  // e of "ber" would count as digits of it.
  c.alignment =
      "Lawful \x81"
      "ber";
  const json d = json::parse(CharacterJson(c));
  EXPECT_EQ(d["name"], "Ren\u00e9 \u00a2");
  EXPECT_EQ(d["alignment"], "Lawful \u00fcber");
}

TEST(CharacterJson, IsNamedAfterTheCharacterFile) {
  EXPECT_EQ(JsonFileName("Tamsin.MK"), "Tamsin.MK.json");
}

}  // namespace
}  // namespace character_json
