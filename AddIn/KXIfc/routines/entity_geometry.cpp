/*
 * Supplies the import with small helpers for block geometry and angles. The block routines open
 * the drawing's entities to read them and change nothing there, while the midpoint and the angle
 * conversions are plain arithmetic.
 */
#include "AddIn/KXIfc/routines/entity_geometry.h"

#include "kxcomn/data/route/connect_points.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <numbers>
#include <vector>

namespace kxifc {

namespace {

// Applied to the connection points of the placed blocks, not to imported coordinates.
constexpr double kSharedPointTolerance = 1.0;

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, L"_KX_CONNECT", nullptr);
    return points;
}

}  // namespace

bool ShareConnectPoint(host::ObjectId first, host::ObjectId second)
{
    const std::vector<host::Point3d> a = ConnectPointsOf(first);
    const std::vector<host::Point3d> b = ConnectPointsOf(second);
    for (const host::Point3d& p : a)
        for (const host::Point3d& q : b)
            if (p.DistanceTo(q) <= kSharedPointTolerance)
                return true;
    return false;
}

void AddBestFitExtents(host::ObjectId entity, host::Extents3d& box)
{
    auto reference = host::OpenAs<host::BlockReference>(entity, host::OpenMode::Read, false);
    if (!reference)
        return;
    // A reference whose extents cannot be had leaves the box as it was.
    if (auto extents = reference->GeomExtents())
        box.AddExtents(*extents);
}

host::Point3d MidPointOf(const host::Point3d& a, const host::Point3d& b)
{
    return host::Point3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

double RadToDeg(double radians)
{
    const double degrees = radians * 180.0 / std::numbers::pi;
    // One turn at most is taken off: 450 becomes 90, 800 becomes 440, and negative angles pass
    // unchanged.
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

double DegToRad(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    // The test is on the input in degrees, so 450 gives a quarter turn, pi / 2.
    return degrees >= 360.0 ? radians - 2 * std::numbers::pi : radians;
}

}  // namespace kxifc
