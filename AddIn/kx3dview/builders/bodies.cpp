// The builders of the bodies the host models exactly: cylinders, bent pipes and bars, prisms,
// cones, spheres and the octagon pillar.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/kept_solids.h"
#include "AddIn/kx3dview/builders/mesh_grid.h"
#include "AddIn/kx3dview/builders/solid_steps.h"

#include "host/db/entity.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

constexpr double kBodyRadPerDegree = std::numbers::pi / 180.0;
// The least distance of a bent pipe's inner side from its bend axis.
constexpr double kLeastCurveRadius = 0.1;

// Revolves the region about the z axis through the origin by degrees (negative: clockwise seen
// from +z).
host::Result<host::SolidModel> RevolveAboutZ(const host::SolidRegion& region, double degrees)
{
    const host::Vector3d axis = degrees < 0 ? host::Vector3d(0, 0, -1) : host::Vector3d(0, 0, 1);
    return host::SolidModel::Revolve(region, host::Point3d::kOrigin, axis,
                                     std::abs(degrees) * kBodyRadPerDegree);
}

// Cuts one side of the square cone (the side at x = sign Width / 2 when acrossX, else at
// y = sign Height / 2) to the slope that meets the apex at length: a prism over the rectangle
// moved beside that side and tilted about the side's base line, subtracted.
std::optional<host::SolidModel> CutSide(const host::SolidModel& cone,
                                        const std::vector<host::Point3d>& rectangle, double width,
                                        double height, double length, bool acrossX, int sign)
{
    const double slope = acrossX ? std::atan2(width / 2, length) : std::atan2(height / 2, length);
    auto prism = PillarModel(rectangle, length / std::cos(slope), 0.0);
    if (!prism)
        return std::nullopt;
    const host::Matrix3d place =
        acrossX ? host::Matrix3d::Rotation(-sign * slope, host::Vector3d::kYAxis,
                                           {sign * width / 2, 0, 0}) *
                      host::Matrix3d::Translation({sign * width, 0, 0})
                : host::Matrix3d::Rotation(sign * slope, host::Vector3d::kXAxis,
                                           {0, sign * height / 2, 0}) *
                      host::Matrix3d::Translation({0, sign * height, 0});
    auto cutter = prism->Transformed(place);
    if (!cutter.HasValue())
        return std::nullopt;
    auto cut = cone.Combined(host::SolidBoolean::Subtract, cutter.value());
    if (!cut.HasValue() || !(cut.value().Volume() > 0))
        return std::nullopt;
    return std::move(cut).value();
}

// The corners of the octagon around (first/2, first/2): the axis-parallel sides first/2 and the
// diagonal ones second/2 from the centre, each corner where one side's line meets the next's.
std::vector<host::Point3d> OctagonCorners(double firstSize, double secondSize)
{
    struct SideLine {
        host::Point2d foot;
        host::Vector2d along;
    };
    const host::Point2d centre(firstSize / 2, firstSize / 2);
    std::vector<SideLine> sides;
    for (int k = 0; k < 8; ++k) {
        const double direction = 45.0 * k * kBodyRadPerDegree;
        const double distance = (k % 2 == 0 ? firstSize : secondSize) / 2;
        const host::Vector2d outward(std::cos(direction), std::sin(direction));
        sides.push_back({centre + outward * distance, {-outward.y, outward.x}});
    }
    std::vector<host::Point3d> corners;
    for (int k = 0; k < 8; ++k) {
        const SideLine& a = sides[k];
        const SideLine& b = sides[(k + 1) % 8];
        const double cross = a.along.x * b.along.y - a.along.y * b.along.x;
        if (std::abs(cross) < 1e-12)
            continue;  // parallel lines add no corner
        const host::Vector2d between = b.foot - a.foot;
        const double along = (between.x * b.along.y - between.y * b.along.x) / cross;
        const host::Point2d corner = a.foot + a.along * along;
        corners.emplace_back(corner.x, corner.y, 0.0);
    }
    return corners;
}

}  // namespace

ElementEntity makeCylinder(double radius, double length)
{
    if (!(radius > 0))
        return nullptr;
    auto frustum = host::SolidModel::Frustum(length, radius, radius);
    if (!frustum.HasValue())
        return nullptr;
    return SolidFromStep(
        frustum.value().Transformed(host::Matrix3d::Translation({0, 0, length / 2})));
}

ElementEntity makeSphere(double radius)
{
    if (!(radius > 0))
        return nullptr;
    return SolidFromStep(host::SolidModel::Sphere(radius));
}

ElementEntity makePillar(const std::vector<host::Point3d>& bottom, double length, double taper)
{
    auto prism = PillarModel(bottom, length, taper);
    if (!prism)
        return nullptr;
    return SolidFromStep(std::move(*prism));
}

