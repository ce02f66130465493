// The points of the simple plan elbow: the two arm ends, what a radiused or a mitred elbow
// holds, and the twelve points of its hidden outline in the order the elbow hide-line setter
// numbers them. Angles in degrees, points in block coordinates.
#pragma once

#include "host/geom/point_vector.h"

#include <array>

namespace tarvo::duct::plan {

// How many entities of each role the elbow holds.
struct ElbowTargets {
    int centreArcs = 0;    // drawing layer, ByBlock
    int sideArcs = 0;      // hide layer, ByLayer
    int outlineLines = 0;  // hide layer, ByLayer
    int legs = 0;          // drawing layer, ByBlock
    int ticks = 0;
    int connectionPoints = 2;
};
// Radiused (mitred false): one centre arc, two side arcs, two outline lines; mitred: two legs
// and six outline lines. Two ticks when ticks is set.
ElbowTargets SimpleElbowTargets(bool mitred, bool ticks);


// The arm ends: corner plus length along each direction, z 0.
struct ElbowEnds {
    host::Point3d end1;
    host::Point3d end2;
};
ElbowEnds ElbowArmEnds(const host::Point3d& corner, double angle1Deg, double angle2Deg,
                       double length);

// The mitred outline's P1..P12 (the symbol length along each arm, 50 either side): T1+ T1-,
// T2+ T2-, X1 T1+, X2 T1-, X2 T2+, X1 T2-, where X1 is where arm 1's plus side meets arm 2's
// minus side and X2 where arm 2's plus side meets arm 1's minus side. Parallel arms, whose sides
// do not meet, take arm 1's side points at the corner for X1 and X2.
std::array<host::Point3d, 12> MitredElbowHidePoints(const host::Point3d& corner,
                                                    double angle1Deg, double angle2Deg);
// The radiused outline's P1..P4: the start points of the two side arcs, then their end points
// (the radial end lines); the rest repeat the last end point and are not drawn.
std::array<host::Point3d, 12> RadiusedElbowHidePoints(const host::Point3d& side1Start,
                                                      const host::Point3d& side1End,
                                                      const host::Point3d& side2Start,
                                                      const host::Point3d& side2End);

}  // namespace tarvo::duct::plan
