// The 45-degree join of a flexible-duct route piece to an equipment port.
#include "tarvo/flexduct/flex_connect45_join.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/drag/connect45_drop.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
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
#include "tarvo/duct/core/part_queries.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <string>

namespace tarvo::flexduct {

// Plans and draws the 45-degree link from a route piece to an equipment port. CheckFlexConnect45
// gathers the piece's length, direction, level and size, keeps the level in the shared engine and
// hands the numbers to PlanConnect45. KDuctCore_Connect45ToEquipment runs that check first, then
// passes the plan and a FlexConnect45Steps to DrawConnect45Drop, which works through the step
// object's overrides. DrawLeg puts the connection state into the same engine before it calls the
// preview, re-forming and commit routines, and Finish clears the direction and phase again.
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
    // The opposite direction, brought into [0, 360). The inner fmod can stay negative, hence the
    // added turn: -200 gives -20, then 340, while 270 gives 450, then 90.
    const double backDeg = std::fmod(std::fmod(angleDeg + 180.0, 360.0) + 360.0, 360.0);
    const double level = KDuctCore_GetLevelS401(piece, nullptr);
    auto& engine = duct::flex::KDuctEngine();
    // The engine keeps whole units, so 2750.6 is stored as 2750; the plan below still gets the
    // uncut level.
    engine.connect45Level = static_cast<int>(level);
    std::wstring levelText;
    double portLevel = KDuctCore_GetPortLevelAttr(equipment, port, &levelText);
    const double size = KDuctCore_GetSizeAttr(piece, round ? 0 : 1);
    if (!round) {
        // With a port level of 3000 and a size of 400 the plan works with 2800. The text is
        // rewritten too, so that it names the same level as the number.
        portLevel -= size / 2.0;
        levelText = host::Format(L"%f", portLevel);
    }
    if (portLevelText != nullptr)
        *portLevelText = levelText;
    const double leg = KDuctCore_Get45ElbowLegLength(round ? 0 : 1, size);
    duct::Connect45Plan plan = duct::PlanConnect45(length, level, portLevel, leg, port, backDeg);
    // Messages do not turn the result into nullopt: an engaged optional only says that the piece
    // passed the kind test.
    for (const unsigned message : plan.messages)
        host::Print(LoadText(message));
    return plan;
}

}  // namespace tarvo::flexduct

namespace {

constexpr int kConnect45PreviewKind = 13;
constexpr int kConnect45Under = 2;

// The flexible-duct palette's drag: each segment sets the connection state, draws the route
// preview through from, corner and to, the drag line from-to shown or hidden by the palette's
// check box, re-forms the 45-degree piece against the part the segment leaves, and commits.
class FlexConnect45Steps final : public tarvo::duct::Connect45Steps {
public:
    FlexConnect45Steps(dragdata* data, CKDuctView& palette, CDrag* drag,
                       host::ObjectIdList& routeParts)
        : data_(data), palette_(palette), drag_(drag), routeParts_(routeParts)
    {
    }

    void ApplyChangeTable() override { KDuctCore_ReadChangeTable(palette_); }

    void DrawLeg(int direction, const host::Point3d& from, const host::Point3d& corner,
                 const host::Point3d& to, host::ObjectId leaves,
                 const std::wstring* levelText) override
    {
        auto& engine = tarvo::duct::flex::KDuctEngine();
        // The engine state goes in first, so that the preview, the re-forming and the commit below
        // all run with this segment's direction and phase.
        engine.connect45Dir = kConnect45Under;
        engine.connect45Phase = direction;
        engine.previewKind = kConnect45PreviewKind;
        // Only the first three points carry the route; the last two are default points that fill
        // the array to the count of 5 passed on.
        const host::Point3d points[5] = {from, corner, to, {}, {}};
        (void)KDuctCore_DrawRoutePreview(kConnect45PreviewKind, data_, points, 5, palette_);
        host::Entity* line = KDuctCore_MakeDragLine(from, to, data_, palette_);
        KDuctCore_SwitchLastDragPiece(*drag_, CKDuctView_IsToggleChecked(palette_) ? 1 : 0);
        // Without a host::Line there is nothing to re-form the elbow against, so that step is
        // skipped, yet the commit still runs.
        if (auto* band = dynamic_cast<host::Line*>(line)) {
            const int referenceEnd = 1;
            (void)KDuctCore_DragRoute45Elbow(data_, palette_, band, leaves, &referenceEnd);
        }
        if (levelText != nullptr)
            KDuctCore_SetHeightCombo(*levelText, palette_);
        (void)KDuctCore_CommitRoute(data_, routeParts_, &palette_, 1, nullptr, 1);
    }

    void SetRouteHeight(int height) override
    {
        tarvo::duct::flex::KDuctEngine().connect45Level = height;
    }

    host::ObjectId NewestPart(host::ObjectId fallback) const override
    {
        // Reads the same list that DrawLeg hands to the commit; the fallback keeps back() from
        // being called on an empty list.
        return routeParts_.empty() ? fallback : routeParts_.back();
    }

    void Finish() override
    {
        // connect45Level and previewKind are not reset here and keep their last values.
        auto& engine = tarvo::duct::flex::KDuctEngine();
        engine.connect45Dir = 0;
        engine.connect45Phase = 0;
    }

private:
    dragdata* data_;
    CKDuctView& palette_;
    // Borrowed like the other members and dereferenced without a test in DrawLeg, so it must not
    // be null.
    CDrag* drag_;
    host::ObjectIdList& routeParts_;
};

}  // namespace

int KDuctCore_Connect45ToEquipment(dragdata* data, CKDuctView& palette, CDrag* drag,
                                   host::ObjectIdList& routeParts,
                                   const KDuctConnect45Request& request)
{
    // Has to come before the steps object is built, which relies on both pointers.
    if (data == nullptr || drag == nullptr)
        return 0;
    std::wstring portLevel;
    const auto plan = tarvo::flexduct::CheckFlexConnect45(request.piece, request.equipment,
                                                          request.port, &portLevel);
    if (!plan)
        return 0;
    FlexConnect45Steps steps(data, palette, drag, routeParts);
    tarvo::duct::DrawConnect45Drop(*plan, request.piece, request.routeEnd, request.port, portLevel,
                                   steps);
    return 0;
}
