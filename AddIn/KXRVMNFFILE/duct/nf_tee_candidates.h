// Which branch tees may stand on, or end at, each element of the duct conversion: the tee search
// tests only these pairs instead of every element against every tee, which on a large drawing
// (or one holding many copies of a run) would take minutes. A pair left out can never match: a
// tee stands on a duct only where its reference point lies in the duct's reach box, and ends at
// an element only at one of its ends.
#pragma once

#include <vector>

namespace kxrvmnf {

// For each element index, the ascending tees (among tees, ascending) to test against it.
std::vector<std::vector<int>> TeeCandidatesPerElement(const std::vector<int>& tees);

}  // namespace kxrvmnf
