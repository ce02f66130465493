// The elevation of a floor of the drawing's project for the handrail's placement: the steel
// unit's two steps (the datum, then the sum up to the floor), rounded to the real-number precision
// the placement window read (a whole number at precision 0).
#pragma once

#include "host/base/text.h"

#include <string>

namespace rail {

struct FloorElevation {
    bool hasEl = false;      // the floor list has an "EL" row
    double elStoreyMm = 0;   // that row's storey value
    double datumMm = 0;      // the datum the elevations are measured from, a whole number
    double elevationMm = 0;  // 0 for a floor not in the list
};

FloorElevation RailFloorElevation(const std::wstring& floor, const host::StringList& floorNames,
                                  const host::StringList& storeyHeights);

}  // namespace rail
