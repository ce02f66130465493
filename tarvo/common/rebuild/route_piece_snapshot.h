// What a route piece's rebuild carries over: the snapshot of the piece taken before it is rebuilt
// (origin, copies of its notes, its single-line points and its gap points), the gaps crossing
// routes left in it, and the snapshot as the annotation carry-over and the wiring drag hold it.
// Main thread only.
#pragma once

#include "tarvo/common/rebuild/piece_capture.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

struct RoutePieceSnapshot {
    host::Point3d origin;  // the piece's insertion point
    EntityCopies copies;   // note copies, block coordinates, in block order
    // Block coordinates: first connection point, single-line points framing symbol gaps, second
    // connection point (CaptureNotesAndOutline).
    std::vector<host::Point3d> linePoints;
    // World coordinates, four per hidden-line gap: p0 and p3 on the gap's first boundary across
    // the piece, p1 and p2 on its second.
    std::vector<host::Point3d> gapPoints;
    std::vector<host::Point3d> signPoints;  // route signs in the line gaps, when asked for
    std::vector<int> signKinds;
    // Block coordinates: the reference points of the piece's hide marks (GetHideMarkPoints).
    std::vector<host::Point3d> markPoints;
};

// A crossing route and the gap (the clearance on each side of it) its cut left in the part.
struct CrossingGapWidth {
    host::ObjectId route;
    double width = 0.0;
};
// The plug-in-wide list BuildRouteRunOutline fills (emptied at its start) and
// CarryNotesToReplacedPart reads: the first pair naming a route gives its gap.
std::vector<CrossingGapWidth>& CarriedGapWidths();

// The snapshot of one part, the part it was taken of and the collection's answer (0; -1 for no
// readable part).
struct RouteRunData {
    RoutePieceSnapshot snapshot;
    host::ObjectId of;
    int count = 0;
};

}  // namespace tarvo::routeedit
