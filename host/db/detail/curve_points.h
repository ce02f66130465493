// Curves as point chains for drawing: straight pieces stay two points, arcs and other bends are
// sampled finely enough to look smooth at drawing sizes.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
struct HatchLoop;
}

namespace host::detail {

struct CurvePoints {
    std::vector<Point3d> points;  // world coordinates of the curve itself
    bool closed = false;          // the last point joins the first
};

// Empty for curves without a finite extent (construction lines, rays) or without points.
CurvePoints SampleCurve(const Curve& curve);

// A hatch boundary loop in its plane's coordinates, bulges and edges sampled like curves.
std::vector<Point2d> SampleHatchLoop(const HatchLoop& loop);

}  // namespace host::detail
