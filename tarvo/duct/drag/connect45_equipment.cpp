// The two legs of a 45-degree drop onto an equipment port.
#include "tarvo/duct/drag/connect45_equipment.h"

#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/change_table.h"
#include "tarvo/duct/drag/connect45_check.h"
#include "tarvo/duct/drag/connect45_drop.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_route_commit.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"

#include <string>

namespace {

// The duct palette's drag: each leg is the level-change selection of a 45-degree drop with the
// leg's direction value, the route preview at the leg's points, the drag line from, to, shown as
// block or line by the palette's single/double switch, the continuation from the route end, and
// the leg's commit.
class DuctConnect45Steps final : public tarvo::duct::Connect45Steps {
public:
    // Nothing is copied or owned here: committed is kept as a reference to the caller's list, so
    // the list has to outlive this object, and NewestPart sees what the commits of both legs put
    // into it.
    DuctConnect45Steps(dragdata* record, tarvo::duct::DuctPaletteModel* palette, CDrag* drag,
                       host::ObjectIdList& committed)
        : record_(record), palette_(palette), drag_(drag), committed_(committed)
    {
    }

    void ApplyChangeTable() override { DuctCore_ApplyChangeTable(palette_); }

    // The order matters: the level-change state is set before the preview kind is asked for, the
    // block and line are appended before their visibility is switched, and the commit comes last
    // because it works on the preview the earlier steps built.
    void DrawLeg(int direction, const host::Point3d& from, const host::Point3d& corner,
                 const host::Point3d& to, host::ObjectId leaves,
                 const std::wstring* levelText) override
    {
        constexpr int kDrop45 = 2;
        constexpr int kDrop45Preview = 13;
        DuctCore_SetLevelChangeState(kDrop45, direction, kDrop45Preview);
        const host::Point3d origin;
        DuctCore_DrawRoutePreview(DuctCore_GetLevelChangePreviewKind(), drag_, from, corner, to,
                                  origin, origin, palette_);
        host::Line* line = DuctCore_MakeDragLine(from, to, record_, palette_);
        // This switches the last two preview entities, so it has to come after
        // DuctCore_MakeDragLine has appended the pair.
        DuctCore_SetDragPieceVisibility(drag_, palette_ != nullptr ? palette_->IsToolCheckOn() : 0);
        // Without a line the drag update is skipped, but the commit below still runs.
        if (line != nullptr)
            DuctCore_DragFromRouteEnd(record_, palette_, line, leaves, nullptr);
        // The upper leg brings a text and the lower leg passes null, so the palette's height is
        // set once in a drop, before the upper leg is committed.
        if (levelText != nullptr)
            DuctCore_SetHeightCombo(levelText->c_str(), palette_);
        (void)tarvo::duct::CommitDraggedRoute(record_, committed_, palette_);
    }

    void SetRouteHeight(int height) override
    {
        tarvo::duct::DuctEngine().lastRouteHeight = height;
    }

    host::ObjectId NewestPart(host::ObjectId fallback) const override
    {
        return committed_.empty() ? fallback : committed_.back();
    }

    void Finish() override { DuctCore_ClearLevelChangeState(); }

private:
    dragdata* record_;
    tarvo::duct::DuctPaletteModel* palette_;
    CDrag* drag_;
    host::ObjectIdList& committed_;
};

}  // namespace

// The result is 0 on each path, so a caller cannot tell a drawn drop from a refused one by it.
int DuctCore_Connect45ToEquipment(dragdata* record, tarvo::duct::DuctPaletteModel* palette,
                                  CDrag* drag, host::ObjectIdList& committed,
                                  const DuctConnect45Request& request)
{
    if (record == nullptr || drag == nullptr)
        return 0;
    const auto plan = tarvo::duct::CheckConnect45(request.piece, request.equipment, request.port);
    if (!plan)
        return 0;
    // The height is cut to a whole number just as DrawConnect45Drop does for SetRouteHeight, so
    // the palette and the engine agree: 2350.6 gives the text 2350 here and the number 2350 there.
    const std::wstring portHeightText = host::Format(L"%d", static_cast<int>(plan->portHeight));
    DuctConnect45Steps steps(record, palette, drag, committed);
    // A refused plan also gets this far; DrawConnect45Drop returns before its first step, so
    // neither the change table nor the level-change state is touched.
    tarvo::duct::DrawConnect45Drop(*plan, request.piece, request.segmentStart, request.port,
                                   portHeightText, steps);
    return 0;
}
