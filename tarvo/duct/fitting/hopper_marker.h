// The reducer's marker values, apart from the calculators so that an engine state can keep the
// last ones without the calculator headers.
#pragma once

namespace tarvo::duct {

// The reducer's optional outputs (alignment case only): the offset, the palette's marker length,
// the distance and direction from the origin to the point (marker length, offset), and, when
// reversed, the offset as the Y of a point.
struct HopperMarker {
    double offset = 0.0;
    double markerLength = 0.0;
    double distance = 0.0;
    double angleDeg = 0.0;
    bool pointSet = false;
    double pointY = 0.0;
};

}  // namespace tarvo::duct
