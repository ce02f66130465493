// The points of the riser elbow plan symbols that the refitting drawers give their entities:
// the riser-up and riser-down elbow symbols and the simple riser elbow with its narrow hidden
// outline along the arm. Block coordinates about the origin O (the riser's centre), z 0; every
// point is built for the arm direction 0 and then turned about O by it when it is not exactly 0.
// Angles in degrees. Pure computations: nothing here reads or writes a drawing.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"

#include "host/geom/point_vector.h"

#include <array>
#include <vector>

namespace tarvo::duct::plan {

// The section arc of a round riser symbol: radius 80 about O, counter-clockwise from armDeg + 30
// to armDeg + 330, each reduced once by 360 when it reaches 360.
struct SectionArcAngles {
    double startDeg = 30.0;
    double endDeg = 330.0;
};
SectionArcAngles RiserSectionArcAngles(double armDeg);

// The riser-up elbow. Rectangular: the square of side 200 open between y = 50 and y = -50 on the
// arm's side, drawn as TL-TR, TL-BL, TR-OU, BR-OD, BL-BR, O-A, and the hidden outline of the
// square and the arm band 100 wide, eight lines S1-TR, TR-TL, TL-BL, BL-BR, BR-S2, S2-S3, S3-S4,
// S4-S1 (S1 and S2 where the band's sides cross the square). Round: the arm O-A and the section
// arc; no hidden outline. armEnd is A, at armLength along armDeg.
struct RiserUpElbowShape {
    std::vector<PlanSegment> drawn;
    std::vector<PlanSegment> hidden;
    SectionArcAngles arc;
    host::Point3d armEnd;
};
RiserUpElbowShape RiserUpElbowPoints(bool rectangular, double armDeg, double armLength);

// The riser-down elbow: the arm from the riser edge R ((100, 0) rectangular, (80, 0) round) to A,
// and its band 100 wide as four hidden lines P1-P2, P2-P3, P3-P4, P4-P1.
struct RiserDownElbowShape {
    PlanSegment drawn;
    std::array<PlanSegment, 4> hidden;
    host::Point3d riserEdge;
    host::Point3d armEnd;
};
RiserDownElbowShape RiserDownElbowPoints(bool rectangular, double armDeg, double armLength);

// The simple riser elbow. The arm starts at S: the section edge ((100, 0) rectangular, (80, 0)
// round) when upDown is not 0, O when it is 0; it ends at E = (armLength, 0). Drawn lines:
// rectangular with upDown the closed square TL-TR, TL-BL, TR-BR, BL-BR and the arm; rectangular
// without it only the arm; round the arm unless branch is set. The hidden outline runs along the
// arm from S, 20 wide, narrowing to S over its first narrowSide / 4 and ending at wideSide (the
// smaller and the larger duct size, both the diameter for a round duct): P1-P2, P2-P3, P3-P4,
// P4-P0, P0-P1.
struct SimpleRiserElbowShape {
    std::vector<PlanSegment> drawn;
    std::array<PlanSegment, 5> hideOutline;
    SectionArcAngles arc;
    host::Point3d armEnd;
};
SimpleRiserElbowShape SimpleRiserElbowPoints(bool rectangular, bool branch, int upDown,
                                             double armDeg, double armLength, double narrowSide,
                                             double wideSide);

}  // namespace tarvo::duct::plan
