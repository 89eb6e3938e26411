#pragma once
// Data files of any number of records, made from realistic records with distinct names.

#include <string>

namespace bench {

// races.txt with `count` races named "Race 000001", ...; every race is open in world "MK".
std::string GeneratedRaces(int count);
// classes.txt with `count` classes named "Class 000001", ..., warriors and wizards in turn,
// none bound to a world.
std::string GeneratedClasses(int count);
// worlds.txt with `count` worlds.
std::string GeneratedWorlds(int count);
// weapprof.txt, nonwprof.txt: `count` proficiencies of one line each.
std::string GeneratedWeaponProficiencies(int count);
std::string GeneratedNonweaponProficiencies(int count);
// wpgroups.txt, mythoi.txt: `count` groups or mythoi of four weapons each.
std::string GeneratedWeaponGroups(int count);
std::string GeneratedMythoi(int count);
// spells.txt: `count` spells of two lines each, levels 1 to 9 in turn.
std::string GeneratedSpells(int count);

// What a bare loop does with the bytes: splits them into lines (LF, a CR before it dropped)
// and adds up their lengths.
std::size_t BareLineLoop(const std::string& content);

}  // namespace bench
