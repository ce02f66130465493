// The 45-degree join of a flexible-duct route piece to an equipment port.
#include "tarvo/flexduct/flex_connect45_join.h"

#include "tarvo/app/resources.h"
#include "tarvo/duct/flex/kduct_route_commit.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/flex/kduct_view.h"
#include "tarvo/flexduct/core/flex_connect_measures.h"
#include "tarvo/flexduct/core/flex_connect_points.h"
#include "tarvo/flexduct/core/flex_drag_geometry.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/flex_take_over.h"
#include "tarvo/flexduct/preview/flex_piece_updaters.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/flexduct/symbols/flex_angle_routines.h"
#include "tarvo/routeedit/edit/part_queries.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <string>

namespace tarvo::flexduct {

std::optional<duct::Connect45Plan> CheckFlexConnect45(host::ObjectId piece,
                                                      host::ObjectId equipment,
                                                      const host::Point3d& port,
                                                      std::wstring* portLevelText)
{
    if (KDuctCore_GetPartKindDetail(piece) != 1)
        return std::nullopt;
    const bool round = KDuctCore_IsRoundShape(piece) != 0;
    const double length = KDuctCore_GetConnectPointDistance(1, piece);
    double angleDeg = 0.0;
    (void)GetPartAngleFromConnectPoints(piece, angleDeg);
    const double backDeg = std::fmod(std::fmod(angleDeg + 180.0, 360.0) + 360.0, 360.0);
    const double level = KDuctCore_GetLevelS401(piece, nullptr);
    auto& engine = duct::flex::KDuctEngine();
    engine.connect45Level = static_cast<int>(level);
    std::wstring levelText;
    double portLevel = KDuctCore_GetPortLevelAttr(equipment, port, &levelText);
    const double size = KDuctCore_GetSizeAttr(piece, round ? 0 : 1);
    if (!round) {
        portLevel -= size / 2.0;
        levelText = host::Format(L"%f", portLevel);
    }
    if (portLevelText != nullptr)
        *portLevelText = levelText;
    const double leg = KDuctCore_Get45ElbowLegLength(round ? 0 : 1, size);
    duct::Connect45Plan plan = duct::PlanConnect45(length, level, portLevel, leg, port, backDeg);
    for (const unsigned message : plan.messages)
        host::Print(LoadText(message));
    return plan;
}

}  // namespace tarvo::flexduct

namespace {

constexpr int kConnect45PreviewKind = 13;
constexpr int kConnect45Under = 2;
constexpr int kFirstSegment = 2;
constexpr int kSecondSegment = 1;

// One segment: the connection state, the route preview through from, corner and to, the drag
// line from-to shown or hidden by the palette's check box, the 45-degree piece re-formed against
// the piece the segment leaves, the level text and the commit.
void DrawSegment(dragdata* data, CKDuctView& palette, CDrag* drag, host::ObjectIdList& routeParts,
                 int phase, const host::Point3d& from, const host::Point3d& corner,
                 const host::Point3d& to, host::ObjectId leaves, const std::wstring* levelText)
{
    auto& engine = tarvo::duct::flex::KDuctEngine();
    engine.connect45Dir = kConnect45Under;
    engine.connect45Phase = phase;
    engine.previewKind = kConnect45PreviewKind;
    const host::Point3d points[5] = {from, corner, to, {}, {}};
    (void)KDuctCore_DrawRoutePreview(kConnect45PreviewKind, data, points, 5, palette);
    host::Entity* line = KDuctCore_MakeDragLine(from, to, data, palette);
    KDuctCore_SwitchLastDragPiece(*drag, CKDuctView_IsToggleChecked(palette) ? 1 : 0);
    if (auto* band = dynamic_cast<host::Line*>(line)) {
        const int referenceEnd = 1;
        (void)KDuctCore_DragRoute45Elbow(data, palette, band, leaves, &referenceEnd);
    }
    if (levelText != nullptr)
        KDuctCore_SetHeightCombo(*levelText, palette);
    (void)KDuctCore_CommitRoute(data, routeParts, &palette, 1, nullptr, 1);
}

}  // namespace

int KDuctCore_Connect45ToEquipment(dragdata* data, CKDuctView& palette, CDrag* drag,
                                   host::ObjectIdList& routeParts,
                                   const KDuctConnect45Request& request)
{
    if (data == nullptr || drag == nullptr)
        return 0;
    std::wstring portLevel;
    const auto plan = tarvo::flexduct::CheckFlexConnect45(request.piece, request.equipment,
                                                          request.port, &portLevel);
    if (!plan || plan->refused)
        return 0;
    KDuctCore_ReadChangeTable(palette);
    DrawSegment(data, palette, drag, routeParts, kFirstSegment, plan->upper, request.routeEnd,
                plan->lower, request.piece, &portLevel);
    auto& engine = tarvo::duct::flex::KDuctEngine();
    engine.connect45Level = static_cast<int>(plan->portHeight);
    const host::ObjectId newest = routeParts.empty() ? request.piece : routeParts.back();
    DrawSegment(data, palette, drag, routeParts, kSecondSegment, plan->lower, plan->upper,
                request.port, newest, nullptr);
    engine.connect45Dir = 0;
    engine.connect45Phase = 0;
    return 0;
}
