// The two legs of a 45-degree drop onto an equipment port.
#include "tarvo/duct/drag/connect45_equipment.h"

#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/change_table.h"
#include "tarvo/duct/drag/connect45_check.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/palette/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"

#include <cmath>

namespace {

// One leg: the level-change selection of a 45-degree drop with the leg's direction value, the
// route preview at the leg's points, the drag line from, to, shown as block or line by the
// palette's single/double switch, the continuation from the route end, and the leg's commit.
void DrawLeg(dragdata* record, CDuctView* palette, CDrag* drag, host::ObjectIdList& committed,
             int direction, const host::Point3d& from, const host::Point3d& corner,
             const host::Point3d& to, host::ObjectId last, const wchar_t* heightText)
{
    constexpr int kDrop45 = 2;
    constexpr int kDrop45Preview = 13;
    DuctCore_SetLevelChangeState(kDrop45, direction, kDrop45Preview);
    const host::Point3d origin;
    DuctCore_DrawRoutePreview(DuctCore_GetLevelChangePreviewKind(), drag, from, corner, to, origin,
                              origin, palette);
    host::Line* line = DuctCore_MakeDragLine(from, to, record, palette);
    DuctCore_SetDragPieceVisibility(drag, palette != nullptr ? palette->IsToolCheckOn() : 0);
    if (line != nullptr)
        DuctCore_DragFromRouteEnd(record, palette, line, last, nullptr);
    if (heightText != nullptr)
        DuctCore_SetHeightCombo(heightText, palette);
    DuctCore_CommitRoute(record, committed, palette, 1, nullptr, 1, 1);
}

}  // namespace

int DuctCore_Connect45ToEquipment(dragdata* record, CDuctView* palette, CDrag* drag,
                                  host::ObjectIdList& committed,
                                  const DuctConnect45Request& request)
{
    if (record == nullptr || drag == nullptr)
        return 0;
    const auto plan = tarvo::duct::CheckConnect45(request.piece, request.equipment, request.port);
    if (!plan || plan->refused)
        return 0;
    DuctCore_ApplyChangeTable(palette);
    const int portHeight = static_cast<int>(plan->portHeight);
    const std::wstring portHeightText = host::Format(L"%d", portHeight);
    DrawLeg(record, palette, drag, committed, 2, plan->upper, request.segmentStart, plan->lower,
            request.piece, portHeightText.c_str());
    tarvo::duct::DuctEngine().lastRouteHeight = portHeight;
    const host::ObjectId newest = committed.empty() ? request.piece : committed.back();
    DrawLeg(record, palette, drag, committed, 1, plan->lower, plan->upper, request.port, newest,
            nullptr);
    DuctCore_ClearLevelChangeState();
    return 0;
}
