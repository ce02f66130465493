// Fitting-geometry helpers of the duct route core.
#include "tarvo/duct/core/fitting_geometry_helpers.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kMinimumElbowRadius = 200.0;

}  // namespace

void DuctCore_SetPoint(host::PointEntity& point, const host::Point3d& position)
{
    (void)point.SetPosition(position);
    (void)point.SetNormal(host::Vector3d::kZAxis);
    (void)point.SetThickness(0.0);
}

void DuctCore_SetLine(host::Line& line, const host::Point3d& start, const host::Point3d& end)
{
    (void)line.SetStart(start);
    (void)line.SetEnd(end);
    (void)line.SetNormal(host::Vector3d::kZAxis);
    (void)line.SetThickness(0.0);
}

void DuctCore_SetCircle(host::Circle& circle, const host::Point3d& centre, double radius)
{
    (void)circle.SetCenter(centre);
    (void)circle.SetRadius(radius);
    (void)circle.SetNormal(host::Vector3d::kZAxis);
    (void)circle.SetThickness(0.0);
}

void DuctCore_SetArc(host::Arc& arc, const host::Point3d& centre, double radius,
                     double startAngleRad, double endAngleRad)
{
    (void)arc.SetNormal(host::Vector3d::kZAxis);
    (void)arc.SetCenter(centre);
    (void)arc.SetRadius(radius);
    (void)arc.SetStartAngleRad(startAngleRad);
    (void)arc.SetEndAngleRad(endAngleRad);
    (void)arc.SetThickness(0.0);
}

double DuctCore_CompareLength(int useProduct, double a, double b, double limit, double c, double d,
                              double value, int& reached)
{
    if (useProduct != 0) {
        reached = c * d >= a * b ? 1 : 0;
        return c * d;
    }
    reached = limit <= value ? 1 : 0;
    return value;
}

double DuctCore_GetDefaultElbowRadius(double sizeA, double sizeB)
{
    if (tarvo::Settings().rvmCustomer)
        return DuctCore_RoundUpTo50(std::max(std::max(sizeA, sizeB) / 2.0, kMinimumElbowRadius));
    return std::max(std::min(sizeA, sizeB) / 2.0, kMinimumElbowRadius);
}

int DuctCore_GetPerpendicularCorner(double firstDirDeg, double secondDirDeg,
                                    const host::Point3d& first, const host::Point3d& second,
                                    host::Point3d& centre, double& radius, double& startDeg,
                                    double& endDeg)
{
    return tarvo::duct::PerpendicularCorner(DuctCore_GetSymbolLength(), firstDirDeg,
                                            secondDirDeg, first, second, centre, radius,
                                            startDeg, endDeg);
}

int tarvo::duct::PerpendicularCorner(double reach, double firstDirDeg, double secondDirDeg,
                                     const host::Point3d& first, const host::Point3d& second,
                                     host::Point3d& centre, double& radius, double& startDeg,
                                     double& endDeg)
{
    host::Point3d firstAcross;
    host::Point3d secondAcross;
    RootComn_PointRotation2(first, reach, firstDirDeg + 90.0, firstAcross);
    RootComn_PointRotation2(second, reach, secondDirDeg + 90.0, secondAcross);
    host::Point3d meet;
    const int crossing =
        RootComn_IntersectionLineAndLine(first, firstAcross, second, secondAcross, meet);
    if (crossing == 1) {
        centre = host::Point3d();
        radius = 0.01;
        startDeg = 0.0;
        endDeg = 359.0;
        return -1;
    }
    if (crossing != 0)
        return -1;
    centre = meet;
    radius = centre.DistanceTo(first);
    startDeg = RootComn_Get2PointAngle(first, centre);
    endDeg = RootComn_Get2PointAngle(second, centre);
    if (KXComn_AngleAptitude(endDeg - startDeg) > 180.0)
        std::swap(startDeg, endDeg);
    return 0;
}
