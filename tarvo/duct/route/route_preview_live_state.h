// The live segment update's own state between drag samples. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace tarvo::duct {

// What the segment update works out besides the route state: the drawing mode the junction
// redraw takes (2, or the palette's mode at an "RBHPRR-" reducer), the segment's direction in
// degrees (three decimals) at a left or right alignment, the segment start an offset start is
// measured from, and the starts of the last straight piece's two edges.
struct RouteLivePreview {
    int junctionDrawMode = 2;
    double alignAngle = 0.0;
    host::Point3d offsetStartBase;
    host::Point3d edgeLeftStart;
    host::Point3d edgeRightStart;
};
RouteLivePreview& LivePreview();

}  // namespace tarvo::duct
