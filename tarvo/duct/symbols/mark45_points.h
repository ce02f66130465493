// The points of the single-line 45-degree elbow and tee marks, which both the symbol that is
// drawn into a new block and the plan drawer that refits an existing block draw; each draws them
// in its own order. Block coordinates about the origin O, z 0; angles in degrees (ellipse
// parameters counter-clockwise from the major axis). Pure computations.
#pragma once

#include "host/geom/point_vector.h"

#include <array>

namespace tarvo::duct::symbols {

// The ellipse of the 45-degree mark: its axes along and across the mark.
inline constexpr double kEllipseMajor = 80.0;
inline constexpr double kEllipseMinor = 40.0;

// The caller's way of bringing an angle into 0 up to below 360 (the drawn symbol also rounds it
// to three decimals); every ellipse angle the marks compute goes through it.
using AngleFold = double (*)(double);

struct MarkSegment {
    host::Point3d start;
    host::Point3d end;
};

// The 45-degree elbow mark. The arm carries the leg or arm line from armStart to armEnd, which
// lies armLength from O along armDeg (ARM2 with swing, else ARM1); the other arm turns the mark.
// Rectangular: the box 100 by 200 turned by boxDeg, its corners TL, TR, BL, BR; one long side
// (the right one when upDown and swing are both set or both clear) is open between openUp and
// openDown, 50 either side of the middle; armStart is where O-armEnd leaves the box with the
// opening on the right, else O. Round: the part of the ellipse about O (major 80 along
// axisDeg = the mark arm + 90, minor 40) from startDeg to endDeg, open towards the mark arm
// when exactly one of upDown and swing is set (the arm then starts at O), else away from it (the
// arm starts where it crosses the ellipse). first and second are the two connection points:
// O, the far end of the arm, or the mark's own end on the mark arm (the middle of the box's right
// side, or where the mark arm crosses the ellipse), by upDown and swing.
struct Elbow45Mark {
    double armDeg = 0.0;
    MarkSegment arm;
    double boxDeg = 0.0;
    std::array<host::Point3d, 4> corners;  // TL, TR, BL, BR
    bool openRight = false;
    host::Point3d openUp;
    host::Point3d openDown;
    double axisDeg = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
    host::Point3d first;
    host::Point3d second;
};
Elbow45Mark Elbow45MarkPoints(bool rectangular, bool upDown, bool swing, double arm1Deg,
                              double arm2Deg, double armLength, AngleFold fold);

// The round 45-degree tee mark (SWINGNO clear): arms Ak at armLength along ARMk and the ellipse
// about O with its major axis along ARM3 + 90. upDown clear: one part from 330 to 210 (open
// towards ARM3), arms O-A3, X1-A1, X2-A2; upDown set: the parts H to G and F to I (each put in
// its minor sweep) with H = u + 30 - w, G = t - 30 - w, F = u - 30 - w, I = t + 30 - w, where u
// and t are the smaller and the larger of ARM1 and ARM2 and w = ARM3 + 90, and arms X3-A3, O-A1,
// O-A2. Xk is where O-Ak first crosses the ellipse, O when it does not.
struct Tee45Mark {
    double axisDeg = 0.0;
    int parts = 1;
    std::array<std::array<double, 2>, 2> partDeg{};  // start and end of each part
    std::array<MarkSegment, 3> arms;  // along ARM3, ARM1 and ARM2, in this order
    std::array<host::Point3d, 3> ends;  // A1, A2, A3
};
Tee45Mark Tee45MarkPoints(bool upDown, double arm1Deg, double arm2Deg, double arm3Deg,
                          double armLength, AngleFold fold);

}  // namespace tarvo::duct::symbols
