#include "AddIn/3DRail/context/rail_floor_elevation.h"

#include "AddIn/Steel3D/project_floors.h"

namespace rail {

FloorElevation RailFloorElevation(const std::wstring& floor, const host::StringList& floorNames,
                                  const host::StringList& storeyHeights)
{
    int hasEl = 0;
    FloorElevation result;
    Steel3D_FindFloorReference(floorNames, storeyHeights, hasEl, result.datumMm, result.elStoreyMm);
    result.hasEl = hasEl != 0;
    // The sum step clears its own copy of the flag once it passes the EL row.
    int sumFlag = hasEl;
    result.elevationMm = Steel3D_GetFloorLevel(floor, floorNames, storeyHeights, sumFlag,
                                               result.datumMm, result.elStoreyMm);
    return result;
}

}  // namespace rail
