// Reshaping existing arm geometry of a fitting's block: the arc that joins the ends of two arms
// and lines laid from a point along a direction. Angles in degrees, points in block coordinates.
#pragma once

#include "host/geom/point_vector.h"

namespace host {
class Arc;
class Line;
}  // namespace host

namespace tarvo::duct {

// The arc joining two arm ends, its angles in radians rounded to whole degrees.
struct ArmArc {
    host::Point3d centre;
    double radius = 0.0;
    double startRad = 0.0;
    double endRad = 0.0;
};
// The construction of DuctCore_FitArcToArms, without an entity.
ArmArc JoinArmEnds(double firstDirDeg, double secondDirDeg, const host::Point3d& first,
                   const host::Point3d& second, const int* side);
// The same with the perpendiculars reach long, for an engine with a symbol length of its own.
ArmArc JoinArmEndsWithin(double reach, double firstDirDeg, double secondDirDeg,
                         const host::Point3d& first, const host::Point3d& second, const int* side);

}  // namespace tarvo::duct

// Refits the arc to join first and second, the ends of arms along firstDirDeg and secondDirDeg:
// centred where the perpendiculars through the ends meet (DuctCore_GetPerpendicularCorner), the
// at most 180-degree arc from first to second; side 1 takes the radius 50 smaller, 2 50 larger,
// null or any other the radius itself, and a change that would leave no positive radius is not
// made. Parallel arms give centre (0, 0, 0), radius 0.01 (with the side's change), 0 to 359
// degrees. Normal (0, 0, 1), thickness 0. 0.
int DuctCore_FitArcToArms(host::Arc& arc, double firstDirDeg, double secondDirDeg,
                          const host::Point3d& first, const host::Point3d& second, const int* side);

// The line from start (z 0) for length along angleDeg (less 360 when 360 or more); end1 and
// end2 both get its end.
void DuctCore_SetLinePolar(host::Line& line, double angleDeg, double length,
                           const host::Point3d& start, host::Point3d& end1, host::Point3d& end2);
// The same for the symbol length (DuctCore_GetSymbolLength), the end's z 0.
void DuctCore_SetLineSymbolLength(host::Line& line, double angleDeg, const host::Point3d& start,
                                  host::Point3d& end1, host::Point3d& end2);
