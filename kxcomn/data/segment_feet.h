// Whether a point taken on a segment's line falls within the segment, as the annotation commands
// test the foot of a pick on a route's centre line. XY plane; C export; does not throw.
#pragma once

#include "host/geom/fwd.h"
#include "kxcomn/export.h"

extern "C" {

// The number of crossings (0 or 1) of the segment start-end with the 100-unit line from point
// in the segment's whole-degree direction + 90 degrees, neither extended: for a point on the
// segment's line, 0 means it falls outside the segment (ends included). 0 for a segment whose
// ends coincide.
KXCOMN_API int RootComn_IsFootWithinSegment(const host::Point3d& start, const host::Point3d& end,
                                            const host::Point3d& point) noexcept;

}  // extern "C"