ElementEntity makeSquarePillar(double width, double height, double length)
{
    if (!(width > 0) || !(height > 0))
        return nullptr;
    return makePillar({{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}}, length, 0.0);
}

ElementEntity makeCone(double radius, double length, double optionalLength)
{
    if (!(radius > 0) || !(length > 0) || !(length > optionalLength))
        return nullptr;
    // The circle of radius at z = 0 drawn in at atan(radius / length): the apex would lie at
    // length; the cone ends optionalLength below it.
    const auto base = CircleProfile(host::Point3d::kOrigin, {0, 0, 1}, radius);
    if (!base)
        return nullptr;
    const double height = length - optionalLength;
    if (optionalLength > 0)
        return SolidFromStep(host::SolidModel::Extrude(*base, height, std::atan(radius / length)));
    // Up to the apex (or past it, a negative optional length): the same cone as a frustum, which
    // the modeller closes in a point.
    auto frustum = host::SolidModel::Frustum(height, radius, radius * optionalLength / length);
    if (!frustum.HasValue())
        return nullptr;
    return SolidFromStep(
        frustum.value().Transformed(host::Matrix3d::Translation({0, 0, height / 2})));
}

ElementEntity makeSquareCone(double width, double height, double length, double optionalLength)
{
    if (!(width > 0) || !(height > 0) || !(length > 0) || !(length > optionalLength))
        return nullptr;
    const std::vector<host::Point3d> rectangle{{-width / 2, -height / 2, 0},
                                               {width / 2, -height / 2, 0},
                                               {width / 2, height / 2, 0},
                                               {-width / 2, height / 2, 0}};
    // The host's taper draws a polygon's corners in along their bisectors, which leaves the
    // sides steeper than the slope to the apex: every side is cut to its own slope instead, the
    // short ones to atan2(min(Width, Height) / 2, Length), the long ones to their own.
    auto cone = PillarModel(rectangle, length - optionalLength, 0.0);
    if (!cone)
        return nullptr;
    for (bool acrossX : {true, false}) {
        for (int sign : {+1, -1}) {
            cone = CutSide(*cone, rectangle, width, height, length, acrossX, sign);
            if (!cone)
                return nullptr;
        }
    }
    return SolidFromStep(std::move(*cone));
}

ElementEntity makeCurveCylinder(double radius, double curveRadius, double angle)
{
    if (!(radius > 0) || !(curveRadius >= 0) || angle == 0 || !std::isfinite(angle))
        return nullptr;
    const auto section =
        CircleProfile({0, radius + std::max(curveRadius, kLeastCurveRadius), 0}, {1, 0, 0}, radius);
    if (!section)
        return nullptr;
    return SolidFromStep(RevolveAboutZ(*section, -angle));
}

ElementEntity makeCurveSquarePillar(double width, double height, double curveRadius, double angle)
{
    if (!std::isfinite(angle))
        return nullptr;
    // Every bend of a run's size is the same solid.
    const std::vector<double> sizes{width, height, curveRadius, angle};
    if (auto kept = FindKeptSolid(KeptSolidKind::SquareBend, sizes))
        return SolidFromStep(std::move(*kept));
    // The section at the outlet (turned back by the angle), swept forward to the inlet.
    const host::Matrix3d toOutlet =
        host::Matrix3d::Rotation(-angle * kBodyRadPerDegree, host::Vector3d::kZAxis);
    const std::vector<host::Point3d> section{
        toOutlet * host::Point3d(0, curveRadius, 0),
        toOutlet * host::Point3d(0, curveRadius, height),
        toOutlet * host::Point3d(0, curveRadius + width, height),
        toOutlet * host::Point3d(0, curveRadius + width, 0)};
    const auto region = ChainProfile(section);
    if (!region)
        return nullptr;
    auto bend = RevolveAboutZ(*region, angle);
    if (bend.HasValue())
        KeepSolid(KeptSolidKind::SquareBend, sizes, bend.value());
    return SolidFromStep(std::move(bend));
}

ElementEntity makeOctagonPillar(double firstSize, double secondSize, double length)
{
    if (!(firstSize > 0) || !(secondSize > 0))
        return nullptr;
    auto prism = PillarModel(OctagonCorners(firstSize, secondSize), length, 0.0);
    if (!prism || !(prism->Volume() > 0))
        return nullptr;
    // The prism's axis laid along x.
    const host::Matrix3d lay =
        host::Matrix3d::Rotation(-std::numbers::pi / 2, host::Vector3d::kYAxis) *
        host::Matrix3d::Translation({0, 0, -(length / 2 + secondSize / 2)});
    return SolidFromStep(prism->Transformed(lay));
}

int transformElement(host::Entity& entity, const host::Matrix3d& matrix)
{
    return entity.TransformBy(matrix) == host::Status::Ok ? 1 : 0;
}

}  // namespace kx3d
