// Whether the route part a duct drag reaches lies at another height than the drag: by the levels
// in a plan, and in a linked section drawing by the plan positions of the two parts across the
// section's view direction. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// The route a drag draws, as its level is compared with a target's.
struct JoinRouteLevel {
    bool rectangular = true;
    int heightReference = 0;  // 1 top, 2 centre, any other the levels themselves
    double level = 0.0;       // the route's level
    double height = 0.0;      // the route's height
};
// Whether a target (shape 1 rectangular, 0 round; its height and level) lies at another height
// than the route: for a rectangular target on a rectangular route the tops (reference 1), the
// centres (reference 2) or the levels; the levels for two round ones; the centre of a
// rectangular target on a round route; the level less half the route's height of a round target
// on a rectangular route.
bool TargetLevelDiffers(const JoinRouteLevel& route, int shape, double height, double level);

// In a section drawing: the plan points of the two objects' plan counterparts (the plan locked
// and current for the call) compared across the view direction code ("A" and "C" compare y, the
// others x; whole numbers). 1 when they differ, side then set to (first < second) for "A" and
// "B" and to the reverse otherwise. A plan counterpart of the first object that is neither
// equipment, straight piece nor stand symbol is erased with its route group entry. 0, side
// untouched, in any other drawing, without a plan or when a counterpart is missing.
int SectionLevelsDiffer(host::ObjectId first, host::ObjectId second, const std::wstring& code,
                        int& side);

}  // namespace tarvo::duct

// TargetLevelDiffers for the duct drag: its start level, the route's height H2 and the duct
// palette's height reference (without a palette the levels). 1 or 0.
int DuctCore_IsTargetLevelDifferent(host::ObjectId target, int shape, double height, double level);

// SectionLevelsDiffer across the duct palette's view direction.
int DuctCore_GetSectionDirection(host::ObjectId first, host::ObjectId second, int& side);
