// The piece sets a rack preview shows where the route changes its level: the corner elbow, the
// vertical elbows at the two levels and the riser piece between them, all at one point. Each
// builder keeps the pieces' parts-table names and fills RackPieceTable by piece index. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class BlockReference;
}

namespace tarvo::rack {

// Where the route joins a rack at another level: elbow, up elbow, riser piece, down elbow.
int MakeRackSlopeSet(host::BlockReference* references[4], int girderStyle, int bendStyle,
                     bool rising, const host::Point3d& p, const host::Point3d& q1,
                     const host::Point3d& q2, std::wstring names[4]);

// Where the route starts at an equipment port: riser piece and 45-degree piece.
int MakeRack45LevelChange(host::ObjectId startPart, host::BlockReference* references[2],
                          int girderStyle, const host::Point3d& p, const host::Point3d& q1,
                          const host::Point3d& q2, std::wstring names[2]);

// Where the route starts at a riser stand or another part: riser piece and up or down elbow.
int MakeRackRiseFromPart(host::ObjectId startPart, host::BlockReference* references[2],
                         int girderStyle, int upFlag, const host::Point3d& p,
                         const host::Point3d& q1, const host::Point3d& q2, std::wstring names[2]);

}  // namespace tarvo::rack
