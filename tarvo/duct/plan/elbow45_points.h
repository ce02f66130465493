// The points of the 45-degree elbow and tee plan symbols that their refitting drawers give the
// block's entities. Block coordinates about the origin O, z 0; angles in degrees (ellipse
// parameters counter-clockwise from the major axis). upDown and swingNo are read as zero or not.
// The mark's points are the drawn symbol's (tarvo/duct/symbols/mark45_points.h), here in the
// refit's order. Pure computations: nothing here reads or writes a drawing.
#pragma once

#include "tarvo/duct/plan/riser_elbow_points.h"

#include <array>

namespace tarvo::duct::plan {

// Part of the symbol ellipse about O, major radius 80 along axisDeg, minor radius 40.
struct EllipsePart {
    double axisDeg = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
};

// The 45-degree elbow. Rectangular: the box 100 by 200 turned by the box arm (ARM1 with swingNo,
// else ARM2), open between y = 50 and y = -50 on its right side when upDown and swingNo are both
// set or both clear, on its left side otherwise; six drawn lines TL-TR, the two parts of the
// sides and BL-BR in the symbol's order, then the arm line from G (the box's crossing nearest O
// with the opening on the right, else O) to A. Round: the ellipse part and the arm line of the
// table of swingNo and upDown. armEnd A lies at armLength along armDeg (ARM2 with swingNo, else
// ARM1), where the end tick goes; first and second are the two connection points.
struct Elbow45Shape {
    std::array<PlanSegment, 6> drawn;  // rectangular; the arm line last
    PlanSegment arm;                   // round
    EllipsePart ellipse;               // round
    host::Point3d armEnd;
    double armDeg = 0.0;
    host::Point3d first;
    host::Point3d second;
};
Elbow45Shape Elbow45Points(bool rectangular, int upDown, int swingNo, double arm1Deg,
                           double arm2Deg, double armLength);

// The round 45-degree tee: one ellipse part open towards ARM3 with the arms O-A3, X1-A1, X2-A2
// (upDown clear), or two parts leaving the arms 1 and 2 through with the arms X3-A3, O-A1, O-A2
// (upDown set); Xk is where O-Ak first crosses the ellipse, O when it does not. With swingNo set
// nothing is turned: the parts run from ARM3 to ARM3 about the axis 0, the arms from O to
// (armLength, 0), and every connection point is O. points are the connection points A1, A2, A3.
struct Tee45Shape {
    int ellipseParts = 1;
    std::array<EllipsePart, 2> ellipse;
    std::array<PlanSegment, 3> arms;
    std::array<host::Point3d, 3> points;
};
Tee45Shape Tee45Points(int upDown, int swingNo, double arm1Deg, double arm2Deg, double arm3Deg,
                       double armLength);

}  // namespace tarvo::duct::plan
