// Connection points of an equipment part: point entities on the connection layer inside the
// part's block definition. Points added after placement carry a record that tells them from the
// points the part came with from the library, so that they can be shown and removed again.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::equipment::tools {

// The record of a point added by the connection tools, and of one added for an even spread of
// routes at an equipment face (equipment whose S501 begins "E").
inline constexpr wchar_t kAppendedPointApp[] = L"KX_APPEND_CPOINT";
inline constexpr wchar_t kExtendedPointApp[] = L"KX_EXTEND_CPOINT";

// Adds a connection point at point (block coordinates) to the equipment's definition, so that
// every reference of the definition shows it; its colour is that of the last connection point of
// the definition (1 when there is none). 0 when the definition could be read (the point added, or
// one already stood there); -1 when the object is no block reference or its definition cannot be
// opened.
int AddEquipmentConnectPoint(host::ObjectId equipment, const host::Point3d& point, bool extended);

// The equipment's connection points in the order of its definition: their drawing positions
// (Z 0), one entry per point ("<handle>|1" for an added point, "<handle>|0" for a library one)
// and the reference's extents. 0 with at least one point; -1 otherwise.
int GetEquipmentConnectPoints(host::ObjectId equipment, std::vector<host::Point3d>& points,
                              std::vector<std::wstring>& entries, host::Extents3d& extents);

// Where the equal division of a face line puts its points: count divisions (count - 1 points);
// with countIsPoints the count is the number of points (count + 1 divisions).
std::vector<host::Point3d> EqualDivisionPoints(const host::Point3d& start, const host::Point3d& end,
                                               int count, bool countIsPoints);
// The centres of count equal parts of the face line.
std::vector<host::Point3d> PatternPoints(const host::Point3d& start, const host::Point3d& end,
                                         int count);

// The walk of the distance mode along one face: it starts at the face's midpoint and each step
// moves by the typed distance divided by the equipment's scale, in a direction that reads the
// same way on the drawing whichever way the equipment is turned.
struct FaceWalk {
    host::Point3d at;
    double angleRad = 0;
    double scale = 1;
};
// The walk of the face line start-end (block coordinates) of an equipment turned by rotationDeg
// (0 to 360) with the uniform scale given.
FaceWalk StartFaceWalk(const host::Point3d& start, const host::Point3d& end, double rotationDeg,
                       double scale);
// The point distance (drawing units) on from the last one; the walk moves there.
host::Point3d StepFaceWalk(FaceWalk& walk, double distance);

}  // namespace tarvo::equipment::tools
