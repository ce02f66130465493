// The rectangle construction lines are drawn in: the drawing frame KX_WAKU, or the area the user
// specified; its extension by the outside length; the inside test; and the clipping of an
// infinite line to a rectangle.
#pragma once

#include "AddIn/GuideLine/ui/guide_settings.h"

#include "host/geom/point_vector.h"

#include <array>
#include <optional>

namespace guideline {

// Corners 0 lower left, 1 lower right, 2 upper right, 3 upper left; z = 0, world coordinates.
using AreaRect = std::array<host::Point3d, 4>;

struct Segment {
    host::Point3d start;
    host::Point3d end;
};

struct DrawingArea {
    AreaRect extended;  // moved outwards by the outside length
    AreaRect plain;     // as found, for the inside test
};

// The process-wide specified area (the origin until the user specifies one).
AreaRect& SpecifiedArea();
// Both the specified and the last found frame area back at the origin, as at load.
void ForgetAreas();
// The specified area from two opposite corners picked in any order: lower left first.
AreaRect AreaFromCorners(const host::Point3d& a, const host::Point3d& b);

// With area priority the specified area, otherwise the first KX_WAKU frame of model space (its
// block's first four-vertex polyline, carried by the reference's transform; without one the
// frame last found stays). Extended when the outside length is above 0.1 mm.
DrawingArea GetDrawingArea(const GuideSettings& settings);
// The rectangle's corners moved outwards by e.
AreaRect ExtendArea(const AreaRect& rect, double e);

// True when a point lies outside the rectangle (its boundary is inside); never for infinite
// construction lines.
bool IsOutsideArea(const GuideSettings& settings, const host::Point3d& point,
                   const AreaRect& plain);

// The segment between the two crossings of the infinite line p-q with the rectangle's boundary,
// in the order of the sides; none unless there are exactly two distinct crossings (a corner
// counts once).
std::optional<Segment> ClipLineToRect(const host::Point3d& p, const host::Point3d& q,
                                      const AreaRect& rect);

// The segment clipped to the specified area and lengthened at both ends by the outside length;
// the segment unchanged when it does not cross the area twice.
Segment ClipToSpecifiedArea(const GuideSettings& settings, const Segment& segment);

// The outside length in drawing units: millimetres times the drawing scale, 0 up to 0.1 mm.
double OutsideDistance(const GuideSettings& settings);

}  // namespace guideline
