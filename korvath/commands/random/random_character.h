#pragma once
// One complete character made without the screen: every choice a user would make is made
// at random among what the rules offer, or held to the options.

#include <string>

#include "common/random/random_source.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/random/random_options.h"
#include "korvath/character/character.h"

namespace batch {

struct RandomCharacter {
  character::Character character;
  std::string error;  // names the option the data cannot satisfy, and what the data offers
};

RandomCharacter MakeRandomCharacter(const DataSet& data, const RandomOptions& options,
                                    random_source::RandomSource& random);

}  // namespace batch
