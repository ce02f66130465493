// The wrapper of the rack route entry.
#include "tarvo/rack/rack_route_entry.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_slopes.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace tarvo::rack {

// Wraps a replaceable route entry with the bookkeeping a linked plan/section pair needs.
// RunRackRouteEntry turns away documents without a section role, calls the entry through this
// pointer, merges pieces it collected itself into one route group and finally records where the
// route ended. That last step runs whatever the entry answered, even while the pointer is null.
RackRouteEntryRoutine RackRouteEntry = nullptr;

namespace {

// The collected pieces into the route group of the first, in the plan when the entry ran in the
// section drawing; their slopes follow their records.
void JoinCollectedPieces(const host::ObjectIdList& pieces, bool inSection)
{
    // Held in an optional so that the switch to the partner document, when made, lasts to the end
    // of the function and covers the group look-up, the merges and the slopes.
    std::optional<PartnerDocumentScope> plan;
    if (inSection)
        plan.emplace();
    // front() needs a non-empty list; the caller checks this.
    const host::ObjectId group = RuleComn_getGroupID(pieces.front(), kRackRouteKind);
    for (const host::ObjectId piece : pieces)
        MergeRouteGroups(group, piece);
    (void)UpdateRackPieceSlopes(pieces);
}

// Where the piece ends the route: the far end of a straight piece's axis, else its insertion
// point; false when it cannot be read.
bool RouteEndOf(host::ObjectId piece, host::Point3d& point)
{
    if (GetRackPartType(piece) == kRackStraightType) {
        host::Point3d start;
        return RuleComn_rootPoint(piece, start, point, false) == 0;
    }
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return false;
    point = reference->Position();
    return true;
}

void RecordRouteEnd(const CCRackView& palette, const host::ObjectIdList& pieces)
{
    SecPlanRecord* record = nullptr;
    const int role =
        CSecCtrl::FindLivePlanOfDocument(record, host::DocumentManager::Get().Current());
    if (role == CSecCtrl::kNoSectionRole || record == nullptr)
        return;
    // In the section drawing the end comes from the palette alone, so it is recorded even when
    // pieces is empty.
    if (role == CSecCtrl::kSectionDrawingRole) {
        record->lastObjectId = palette.routeEnd.lastPlanPiece;
        record->lastPoint = palette.routeEnd.lastPlanPoint;
        return;
    }
    // With no piece made, the plan record keeps its former route end.
    if (pieces.empty())
        return;
    // The end is read before either field is written, so the recorded id and point always belong
    // to the same piece.
    host::Point3d end;
    if (!RouteEndOf(pieces.back(), end))
        return;
    record->lastObjectId = pieces.back();
    record->lastPoint = end;
}

}  // namespace

Rack3DSuspension::Rack3DSuspension()
{
    KxceComn_Suspend3D(1, false);
}

Rack3DSuspension::~Rack3DSuspension()
{
    KxceComn_Suspend3D(0, false);
}

int RunRackRouteEntry(dragdata& drag, host::ObjectIdList& sectionList, CCRackView& palette,
                      const std::wstring* startHandle, int extra, int flag,
                      host::ObjectIdList* made)
{
    const int role = CSecCtrl::FindPlanOfDocument(nullptr, host::DocumentManager::Get().Current());
    if (role == CSecCtrl::kNoSectionRole)
        return -1;
    // A caller that passes its own output list gets it filled, but without the suspension, the
    // group merge or the slope update done here.
    const bool collect = startHandle != nullptr && made == nullptr;
    host::ObjectIdList collected;
    host::ObjectIdList* const output = collect ? &collected : made;
    int result = -1;
    if (collect) {
        // Declared first in this block, so 3D updates stay held through the join as well and
        // resume before the route end is recorded.
        const Rack3DSuspension suspended;
        if (RackRouteEntry != nullptr)
            result = RackRouteEntry(drag, sectionList, palette, startHandle, extra, flag, output);
        if (!collected.empty())
            JoinCollectedPieces(collected, role == CSecCtrl::kSectionDrawingRole);
    } else if (RackRouteEntry != nullptr) {
        result = RackRouteEntry(drag, sectionList, palette, startHandle, extra, flag, output);
    }
    // Without an output list the empty collected list stands in, which leaves a plan drawing's
    // record unchanged.
    RecordRouteEnd(palette, output != nullptr ? *output : collected);
    return result;
}

}  // namespace tarvo::rack
