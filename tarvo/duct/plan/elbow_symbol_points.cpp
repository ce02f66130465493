// The simple plan elbow's points.
#include "tarvo/duct/plan/elbow_symbol_points.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "kxcomn/data/points_angles.h"

namespace tarvo::duct::plan {

// The line counts match the hide point lists below: six outline lines use all twelve mitred points
// in pairs, and two use the first four radiused ones.
ElbowTargets SimpleElbowTargets(bool mitred, bool ticks)
{
    ElbowTargets targets;
    targets.centreArcs = mitred ? 0 : 1;
    targets.sideArcs = mitred ? 0 : 2;
    targets.outlineLines = mitred ? 6 : 2;
    targets.legs = mitred ? 2 : 0;
    targets.ticks = ticks ? 2 : 0;
    return targets;
}


ElbowEnds ElbowArmEnds(const host::Point3d& corner, double angle1Deg, double angle2Deg,
                       double length)
{
    ElbowEnds ends;
    RootComn_PointRotation2(corner, length, angle1Deg, ends.end1);
    RootComn_PointRotation2(corner, length, angle2Deg, ends.end2);
    // Flattened after both ends are placed, so a corner with a height still gives ends at z 0.
    ends.end1.z = 0.0;
    ends.end2.z = 0.0;
    return ends;
}

std::array<host::Point3d, 12> MitredElbowHidePoints(const host::Point3d& corner,
                                                    double angle1Deg, double angle2Deg)
{
    // The corner outline of two straight legs is this same construction: its pairs are
    // (X1, T1+), (X2, T1-), (X2, T2+), (X1, T2-).
    host::Point3d pairs[8];
    DuctCore_CalcCornerOutline(corner, angle1Deg, angle2Deg, pairs);
    // The even indices hold the crossings X1, X2, X2, X1, and the odd ones the arm end points
    // picked out here.
    const host::Point3d& t1Plus = pairs[1];
    const host::Point3d& t1Minus = pairs[3];
    const host::Point3d& t2Plus = pairs[5];
    const host::Point3d& t2Minus = pairs[7];
    // The first two pairs close the arm ends, and the eight outline points follow unchanged, so
    // each T point appears twice.
    return {t1Plus,   t1Minus,  t2Plus,   t2Minus,  pairs[0], pairs[1],
            pairs[2], pairs[3], pairs[4], pairs[5], pairs[6], pairs[7]};
}

std::array<host::Point3d, 12> RadiusedElbowHidePoints(const host::Point3d& side1Start,
                                                      const host::Point3d& side1End,
                                                      const host::Point3d& side2Start,
                                                      const host::Point3d& side2End)
{
    std::array<host::Point3d, 12> points;
    // Filling first leaves P5 to P12 equal, so those four pairs have no length. The assignments
    // then regroup the arguments: start with start, end with end.
    points.fill(side2End);
    points[0] = side1Start;
    points[1] = side2Start;
    points[2] = side1End;
    points[3] = side2End;
    return points;
}

}  // namespace tarvo::duct::plan
