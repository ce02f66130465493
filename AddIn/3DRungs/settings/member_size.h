// The section sizes a ladder member name gives: round bar "RBφ16" 16, flat bar "FB50x6" 50 and 6,
// pipe by its catalogue diameter, angle "L65x65x6" 65 and 65, a bare "φ16" 16.
#pragma once

#include <string>

namespace rungs {

// Sizes of the member name; false (size1, size2 untouched) for a name of no known form or a first
// size of 0.5 or less.
bool SizesOfMemberName(const std::wstring& name, double& size1, double& size2);
// role 1 rails, 2 rungs, 3 cage bars: the sizes of the role's member name into its pair of the
// ladder settings. 0; -1 (the pair kept) when the name gives none.
int ParseMemberSize(int role);

}  // namespace rungs
