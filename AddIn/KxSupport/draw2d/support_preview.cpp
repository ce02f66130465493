/*
 * Builds the drag preview of a support as a block and moves a reference to it along a route.
 * MakePreviewBlock draws the preview layout at the route's own angle, with the block origin in the
 * middle of the support line. MovePreview then asks SnapToRoute for the cursor's foot on the route
 * and places the reference there. Because the block already lies at the route's angle, the
 * rotation is only an extra turn.
 */
#include "AddIn/KxSupport/draw2d/support_preview.h"

#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/defs/support_settings_files.h"
#include "AddIn/KxSupport/draw2d/support_layout.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/route_end_points.h"
#include "AddIn/KxSupport/route/route_queries.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>

namespace kxsupport {

namespace {

using P = PlacementRecord;
constexpr double kPreviewWidth = 20.0;

}  // namespace

bool MakePreviewBlock(host::ObjectId route, const SupportDefinition& definition,
                      host::ObjectId& block, host::Point3d& base)
{
    block = {};
    const Symbol2DSettings settings = Read2DSettings(DefinitionFolder());
    PlacementRecord placement;
    // LayoutSymbol takes a definition it may write to, so it gets a copy and the caller's stays as
    // it was.
    SupportDefinition copy = definition;
    int symbolDirection = 0;
    if (!LayoutSymbol(route, copy, placement, true, symbolDirection))
        return false;
    const kxcomn::CurrentDocumentWriteLock lock;
    auto record = std::make_unique<host::BlockRecord>(kPreviewBlockName);
    const std::pair<size_t, size_t> lines[] = {{P::kLineEndA, P::kLineEndB},
                                               {P::kDirection, P::kArrowTip},
                                               {P::kArrowTip, P::kArrowLeft},
                                               {P::kArrowTip, P::kArrowRight}};
    for (const auto& [from, to] : lines) {
        auto line = std::make_unique<host::Polyline>();
        (void)line->AddVertexAt(0, {placement.points[from].x, placement.points[from].y});
        (void)line->AddVertexAt(1, {placement.points[to].x, placement.points[to].y});
        (void)line->SetConstantWidth(kPreviewWidth);
        // Colour 0 and an empty linetype mean not set, and the new polyline then keeps its
        // default.
        if (settings.colour != 0)
            (void)line->SetColorIndex(settings.colour);
        if (!settings.linetype.empty())
            (void)line->SetLinetype(settings.linetype);
        (void)record->AppendEntity(std::move(line));
    }
    // As the block's origin, this point is what lands on the reference's position, so the middle
    // of the support line follows the foot on the route.
    base = MidPoint(placement.points[P::kLineEndA], placement.points[P::kLineEndB]);
    base.z = 0.0;
    (void)record->SetOrigin(base);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return false;
    // A drawing that keeps the block of an earlier drag refuses the new one: the id stays null.
    if (auto added = table->Add(std::move(record)))
        block = *added;
    return true;
}

bool SnapToRoute(host::ObjectId route, const host::Point3d& point, RouteSnap& snap)
{
    // Cleared before the checks, so a refused snap leaves no piece or foot from an earlier cursor
    // position.
    snap = {};
    if (!IsSupportKind(route) || SymbolClass(route) != 1)
        return false;
    host::Point3d a, b;
    if (!RouteEndPoints(route, a, b))
        return false;
    double angle = 0.0;
    (void)PlanAngle(a, b, angle);
    // A second point one unit across the route gives the line through the cursor its perpendicular
    // direction.
    const host::Point3d across = PolarPoint(point, angle + kHalfPi, 1.0);
    host::Point3d foot;
    const int where = IntersectLines(a, b, point, across, foot);
    // Only results 2 and 4 of IntersectLines are accepted as a foot; with any other the preview
    // stays where it was.
    if (where != 2 && where != 4)
        return false;
    snap.piece = route;
    snap.foot = {foot.x, foot.y, 0.0};
    snap.angle = 0.0;  // the same piece gives both angles
    return true;
}

bool MovePreview(host::Entity* preview, host::ObjectId route, const host::Point3d& point,
                 double extraAngle)
{
    RouteSnap snap;
    if (!SnapToRoute(route, point, snap))
        return false;
    // The cast gives null for any other entity type, which is then left unmoved.
    auto* reference = host::Cast<host::BlockReference>(preview);
    if (reference == nullptr)
        return false;
    (void)reference->SetPosition(snap.foot);
    (void)reference->SetRotationRad(snap.angle + extraAngle);
    return true;
}

}  // namespace kxsupport
