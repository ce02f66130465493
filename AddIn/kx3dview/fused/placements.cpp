/*
 * Turns floor heights into levels by walking up, then down, from the reference floor.
 */
#include "AddIn/kx3dview/fused/placements.h"

#include "host/base/format.h"

namespace kx3d {

std::wstring PlacementText(const host::Point3d& origin, int z)
{
    return host::Format(L"%.15g,%.15g,%d", origin.x, origin.y, z);
}

void ComputePlacements(std::vector<FusedModelInfo>& floors)
{
    std::size_t reference = 0;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        if (floors[i].reference == 1) {
            reference = i;
            break;
        }
    }
    int z = 0;
    for (std::size_t i = reference; i < floors.size(); ++i) {
        floors[i].placement = PlacementText(floors[i].origin, z);
        z += floors[i].floorHeight;
    }
    z = 0;
    // Subtracts before placing, unlike the upward walk: heights 3000, 4000, 3500 with the second
    // as reference give -3000, 0, 4000.
    for (std::size_t i = reference; i-- > 0;) {
        z -= floors[i].floorHeight;
        floors[i].placement = PlacementText(floors[i].origin, z);
    }
}

}  // namespace kx3d
