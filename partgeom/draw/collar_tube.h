// What the collar-and-tube routines share: the elements of a lengthwise view (collars, runs,
// tapers, curved ends with their marks), chains of the hidden outline and the axis, the end
// views and the mirror of view 6. Coordinates: x along the axis, y across it; every element
// lies on its own axis height c.
#pragma once

#include "host/geom/point_vector.h"

#include <initializer_list>

namespace partgeom::kit {
class Sketch;
}

namespace partgeom::collar {

using host::Point2d;

// The stations along the axis: A = -p[0], B = p[1], E = p[1] + p[2] (O is 0).
struct Stations {
    double left = 0.0;
    double middle = 0.0;
    double right = 0.0;
};
Stations StationsOf(const double* p);

// The four lines of a collar of diameter d and half-length w about station k on axis height c,
// then the line across its middle.
void Collar(kit::Sketch& drawing, double k, double c, double d, double w);
// The collar from x = from to x = from + 2w (its middle line at from + w).
void CollarFrom(kit::Sketch& drawing, double from, double c, double d, double w);
// The open run of diameter d from x1 to x2: top, right side, bottom (three lines).
void OpenRun(kit::Sketch& drawing, double x1, double x2, double c, double d);
// The closed run: the open run and its left side.
void ClosedRun(kit::Sketch& drawing, double x1, double x2, double c, double d);
// The taper from the first size (axis 0, d1) at t1 to the second (axis c2, d2) at t2.
void Taper(kit::Sketch& drawing, double t1, double t2, double d1, double c2, double d2);
// A visible line, or, with a mark (step not 0), an end line in the dash-dot linetype.
void EndLine(kit::Sketch& drawing, const Point2d& from, const Point2d& to, double step);
// The last run of diameter d from x1 to a curved end at xe: its top, the end line down across
// xe (see EndLine), its bottom back to x1.
void RunToCurvedEnd(kit::Sketch& drawing, double x1, double xe, double c, double d, double step);
// The mark line across the run of diameter d at x, downward or upward (nothing for step 0).
void MarkLine(kit::Sketch& drawing, double x, double c, double d, double step,
              bool upward = false);
// The half ellipse closing a run of diameter d at x = xe, bulging by d/4 away from the part
// (faceRight: toward +x); visible or hidden. Left out when it cannot be made.
void HalfEllipse(kit::Sketch& drawing, double xe, double c, double d, bool faceRight,
                 bool hidden);
// Lines through the points on the hidden-line layer, or as axis lines.
void HiddenChain(kit::Sketch& drawing, std::initializer_list<Point2d> points);
void AxisChain(kit::Sketch& drawing, std::initializer_list<Point2d> points);
// The line across the origin collar of diameter d.
void OriginAxis(kit::Sketch& drawing, double d);
// The end view's two axis lines about a circle of radius r whose centre is at height c.
void EndViewAxes(kit::Sketch& drawing, double r, double c);
// A connection point at the origin.
void OriginPoint(kit::Sketch& drawing);
// The mark step of the value (0 below 6).
double MarkStep(const double* p, int index);
// View 6 from view 5: every x negated, every ellipse turned the other
// way so that curved ends still bulge away from the part.
void MirrorForBackView(kit::Sketch& drawing);

}  // namespace partgeom::collar
