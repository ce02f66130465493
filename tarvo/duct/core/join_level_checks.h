// Whether the route part a duct drag reaches lies at another height than the drag: by the levels
// in a plan, and in a linked section drawing by the plan positions of the two parts across the
// section's view direction. Main thread only.
#pragma once

#include "host/db/ids.h"

// 1 when the target (shape 1 rectangular, 0 round; its height and level S401) lies at another
// height than the drag's start level, compared as the duct palette's height reference has it:
// for a rectangular target on a rectangular route the tops (reference 1: level + height against
// the start level + the route's height H2), the centres (reference 2) or the levels; the levels
// for two round ones; the centre of a rectangular target on a round route; the level less half
// the route's height of a round target on a rectangular route. Without a palette the levels.
// Else 0.
int DuctCore_IsTargetLevelDifferent(host::ObjectId target, int shape, double height, double level);

// In a section drawing: the plan points of the two objects' plan counterparts (the plan locked
// and current for the call) compared across the palette's view direction ("A" and "C" compare y,
// the others x; whole numbers). 1 when they differ, side then set to (first < second) for "A"
// and "B" and to the reverse otherwise. A plan counterpart of the first object that is neither
// equipment, straight piece nor stand symbol is erased with its route group entry. 0, side
// untouched, in any other drawing, without a plan or when a counterpart is missing.
int DuctCore_GetSectionDirection(host::ObjectId first, host::ObjectId second, int& side);
