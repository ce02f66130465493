// Plane-geometry primitives of the fitting drawing: the gaps between the three arms of a tee and
// the two points beside a point across a direction. Angles in degrees, counter-clockwise from X.
// (The corner of two arm normals is DuctCore_GetPerpendicularCorner, fitting_geometry_helpers.h.)
#pragma once

#include "host/geom/fwd.h"

#include <array>

namespace tarvo::duct {

// The gaps between the arms of a tee, each rounded half up to a whole degree in [0, 360): gap 1
// between arms 1 and 2, gap 2 between arms 2 and 3, gap 3 between arms 3 and 1; straightGap the
// gap (1-3) of the straight run, firstGap the larger of the two others (on a tie mode 0 and 2
// take the gap before the straight one counter-clockwise, other modes the gap after it; mode 2
// then gives 6, 5 or 4 for the three arrangements).
struct ArmGaps {
    std::array<double, 3> gaps{};
    int firstGap = 0;
    int straightGap = 0;
};
ArmGaps AnalyseArmGaps(double arm1Deg, double arm2Deg, double arm3Deg, int mode);

}  // namespace tarvo::duct

// The three arm points at the symbol length from centre, the gap analysis of AnalyseArmGaps into
// firstGap and straightGap; returns gap 3 (between the third and the first arm). The arm angles
// are read only.
double DuctCore_GetArmGapAngles(const host::Point3d& centre, const double* arm1Deg,
                                const double* arm2Deg, const double* arm3Deg, int& firstGap,
                                int& straightGap, host::Point3d (&armPoints)[3], int mode);

// The two points 60 from point along angle + 90 (left) and angle + 270 (right), Z 0; 0.
int DuctCore_GetBothSidePoints(double angleDeg, const host::Point3d& point, host::Point3d& left,
                               host::Point3d& right);
