// The isometric route lines: every route piece of the copied plan becomes a straight 3D line from
// the connection point of one isometric symbol to the next at the route's height, and every
// vertical piece symbol (RBS) a vertical line between the parts at its levels. Each line is a
// small route block of its own ("RT-nnnn") with connection and length marks, carrying the
// source's records, line properties and size and height text.
#pragma once

#include "host/db/entities/line.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace kxisopipe {

// The route line block of the line (taken over): origin at its start, the line on layer "0",
// connection marks at both ends, length marks at s and e; its reference at the line's start added
// to model space. length: |s - e| rounded to a whole number. False when no free name is found or
// the block cannot be made.
bool MakeRouteLineBlock(std::unique_ptr<host::Line> line, const host::Point3d& s,
                        const host::Point3d& e, host::ObjectId& id, int& length);

// The part's connection point nearest the middle of the two reference points (the first of
// equals); (0, 0, 0) for a part without connection points.
host::Point3d FacingConnectPoint(host::ObjectId part, const host::Point3d& first,
                                 const host::Point3d& second);

// Each id of SymbolSrcIds in ids as its isometric counterpart (itself where that is null), in
// order; ids not in SymbolSrcIds are dropped.
host::ObjectIdList MapToIsoIds(const host::ObjectIdList& ids);

// Highest position first (a reference that cannot be read counts as height 0).
void SortByHeight(host::ObjectIdList& ids);

// Over RouteIds and RbsIds of the conversion.
void DrawRouteLines();
void DrawVerticalRuns();

}  // namespace kxisopipe
