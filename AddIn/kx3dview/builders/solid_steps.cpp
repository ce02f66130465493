/*
 * Turns profile curves into regions, outlines into prisms and the results of modelling steps into
 * solid entities. A failure travels on as null or an empty optional. PillarModel alone uses the
 * kept solids here: it looks there first, models only on a miss and stores only what succeeded.
 */
#include "AddIn/kx3dview/builders/solid_steps.h"

#include "AddIn/kx3dview/builders/kept_solids.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/solid/curve_regions.h"

namespace kx3d {

ElementEntity SolidFromStep(host::Result<host::SolidModel> step)
{
    if (!step.HasValue())
        return nullptr;
    auto solid = std::make_unique<host::Solid3d>(std::move(step).value());
    if (solid->SetRecordsHistory(true) != host::Status::Ok)
        return nullptr;
    return solid;
}

const host::SolidModel* ModelOf(const host::Entity* entity)
{
    // The cast gives null for a null entity as well as for one of another type, so one test covers
    // both.
    const auto* solid = dynamic_cast<const host::Solid3d*>(entity);
    return solid != nullptr ? solid->Model() : nullptr;
}

namespace {

std::optional<host::SolidRegion> RegionOfProfile(const host::Curve& profile)
{
    auto region = host::RegionFromCurve(profile);
    if (!region.HasValue())
        return std::nullopt;
    return std::move(region).value();
}

}  // namespace

std::optional<host::SolidRegion> CircleProfile(const host::Point3d& centre,
                                               const host::Vector3d& normal, double radius)
{
    return RegionOfProfile(host::Circle(centre, normal, radius));
}

std::optional<host::SolidRegion> OutlineProfile(const std::vector<host::Point3d>& points)
{
    host::Polyline outline;
    for (const host::Point3d& p : points) {
        if (outline.AddVertexAt(outline.NumVerts(), {p.x, p.y}) != host::Status::Ok)
            return std::nullopt;
    }
    // Closing the polyline supplies the last edge, so the points need not repeat the first one.
    if (outline.SetClosed(true) != host::Status::Ok)
        return std::nullopt;
    return RegionOfProfile(outline);
}

// Unlike OutlineProfile this keeps each point's z, so the profile need not lie parallel to the
// base plane.
std::optional<host::SolidRegion> ChainProfile(const std::vector<host::Point3d>& points)
{
    return RegionOfProfile(host::Polyline3d(points, true));
}

std::optional<host::SolidModel> PillarModel(const std::vector<host::Point3d>& bottom, double length,
                                            double taper)
{
    if (bottom.size() < 3)
        return std::nullopt;
    // Straight prisms repeat run after run; tapered ones are rare and always made anew. The
    // outline's z is no part of the prism.
    const bool kept = taper == 0.0;
    // The key is the x, y pairs in outline order, then the length: the triangle (0, 0), (4, 0),
    // (0, 3) of length 10 gives 0, 0, 4, 0, 0, 3, 10. The same outline begun at another corner
    // gives another key.
    std::vector<double> sizes;
    if (kept) {
        for (const host::Point3d& p : bottom)
            sizes.insert(sizes.end(), {p.x, p.y});
        sizes.push_back(length);
        if (auto prism = FindKeptSolid(KeptSolidKind::Pillar, sizes))
            return prism;
    }
    const auto region = OutlineProfile(bottom);
    if (!region)
        return std::nullopt;
    // The outline's normal follows its winding; the prism always rises along +z.
    const double height = region->Normal().z < 0 ? -length : length;
    // A clockwise outline of length 10 has a downward normal and is extruded by -10, which ends at
    // z = 10 like a counter-clockwise one.
    auto prism = host::SolidModel::Extrude(*region, height, taper);
    if (!prism.HasValue())
        return std::nullopt;
    if (kept)
        KeepSolid(KeptSolidKind::Pillar, sizes, prism.value());
    return std::move(prism).value();
}

}  // namespace kx3d
