// Section geometry: the extents of a section seen under an angle, the three overlap tests of a new
// lighting section against the existing ones, and the point-in-outline test they use. Angles in
// degrees; lengths in drawing units.
#pragma once

#include "AddIn/KXGenTaniDlg/records/outline_vertices.h"

#include "host/db/ids.h"

namespace gentani {

// The direction from a to b in degrees, 0 <= angle < 360 (0 for equal points).
double DirectionDeg(const host::Point3d& from, const host::Point3d& to);
// point turned about centre by angleDeg in the XY plane (z kept).
host::Point3d TurnedAbout(const host::Point3d& centre, const host::Point3d& point, double angleDeg);

// The lower-left and upper-right corners of the section's extents in its own frame turned by
// angleDeg, given in drawing coordinates. With angle 0 the entity's axis-aligned extents. 0, or
// -1 when the entity cannot be opened, is neither a polyline nor a block reference, or has no
// vertices.
int GetRotatedExtents(host::ObjectId sectionId, double angleDeg, host::Point3d& outMin,
                      host::Point3d& outMax);

// Whether the point lies inside the outline (closed implicitly): the shape library's
// point-in-outline test must say inside along each of its three test rays. False for fewer than
// three points.
bool IsPointInOutline(const PointList& outline, const host::Point3d& point);

// The tests take the lists as copies; null ids and entities that cannot be opened are skipped.
// True when any vertex of any listed section lies inside the outline.
bool EnclosesOtherSection(host::ObjectIdList sectionIds, PointList outline);
// The number of crossings of the segment from-to with the first listed polyline section it
// crosses; 0 when none (sections of other kinds are passed over).
int CountCrossingsWithSections(host::ObjectIdList sectionIds, const host::Point3d& from,
                               const host::Point3d& to);
// True when the point lies inside a listed section whose vertex query answers 1.
bool IsPointInOtherSection(host::ObjectIdList sectionIds, const host::Point3d& point);

}  // namespace gentani
