// The placement of an air terminal placed in plan from a section view (it carries
// KX_S3D_PLANCONNECTDUCT naming the duct it hangs from): its 3D reference set against the duct
// by the bend geometry, then KX_NF_3DCORD (the bend's vertex and tangent points) and the
// elevation attributes SELV, SFLN and SELD written back on the plan part. Runs inside the
// route-part 3D builder in place of its rotation step. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

namespace host {
class BlockReference;
}

namespace kx3d {

class C3dPartContext;
class Ckx2dparts;
struct PlanPartRecords;

// The rotation the builder read: angle a, axis v, base b raised by the centre height, and b0 the
// base as stored.
struct TerminalRotation {
    double angle = 0.0;
    host::Vector3d axis;
    host::Point3d base;
    host::Point3d storedBase;
};

void PlaceAirTerminal(C3dPartContext& context, const Ckx2dparts& terminal,
                      const PlanPartRecords& records, const TerminalRotation& rotation,
                      host::BlockReference& reference);

// The terminal's direction K and the signs of its correction from the rotation axis.
struct TerminalDirection {
    double k = 0.0;
    int sx = 0, sy = 0;
};
TerminalDirection TerminalDirectionOf(const host::Vector3d& axis);

// The bend's vertex and four tangent points in block coordinates, for the vertex l, the bend
// angle in degrees, the tangent length factor k and the sideways size w.
std::array<host::Point3d, 5> BendPoints(const host::Point3d& l, double bendDegrees, double k,
                                        double w);

// The terminal's KX_ATTR with SELV, SFLN and SELD set in place, or appended (SELV and SELD as
// numbers, type 6; SFLN as text, type 2) when the record lacks them.
host::StringList WithElevationAttributes(host::StringList attr, const std::wstring& selv,
                                         const std::wstring& sfln, const std::wstring& seld);
// A number with up to 8 decimals, trailing zeros dropped.
std::wstring ElevationText(double value);

}  // namespace kx3d
