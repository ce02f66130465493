// The shape primitives of the NF equipment records: one box, cylinder, reducer or steel member of
// an equipment body, written as one TURI03 record (a reducer adds a KIKI031 record with its eight
// corners). Lengths in centimetres; the builders work in the equipment's own frame and
// PlacePrimitive turns and moves the result into the drawing.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct NfShapePrimitive {
    std::wstring equipmentNumber;        // "%04d"
    int sequenceNumber = 0;              // written in the three-character base-36 form
    std::wstring subNumber = L"0000";
    std::wstring primitiveClass;         // "01", "02" or "03"
    std::wstring shape;                  // "BOX", "CYL", "RED " or "STDS"
    host::Point3d start, end;
    host::Vector3d firstDirection, secondDirection;
    double size1 = 0.0, size2 = 0.0, size3 = 0.0;
    bool endA = false;
    host::Point3d endAPoint;
    host::Vector3d endAVector;
    bool endB = false;
    host::Point3d endBPoint;
    host::Vector3d endBVector;
    std::vector<host::Point3d> points;   // the eight corners of a reducer
    std::wstring memberCode;             // steel members only
    std::wstring sectionText;            // steel members only
};

using NfShapeList = std::vector<NfShapePrimitive>;

namespace kxrvmnf {

// Shape "BOX" with its axis, section directions and section sides.
void MakeBox(NfShapePrimitive& box, const host::Point3d& start, const host::Point3d& end,
             const host::Vector3d& first, const host::Vector3d& second, double size1,
             double size2);
// Shape "CYL" with its axis and size.
void MakeCylinder(NfShapePrimitive& cylinder, const host::Point3d& start, const host::Point3d& end,
                  double size3);
// which: 1 end A (pointA, vectorA), 2 end B (pointB, vectorB), 3 both; the flags set.
void SetEndFaces(NfShapePrimitive& primitive, int which, const host::Point3d& pointA,
                 const host::Point3d& pointB, const host::Vector3d& vectorA,
                 const host::Vector3d& vectorB);
// Shape "RED " with the eight corners: 0; -1, primitive unchanged, for another number of points.
int MakeReducer(NfShapePrimitive& reducer, const std::vector<host::Point3d>& corners);

// Turns the points about the vertical axis through the origin by rotationDeg + pointAngleDeg and
// the direction and end-face vectors by rotationDeg + directionAngleDeg (whether or not the end
// flags are set), then moves the points by position.
void PlacePrimitive(NfShapePrimitive& primitive, double rotationDeg, double pointAngleDeg,
                    double directionAngleDeg, const host::Point3d& position);

// The axes a mirror image can be taken across.
enum class MirrorAxis { X, Y };

// The one mirroring routine of the equipment bodies: every point (start, end, end-face points,
// reducer corners) changes the sign of its coordinate on axis; with endFaceVectors the end-face
// vectors do too. Section directions and sizes stay.
void MirrorPrimitive(NfShapePrimitive& primitive, MirrorAxis axis, bool endFaceVectors);
void MirrorPrimitives(NfShapeList& primitives, MirrorAxis axis, bool endFaceVectors);

}  // namespace kxrvmnf
