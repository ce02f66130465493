// Filling, placing and mirroring shape primitives.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_shape_primitive.h"

#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include <cmath>

namespace {

// Primitives are filled by the Make functions and SetEndFaces, mirrored if needed, and finally
// turned and moved by PlacePrimitive, all by changing the caller's object in place. Mirroring
// flips signs about the planes through the origin, so it gives the equipment's own mirror image
// only before placing. The fill functions write only the fields of their shape and leave numbers,
// class and the remaining fields as they were.
host::Point3d TurnedPoint(const host::Point3d& p, double angleDeg)
{
    const double a = NfRec_DegToRad(angleDeg);
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}

// A direction is turned but not moved, because a shift would change where it points.
host::Vector3d TurnedVector(const host::Vector3d& v, double angleDeg)
{
    const double a = NfRec_DegToRad(angleDeg);
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

host::Point3d Moved(const host::Point3d& p, const host::Point3d& by)
{
    return {p.x + by.x, p.y + by.y, p.z + by.z};
}

void Mirror(double& x, double& y, kxrvmnf::MirrorAxis axis)
{
    // The axis names the coordinate that changes sign: with X, (3, 4) becomes (-3, 4).
    double& value = axis == kxrvmnf::MirrorAxis::X ? x : y;
    value = -value;
}

}  // namespace

namespace kxrvmnf {

void MakeBox(NfShapePrimitive& box, const host::Point3d& start, const host::Point3d& end,
             const host::Vector3d& first, const host::Vector3d& second, double size1, double size2)
{
    box.shape = L"BOX";
    box.start = start;
    box.end = end;
    box.firstDirection = first;
    box.secondDirection = second;
    box.size1 = size1;
    box.size2 = size2;
}

void MakeCylinder(NfShapePrimitive& cylinder, const host::Point3d& start, const host::Point3d& end,
                  double size3)
{
    cylinder.shape = L"CYL";
    cylinder.start = start;
    cylinder.end = end;
    cylinder.size3 = size3;
}

void SetEndFaces(NfShapePrimitive& primitive, int which, const host::Point3d& pointA,
                 const host::Point3d& pointB, const host::Vector3d& vectorA,
                 const host::Vector3d& vectorB)
{
    // Flags are only set here, not cleared, so ends A and B can be given in two calls. A value
    // outside 1 to 3 changes nothing.
    if (which == 1 || which == 3) {
        primitive.endA = true;
        primitive.endAPoint = pointA;
        primitive.endAVector = vectorA;
    }
    if (which == 2 || which == 3) {
        primitive.endB = true;
        primitive.endBPoint = pointB;
        primitive.endBVector = vectorB;
    }
}

int MakeReducer(NfShapePrimitive& reducer, const std::vector<host::Point3d>& corners)
{
    // Checked before the first assignment, so a refused primitive keeps its former shape and
    // points.
    if (corners.size() != 8)
        return -1;
    reducer.shape = L"RED ";
    reducer.points = corners;
    return 0;
}

void PlacePrimitive(NfShapePrimitive& primitive, double rotationDeg, double pointAngleDeg,
                    double directionAngleDeg, const host::Point3d& position)
{
    const double pointTurn = rotationDeg + pointAngleDeg;
    const double directionTurn = rotationDeg + directionAngleDeg;
    // The turn comes before the move; the other way round, the position itself would swing about
    // the origin. A start of (10, 0, 0) turned by 90 degrees and moved by (100, 50, 0) ends at
    // (100, 60, 0). A second call would turn and move the result again.
    primitive.start = Moved(TurnedPoint(primitive.start, pointTurn), position);
    primitive.end = Moved(TurnedPoint(primitive.end, pointTurn), position);
    primitive.endAPoint = Moved(TurnedPoint(primitive.endAPoint, pointTurn), position);
    primitive.endBPoint = Moved(TurnedPoint(primitive.endBPoint, pointTurn), position);
    for (host::Point3d& corner : primitive.points)
        corner = Moved(TurnedPoint(corner, pointTurn), position);
    // Directions have their own angle, so a body can turn its points and its section axes by
    // different amounts.
    primitive.firstDirection = TurnedVector(primitive.firstDirection, directionTurn);
    primitive.secondDirection = TurnedVector(primitive.secondDirection, directionTurn);
    primitive.endAVector = TurnedVector(primitive.endAVector, directionTurn);
    primitive.endBVector = TurnedVector(primitive.endBVector, directionTurn);
}

void MirrorPrimitive(NfShapePrimitive& primitive, MirrorAxis axis, bool endFaceVectors)
{
    Mirror(primitive.start.x, primitive.start.y, axis);
    Mirror(primitive.end.x, primitive.end.y, axis);
    Mirror(primitive.endAPoint.x, primitive.endAPoint.y, axis);
    Mirror(primitive.endBPoint.x, primitive.endBPoint.y, axis);
    for (host::Point3d& corner : primitive.points)
        Mirror(corner.x, corner.y, axis);
    // Without endFaceVectors the end-face points move to the other side while their vectors keep
    // their direction.
    if (endFaceVectors) {
        Mirror(primitive.endAVector.x, primitive.endAVector.y, axis);
        Mirror(primitive.endBVector.x, primitive.endBVector.y, axis);
    }
}

void MirrorPrimitives(NfShapeList& primitives, MirrorAxis axis, bool endFaceVectors)
{
    for (NfShapePrimitive& primitive : primitives)
        MirrorPrimitive(primitive, axis, endFaceVectors);
}

}  // namespace kxrvmnf
