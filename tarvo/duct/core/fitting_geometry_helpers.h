// Fitting-geometry helpers of the duct route core: setting existing points, lines, circles and
// arcs in the plan, comparing two sizes, the corner arc through two points on perpendiculars, and
// the default elbow radius. Angles in degrees unless a name says radians.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class Arc;
class Circle;
class Line;
class PointEntity;
}  // namespace host

// Each sets its entity's geometry with normal (0, 0, 1) and thickness 0.
void DuctCore_SetPoint(host::PointEntity& point, const host::Point3d& position);
void DuctCore_SetLine(host::Line& line, const host::Point3d& start, const host::Point3d& end);
void DuctCore_SetCircle(host::Circle& circle, const host::Point3d& centre, double radius);
void DuctCore_SetArc(host::Arc& arc, const host::Point3d& centre, double radius,
                     double startAngleRad, double endAngleRad);

// With useProduct set: returns c x d and reached = 1 when c x d is at least a x b. Without it:
// returns value and reached = 1 when limit is at most value. reached = 0 otherwise.
double DuctCore_CompareLength(int useProduct, double a, double b, double limit, double c, double d,
                              double value, int& reached);

// Half the smaller of the two sizes, at least 200; in the customer variant RVM half the larger,
// at least 200, rounded up to a multiple of 50.
double DuctCore_GetDefaultElbowRadius(double sizeA, double sizeB);

// The corner arc through first and second: the lines through each point at its direction + 90
// (the symbol length long, both extended) meet in the centre; the radius is its distance to
// first, the angles the directions from the centre to first and second, swapped when the
// counter-clockwise sweep from the first to the second exceeds 180. 0; -1 for parallel lines
// (centre the origin, radius 0.01, angles 0 and 359), -1 with the outputs untouched when the
// lines cannot be intersected.
int DuctCore_GetPerpendicularCorner(double firstDirDeg, double secondDirDeg,
                                    const host::Point3d& first, const host::Point3d& second,
                                    host::Point3d& centre, double& radius, double& startDeg,
                                    double& endDeg);

namespace tarvo::duct {

// DuctCore_GetPerpendicularCorner with the perpendiculars reach long: each engine passes its own
// symbol length.
int PerpendicularCorner(double reach, double firstDirDeg, double secondDirDeg,
                        const host::Point3d& first, const host::Point3d& second,
                        host::Point3d& centre, double& radius, double& startDeg, double& endDeg);

}  // namespace tarvo::duct
