// The element builders of the 3D model: one new host entity per call, in the element's own local
// coordinates (lengths in drawing units, angles in degrees), that belongs to no database and that
// the caller owns; null when an input is refused or the host cannot model the body. Bodies the
// host models exactly come back as 3D solids, duct shapes sampled along their path as simple
// polygon meshes (rows of vertices, see mesh_grid.h). No builder keeps state or shows a message;
// a mesh never holds a point that is not finite.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class Entity;
class Matrix3d;
}  // namespace host

namespace kx3d {

using ElementEntity = std::unique_ptr<host::Entity>;

// The settings' surface values the builders sample with; a value not above zero keeps its
// default, as the settings reader does.
struct MeshSteps {
    int circleN = 32;       // segments of a full circle
    int ductDelta = 20;     // length step of the offset and branching ducts
    int ductStepAngle = 5;  // angle step in degrees of the transitions and makeCurveDuct

    // The values of the settings record as they are now.
    static MeshSteps FromSettings();
    // This with every value not above zero replaced by its default.
    MeshSteps Sound() const;
};

// Bodies (solids).
ElementEntity makeCylinder(double radius, double length);
ElementEntity makeCurveCylinder(double radius, double curveRadius, double angle);
ElementEntity makeCurveSquarePillar(double width, double height, double curveRadius, double angle);
ElementEntity makePillar(const std::vector<host::Point3d>& bottom, double length, double taper);
ElementEntity makeSphere(double radius);
ElementEntity makeSquarePillar(double width, double height, double length);
ElementEntity makeCone(double radius, double length, double optionalLength);
ElementEntity makeSquareCone(double width, double height, double length, double optionalLength);
// firstSize is the element's Height and secondSize its Width (the part definitions' order).
ElementEntity makeOctagonPillar(double firstSize, double secondSize, double length);

// Meshes without a duct path.
ElementEntity makeHalfSphere(double longRadius, double shortRadius, const MeshSteps& steps);
ElementEntity makeCircleToCircle(double inDiameter, double outDiameter, double length,
                                 const MeshSteps& steps);
// direction 0: rectangle at x = 0, circle at x = length centred on (-gapY, -gapZ); direction 1:
// circle at x = 0, rectangle at x = length centred on (gapY, gapZ).
ElementEntity makeSquareCircleTransition(double diameter, double width, double height,
                                         double length, double gapY, double gapZ, int direction,
                                         const MeshSteps& steps);
ElementEntity makeDuctFlange(double width, double height, double length);
ElementEntity makeHopper(double inWidth, double inHeight, double outWidth, double outHeight,
                         double length, double gapY, double gapZ);

// The sizes every bent duct of the CurveDuct family takes first.
struct BentDuctSizes {
    double inWidth = 0, inHeight = 0, outWidth = 0, outHeight = 0;
    double angle = 0;         // degrees, clockwise seen from +z, from +y towards +x
    double diffHeight = 0;    // the outlet centre's rise over the inlet centre's
    double insideRadius = 0;  // of the inner wall
};

// Bent ducts: rows inner bottom, outer bottom, outer top, inner top; closed in M.
ElementEntity makeCurveDuct(const BentDuctSizes& duct, const MeshSteps& steps);
ElementEntity makeCurveDuct2(const BentDuctSizes& duct);
ElementEntity makeCurveDuct3(const BentDuctSizes& duct);
ElementEntity makeCurveDuct4(const BentDuctSizes& duct, double length1, double length2,
                             double flangeLength1, double flangeLength2);
ElementEntity makeCurveDuct5(const BentDuctSizes& duct);
ElementEntity makeCurveDuct6(const BentDuctSizes& duct, double outsideRadius, double inLength,
                             double outLength, double swingNo);
ElementEntity makeCurveDuct7(const BentDuctSizes& duct, double inLength, double outLength);

// Offset ducts along x: rows (low y, low z), (high y, low z), (high y, high z), (low y, high z).
ElementEntity makeTaikoDuct(double inWidth, double inHeight, double outWidth, double outHeight,
                            double gapY, double length, double gapZ, const MeshSteps& steps);
ElementEntity makeSDuct(double inWidth, double inHeight, double outWidth, double outHeight,
                        double gapY, double length, double gapZ, const MeshSteps& steps);

// The branch piece: inlet on y = 0, outlet 2 in x = 0, outlet 1 in x = R2 + InWidth + R1.
struct BranchDuctSizes {
    double inWidth = 0, inHeight = 0;
    double outWidth1 = 0, outHeight1 = 0, outWidth2 = 0, outHeight2 = 0;
    double radius1 = 0, radius2 = 0;
    double gapY = 0, gapZ1 = 0, gapZ2 = 0;
};
ElementEntity makeTDuct(const BranchDuctSizes& duct, const MeshSteps& steps);

// Applies the matrix through the host's transformation; 1 when the host accepted it, else 0.
int transformElement(host::Entity& entity, const host::Matrix3d& matrix);

}  // namespace kx3d
