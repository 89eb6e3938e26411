/*
 * Binds each program's name and usage text to its conversion function, as the Tool records that
 * RunTool and ToolMain work from.
 */
#include "tools/programs.h"

#include "tools/brannock/race_kits.h"
#include "tools/classconv/first_generation.h"
#include "tools/classconv2/second_generation.h"
#include "tools/spellconv/old_spells.h"

namespace tools {
namespace {

// Three of the programs show this line; their own names stand only in Tool::name.
constexpr std::string_view kConvertUsage = "Usage : convert <infile> <outfile>";
constexpr std::string_view kWrongOutputWarning =
    "If used on the new file format, the output will be wrong !";

constexpr std::array<std::string_view, 4> kClassUsage = {
    kConvertUsage, "", "Converts an old classes definition file to the new format.",
    kWrongOutputWarning};

}  // namespace

// The header's `extern` declarations make these const objects visible to other files; without them
// a const at this level would be local to this one.
const Tool kBrannock = {"brannock",
                        {"Usage : brannock <infile> <outfile>", "",
                         "Adds thief-kits to <infile> file and writes them into <outfile>.",
                         "Use only on files of new format!"},
                        AddKitsToRaces};
const Tool kClassconv = {"classconv", kClassUsage, ConvertFirstGeneration};
const Tool kClassconv2 = {"classconv2", kClassUsage, ConvertSecondGeneration};
const Tool kSpellconv = {
    "spellconv",
    {kConvertUsage, "", "Converts the old SPELLS.TXT format to new one.", kWrongOutputWarning},
    ConvertOldSpells};

}  // namespace tools
