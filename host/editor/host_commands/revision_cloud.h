// The outline of a revision cloud: a closed path of straight and bulged segments redrawn as a
// chain of arcs, each a bulged polyline segment of the same included angle, lobes outward.
#pragma once

#include "host/export.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host::commands {

// A vertex of a closed path in its plane; bulge as polylines keep it (the segment to the next
// vertex, tan of a quarter of its included angle, positive counter-clockwise).
struct CloudVertex {
    Point2d point;
    double bulge = 0.0;
};

// Every arc of a cloud spans 120 degrees: tan(120 / 4 degrees).
inline constexpr double kCloudArcBulge = 0.57735026918962576;
// The chord aimed at is the path's larger plan extent divided by this: a square gets eight
// arcs a side, a segment shorter than the chord one arc.
inline constexpr double kCloudArcsAcrossSize = 8.0;

// The chord every arc of the cloud of this closed path aims at; 0 for a path of no size.
HOST_API double CloudArcChord(const std::vector<CloudVertex>& path);

// The closed path as cloud arcs: each segment is cut into pieces of about the chord's length
// along it (one at least) and each piece becomes an arc bulging out of the path (into it when
// inward is set). Empty for fewer than two vertices or a path of no size.
HOST_API std::vector<CloudVertex> CloudOutline(const std::vector<CloudVertex>& path, bool inward);

// A closed rectangle round the box, counter-clockwise, grown on every side by half the chord a
// cloud of the box would have, so that the cloud clears what the box encloses (a line's box
// without height included); a box of no size is taken as one unit across.
HOST_API std::vector<CloudVertex> CloudFrameAround(const Point2d& min, const Point2d& max);

}  // namespace host::commands
