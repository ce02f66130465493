// Geometry checks around the joints of a duct route: whether a point lies on or outside a placed
// fitting's outline, the projection of two points onto a piece's axis, a tee arm's end points and
// the side a branch leaves on. Angles in degrees, counter-clockwise from the x axis. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo::duct {

// The side a branch leaves a corner on, from the rounded directions from the corner to the three
// points and the engine's branch side setting (1 or 2; anything else counts as none): 0 when
// neither the first nor the second point lies along the third one's line; when only the second
// does, the setting; when the first does, the other side of the setting.
int ClassifyBranchSide(const host::Point3d& corner, const host::Point3d& point1,
                       const host::Point3d& point2, const host::Point3d& point3,
                       int branchSideSetting);

// Whether a riser symbol lines up with the palette's view arrow: rot the riser's rotation and c
// the direction less the line's direction (0 without a line), each rounded to whole degrees and
// normalised. For the up and down arrows a riser not placed singly needs rot 90 or 270, one
// placed singly rot 0 or 180; the left and right arrows the other way round; c must be 0 or 180.
// Any other arrow text gives false.
bool RiserArrowAligned(const std::wstring& arrow, double riserRotationDeg, bool placedSingly,
                       double lineDirectionDeg, double directionDeg);

}  // namespace tarvo::duct

namespace tarvo::duct {
struct DuctPaletteModel;
}

// ClassifyBranchSide with the engine's branch side setting.
int DuctCore_ClassifyBranchSide(const host::Point3d& corner, const host::Point3d& point1,
                                const host::Point3d& point2, const host::Point3d& point3);

// RiserArrowAligned with the text of the palette's control 265, the riser's rotation and its
// "単独配置:" item and the direction of line (none: 0). false without a palette or riser.
bool DuctCore_IsRiserArrowAligned(const tarvo::duct::DuctPaletteModel* palette,
                                  host::ObjectId riser, host::ObjectId line, double directionDeg);

// 1 when the point lies outside or on the outline of the fitting's block (one of 72 rays at
// 5-degree steps meets nothing, or meets it only at the point itself within 1.0), 0 when every
// ray meets the outline elsewhere, -1 when the fitting or its definition cannot be opened; 0 for
// a part that is no block reference. Entities on the connection and hide layers are no outline;
// with world set the definition's entities are taken through the block transform.
int DuctCore_IsPointOnFittingOutline(host::ObjectId fitting, const host::Point3d& point, int world);

// For an "LJD121K" elbow (its "複線PG:" item) of variant (VsNo) 1 or 2 with more than two
// connection points: keeps the two farthest from the block's position (the earlier one on equal
// distances) and erases the other connection-point entities of its definition. Nothing for any
// other fitting.
void DuctCore_PruneElbowConnectPoints(host::ObjectId fitting);

// Moves a and b onto the axis of the line start-end, along the perpendicular, unless the rounded
// directions a-b, a-end and start-b already all lie along it (then 0 and nothing moves). The
// result is that of the last projection made: 0, or -1 when the perpendicular misses the axis.
int DuctCore_ProjectPointsOnLine(const host::Point3d& start, const host::Point3d& end,
                                 host::Point3d& a, host::Point3d& b);

// Arm arm (0-2) of a tee from P and Q: when P is not the origin and Q is, they are swapped; the
// arm's first point is P, its second Q, and its angle the direction P to Q plus 0.5 cut to a
// whole degree, normalised. 0; -1 for another arm number (nothing written).
int DuctCore_SetArmEnds(int arm, host::Point3d p, host::Point3d q, host::Point3d firstPoints[3],
                        host::Point3d secondPoints[3], double angles[3]);
