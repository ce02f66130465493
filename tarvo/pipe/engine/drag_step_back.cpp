// The step back of the pipe drag.
#include "tarvo/pipe/engine/drag_step_back.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/part_kinds.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <vector>

namespace {

constexpr int kBackRoutePiece = 1;

// The position the route goes on from once the part is gone: the end of the piece that another
// part does not hold (its start), else its insertion point.
host::Point3d PositionOf(host::ObjectId part, bool routePiece)
{
    host::Point3d start;
    host::Point3d end;
    if (routePiece && RuleComn_rootPoint(part, start, end, false) == 0)
        return start;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        return reference->Position();
    return {};
}

void EraseLast(host::ObjectIdList& placed, host::Point3d& position)
{
    const host::ObjectId last = placed.back();
    position = PositionOf(last, PipeComn_GetPartKind(last) == kBackRoutePiece);
    KxceComn_RehideRoutes(last);
    (void)RuleComn_eraseAll(last);
    placed.pop_back();
}

}  // namespace

host::ObjectIdList PipeComn_EngineUndoStep(dragdata* drag, CPipeView* palette)
{
    host::ObjectIdList counterparts;
    const auto* access = tarvo::pipe::PaletteReads();
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || access == nullptr)
        return counterparts;
    host::ObjectIdList& placed = access->PlacedParts(*palette);
    if (placed.empty() || PipeComn_GetPartKind(placed.back()) != kBackRoutePiece)
        return counterparts;
    host::Point3d position;
    EraseLast(placed, position);
    // Parts drawn after the segment before (fittings) go with it.
    while (!placed.empty() && PipeComn_GetPartKind(placed.back()) != kBackRoutePiece &&
           placed.size() > 1)
        EraseLast(placed, position);
    drag->drag->RemoveAll(1);
    (void)PipeComn_DragStartSet(position, position, drag, palette, 0);
    PipeComn_ToggleLastPair(drag, palette);
    drag->drag->SetBasePoint(position);
    return counterparts;
}
