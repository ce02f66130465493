// The bend case of the flexible-duct tee symbol: the arm-gap analysis read as the symbol's case.
#include "tarvo/flexduct/kduct/kduct_junction_arm_case.h"

#include "tarvo/flexduct/kduct/kduct_geometry.h"

#include "host/geom/point_vector.h"

void KDuctCore_CalcJunctionArmCase(const host::Point3d& centre, const double (&directionsDeg)[3],
                                   int& bendCase, int& forked, host::Point3d (&ends)[3],
                                   int armValue)
{
    // The arm value is the branch type: it is the gap analysis's mode.
    (void)KDuctCore_GetArmGapAngles(centre, directionsDeg[0], directionsDeg[1], directionsDeg[2],
                                    bendCase, forked, ends, armValue);
}
