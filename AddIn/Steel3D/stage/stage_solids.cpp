/*
 * Makes one stage solid per call by a fixed chain: outline, closed polyline, region, solid model,
 * drawing entity, material. BuildStageSolid runs the chain, and the public functions differ in the
 * maker they hand it, a straight extrusion or a sweep along a vector. A failure up to the adding
 * prints its line and ends the chain there; the material comes last because it is assigned through
 * the id the drawing gives.
 */
#include "AddIn/Steel3D/stage/stage_solids.h"

#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/stage/stage_materials.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/color.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline3d.h"
#include "host/editor/command_line.h"
#include "host/solid/solid_model.h"
#include "host/solid/swept_solids.h"
#include "host/ui/aci_colors.h"

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr double kThinnestStageSolid = 0.5;
constexpr wchar_t kNoStageRegion[] = L"\nリージョンが生成出来ません。\n";
constexpr wchar_t kNoStageSolid[] = L"\n３Ｄソリッドが生成出来ません。\n";

using StageSolidMaker =
    std::function<host::Result<host::SolidModel>(const host::SolidRegion& region)>;

// The region of the closed 3D polyline through the points (the polyline is never added), the
// solid make gives for it, its colour, layer and material; -1 with the step's message.
int BuildStageSolid(const std::vector<host::Point3d>& points, const StageSolidMaker& make,
                    int colorIndex, int transparency, host::ObjectId& id)
{
    // Cleared first, so that a failed call never leaves the caller an id from before.
    id = {};
    host::Polyline3d polyline(points, true);
    polyline.SetDatabaseDefaults();
    std::optional<host::SolidRegion> region;
    if (!Steel3D_RegionFromCurve(polyline, region)) {
        host::Print(kNoStageRegion);
        return -1;
    }
    auto model = make(*region);
    if (!model) {
        host::Print(kNoStageSolid);
        return -1;
    }
    auto solid = std::make_unique<host::Solid3d>(std::move(*model));
    const host::Rgb rgb = host::AciToRgb(colorIndex);
    (void)solid->SetColor(host::Color::FromRgb(rgb.r, rgb.g, rgb.b));
    Steel3D_SetLayer(*solid, steel3d::Steel3D_State().stageLayer, -1);
    // Ownership leaves the unique_ptr here because KxComn_addEntity takes a plain pointer: on 0
    // the drawing holds the solid, otherwise it is deleted below.
    host::Entity* entity = solid.release();
    if (KxComn_addEntity(entity, &id) != 0) {
        delete entity;  // the drawing refused it: still ours
        id = {};
        host::Print(kNoStageSolid);
        return -1;
    }
    (void)Steel3D_AssignStageMaterial(id, colorIndex, transparency);
    return 0;
}

}  // namespace

int Steel3D_MakeStageSolidWithId(std::vector<host::Point3d> outline, double baseHeight,
                                 double height, int colorIndex, int transparency,
                                 host::ObjectId& id)
{
    id = {};
    // A height of 0.4, zero or a negative one answers 0 with a null id and no message; 0.5 is
    // built.
    if (height < kThinnestStageSolid)
        return 0;
    // The outline is a copy, so flattening it to one z leaves the caller's points as they were.
    for (host::Point3d& point : outline)
        point.z = baseHeight;
    return BuildStageSolid(
        outline,
        [height](const host::SolidRegion& region) {
            return host::SolidModel::Extrude(region, height, 0.0);
        },
        colorIndex, transparency, id);
}

int Steel3D_MakeStageSolid(std::vector<host::Point3d> outline, double baseHeight, double height,
                           int colorIndex, int transparency)
{
    host::ObjectId id;
    return Steel3D_MakeStageSolidWithId(std::move(outline), baseHeight, height, colorIndex,
                                        transparency, id);
}

int Steel3D_MakeSweptStageSolid(std::vector<host::Point3d> outline, const host::Vector3d& direction,
                                int colorIndex, int transparency)
{
    host::ObjectId id;
    return BuildStageSolid(
        outline,
        [&direction](const host::SolidRegion& region) {
            // The direction is captured by reference, which holds because the maker runs before
            // BuildStageSolid returns.
            return host::SweepRegionAlong(region, direction);
        },
        colorIndex, transparency, id);
}
