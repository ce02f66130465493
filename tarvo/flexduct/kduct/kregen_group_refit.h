// A flexible-duct fitting's shape-library group list into the entities of its block definition,
// as the rebuild path of the fitting block regeneration does it: the duct fittings' group-list
// refit with the flexible engine's rules (arc angles in whole degrees, surplus entities collapsed
// on their own layers, a two-family hatch as "NET"). Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <vector>

struct KXGroup;
namespace host {
class BlockRecord;
}

// Refits the record (open for write) from the group list (the caller's): entities reused kind by
// kind in drawing order, surplus ones collapsed (lines to (0,0,0), arcs and circles to radius
// 0.001, ellipses to 0.002 by 0.001) with their layer and style kept, every old hatch erased, the
// first point made the equipment-origin point ("CONTINUOUS", weight 0, KXARRANGE_LAYER), what is
// missing appended, and one hatch over the boundary nodes ("ANSI31" at 0, or "NET" at 45 degrees
// for a two-family record; pattern scale 100 / 3.175 in a millimetre drawing, else 100 / 0.125).
// connectPoints is emptied and gets the reused points on KXCONECT_LAYER in drawing order. 0; -1
// with the definition unchanged for an empty list or a record not open for write.
int KDuctCore_AppendGroupsToBlock(host::BlockRecord& record, const KXGroup* groups,
                                  std::vector<host::Point3d>& connectPoints);
