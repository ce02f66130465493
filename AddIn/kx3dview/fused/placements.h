// The placement of every floor of the stacked-floor model: x and y its origin, z its level
// relative to the reference floor (the first entry marked reference, else the first): floors
// above it stand on the heights of those below, floors below it hang by their own heights.
#pragma once

#include "AddIn/kx3dview/fused/fused_chain.h"

#include <string>
#include <vector>

namespace kx3d {

// "x,y,z" of a floor: x and y at 15 significant digits, z a whole number.
std::wstring PlacementText(const host::Point3d& origin, int z);
// Sets the placement of every floor.
void ComputePlacements(std::vector<FusedModelInfo>& floors);

}  // namespace kx3d
