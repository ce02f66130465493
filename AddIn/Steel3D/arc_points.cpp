/*
 * Supplies curved outlines as point lists and turns closed outlines into solids. A caller collects
 * points, from the arc function or by hand, and passes them to the extrusion, which goes from
 * polyline to region to solid model to drawing entity. Each stage can fail and then ends the work
 * with a null id. The extrusion consumes the caller's list, so anything needed from it must be
 * copied beforehand.
 */
#include "AddIn/Steel3D/arc_points.h"

#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline3d.h"
#include "host/editor/command_line.h"
#include "host/solid/solid_model.h"
#include "host/ui/aci_colors.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr double kArcPi = 3.141592653589793;
constexpr int kMaxArcSegments = 50;
constexpr double kThinnestPlate = 0.5;

// Empties the list and gives its storage back.
void ReleasePoints(std::vector<host::Point3d>& points)
{
    // Swapping with an empty temporary frees the memory; clear() alone would keep the capacity.
    std::vector<host::Point3d>().swap(points);
}

}  // namespace

int Steel3D_GetArcPoints(std::vector<host::Point3d>& points, double rx, double ry, double cx,
                         double cy, double rotationDeg, double startDeg, double endDeg, int count)
{
    points.clear();
    // An end not above the start is reached by passing 360: from 350 to 10 the sweep is 360 - 350
    // + 10 = 20 degrees, and equal angles give 360.
    const double sweepDeg = startDeg < endDeg ? endDeg - startDeg : 360.0 - startDeg + endDeg;
    if (count < 2 || count > kMaxArcSegments)
        return 1;
    for (int j = 0; j <= count; ++j) {
        // The last angle is taken without the multiply and divide, so rounding cannot shift the
        // end point.
        const double thetaDeg = j == count ? startDeg + sweepDeg : startDeg + sweepDeg * j / count;
        const double theta = thetaDeg * kArcPi / 180.0;
        // The ellipse's polar radius at theta, then turned by the arc's rotation.
        const double sinTheta = std::sin(theta);
        const double cosTheta = std::cos(theta);
        // Theta is the true direction from the centre, not the ellipse's parameter: at 0 degrees
        // the radius comes to rx, at 90 to ry.
        const double radius =
            rx * ry / std::sqrt(rx * rx * sinTheta * sinTheta + ry * ry * cosTheta * cosTheta);
        const double phi = theta + rotationDeg * kArcPi / 180.0;
        points.emplace_back(cx + radius * std::cos(phi), cy + radius * std::sin(phi), 0.0);
    }
    return 0;
}

host::ObjectId Steel3D_ExtrudeOutline(std::vector<host::Point3d>& points, double elevation,
                                      double height, int colorIndex, host::BlockRecord* owner)
{
    // Zero and negative heights stop here too; exactly 0.5 passes.
    if (height < kThinnestPlate) {
        ReleasePoints(points);
        return {};
    }
    std::vector<host::Point3d> outline = points;
    ReleasePoints(points);
    // Any z the points came with is overwritten, which keeps the outline flat.
    for (host::Point3d& point : outline)
        point.z = elevation;
    host::Polyline3d polyline(outline, true);
    polyline.SetDatabaseDefaults();
    std::optional<host::SolidRegion> region;
    if (!Steel3D_RegionFromCurve(polyline, region)) {
        host::Print(L"\nリージョンが生成出来ません。\n");
        return {};
    }
    auto model = host::SolidModel::Extrude(*region, height, 0.0);
    if (!model) {
        host::Print(L"\n３Ｄソリッドが生成出来ません。\n");
        return {};
    }
    auto solid = std::make_unique<host::Solid3d>(std::move(*model));
    const host::Rgb rgb = host::AciToRgb(colorIndex);
    (void)solid->SetColor(host::Color::FromRgb(rgb.r, rgb.g, rgb.b));
    Steel3D_SetLayer(*solid, steel3d::Steel3D_State().towerLayer, -1);
    host::ObjectId id;
    // With an owner, the block record takes the solid over and the working drawing is not
    // involved.
    if (owner != nullptr) {
        auto added = owner->AppendEntity(std::move(solid));
        return added ? *added : host::ObjectId{};
    }
    // Ownership leaves the smart pointer before the call, because a successful add hands the
    // entity to the drawing.
    host::Entity* entity = solid.release();
    if (KxComn_addEntity(entity, &id) != 0) {
        delete entity;  // the drawing refused it: still ours
        return {};
    }
    return id;
}
