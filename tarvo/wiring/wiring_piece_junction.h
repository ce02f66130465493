// Where a wiring segment ends on an existing wiring piece at an accepted point: a piece joined
// at both ends gets a branch block at the junction and is rebuilt on both sides of it; a piece
// with a free end is met by a bend and rebuilt to end at it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

struct dragdata;
class CWiringView;

namespace tarvo::wiring {

// The segment the commit builds from the rubber line: its start and end when a branch or a bend
// fixed them.
struct SegmentEnds {
    std::optional<host::Point3d> start;
    std::optional<host::Point3d> end;
};

// The junction with the snapped wiring piece (the drag state's snap part), when the rubber line
// is not parallel to it and it belongs to a route group: the branch or the bend is built, the
// piece rebuilt, the snap part becomes the first rebuilt piece and segment.end the point the new
// segment ends at. Nothing when no piece is snapped.
void JoinSegmentToSnappedPiece(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                               SegmentEnds& segment);

}  // namespace tarvo::wiring
