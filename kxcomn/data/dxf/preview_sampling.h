// Arcs and ellipses of previews as points: an ellipse (or a circle, with equal radii) sampled
// between two angles into n segments.
#pragma once

#include "kxcomn/export.h"

#include <vector>

namespace kxcomn::preview {

struct SamplePoint {
    double x = 0;
    double y = 0;
};

// n + 1 points from startDeg to endDeg counter-clockwise (an end not above the start sweeps
// through 0: 360 - start + end, so equal angles give a full turn) on the ellipse with radii
// majorRadius and minorRadius about (cx, cy), its major axis turned by directionDeg. Each point
// lies at θ + direction from the centre, at the ellipse's distance for θ. Empty for n outside 2 to
// 128. A degenerate ellipse (a radius of 0) keeps its points at the centre where it has no
// distance.
KXCOMN_API std::vector<SamplePoint> SampleEllipse(double majorRadius, double minorRadius, double cx,
                                                  double cy, double directionDeg, double startDeg,
                                                  double endDeg, int n);

}  // namespace kxcomn::preview
