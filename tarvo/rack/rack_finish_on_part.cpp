// The rack route's end on an existing part.
#include "tarvo/rack/rack_finish_on_part.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_linked_commit.h"
#include "tarvo/rack/rack_linked_erase.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_preview_commit.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_riser_part_search.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "host/db/entities/block_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

// Closes a rack route on an existing part by committing a level change at the part's port and then
// drawing the last straight piece on to the part. All input checks come before the first change,
// so an early return there leaves drag and lists untouched. The order of the rest counts: port
// level, preview, commit, riser clean-up, remade piece. The 3D queue is emptied just before the
// commit and reported once at the end.
constexpr int kFinishLevelChangePreview = 7;

// Preview entity index turned to the angle (radians).
void TurnPreview(CDrag& set, int index, double angleRad)
{
    // A preview with fewer entities than expected is accepted; the missing ones are not turned.
    if (index >= set.Length())
        return;
    if (auto* reference = dynamic_cast<host::BlockReference*>(set.At(index)))
        (void)reference->SetRotationRad(angleRad);
}

constexpr int kFinishChanged3D = 2;

// What was queued for the 3D view since the commit goes to it as changed, in one refresh.
void ReportQueuedAsChanged()
{
    KX3DParamList& queue = Queue3D().gbl3DParamList;
    if (queue.empty())
        return;
    host::ObjectIdList ids;
    // One part can be queued several times; it is listed once, in the order of first appearance.
    for (const KX3DParam& record : queue)
        if (std::find(ids.begin(), ids.end(), record.id) == ids.end())
            ids.push_back(record.id);
    // The records are dropped before drawing, since the collected ids now stand for them.
    queue.clear();
    KxceComn_Suspend3D(1, false);
    KxceComn_Draw3DList(ids, kFinishChanged3D, 0);
    KxceComn_Suspend3D(0, false);
}

// Points are compared and measured in plan; levels travel separately through the shared route
// levels.
host::Point3d FinishFlat(host::Point3d p)
{
    p.z = 0.0;
    return p;
}

}  // namespace

bool DropShorterRiserBesidePart(host::ObjectId endPart, host::ObjectIdList& picked,
                                CCRackView& palette)
{
    // The search starts behind endPart, so risers picked earlier along the route are not
    // considered.
    const auto at = std::find(picked.begin(), picked.end(), endPart);
    if (at == picked.end())
        return false;
    const auto riser = std::find_if(std::next(at), picked.end(), [](host::ObjectId id) {
        return GetRackPartType(id) == kRiserType;
    });
    if (riser == picked.end())
        return false;
    // The id is copied because the iterator is used up by the erase from picked, while the undo
    // list still needs the id.
    const host::ObjectId id = *riser;
    // The question is asked while the riser still exists, because its group and its rival are
    // looked up from it.
    if (!RackCore_IsShorterDuplicateRiser(RuleComn_getGroupID(id, kRackRouteKind), id))
        return false;
    (void)EraseLinkedPlaneObject(id);
    (void)RuleComn_eraseAll(id);
    picked.erase(riser);
    host::ObjectIdList& undo = palette.m_madeIds;
    undo.erase(std::remove(undo.begin(), undo.end(), id), undo.end());
    return true;
}

bool RackCore_FinishOnPart(dragdata& drag, host::ObjectId endPart, CCRackView& palette,
                           host::ObjectIdList& picked)
{
    if (drag.drag == nullptr || endPart.IsNull() || picked.empty())
        return true;
    // A copy, not a reference: picked grows further down and may move its elements.
    const host::ObjectId last = picked.back();
    if (last == endPart || GetRackPartType(last) != kStraightType)
        return true;
    CDrag& set = *drag.drag;

    // The end part's connection point the drag reached, and the last piece's length points.
    host::Point3d a = FinishFlat(drag.point);
    {
        host::ObjectId part = endPart;
        host::Point3d from = a;
        host::Point3d nearest;
        // When no connection point is found, the flattened drag point stays in use as the port
        // position.
        if (KxComn_GetNearConnectPoint(part, from, nearest, nullptr) == 0)
            a = FinishFlat(nearest);
    }
    // Pieces without two length points fall back to their connection points.
    std::vector<host::Point3d> lengths = duct::LengthPointsOf(last);
    if (lengths.size() < 2)
        lengths = duct::ConnectPointsOf(last);
    if (lengths.size() < 2)
        return true;
    const host::Point3d l0 = FinishFlat(lengths[0]), l1 = FinishFlat(lengths[1]);
    // Read now, while the last piece still exists under this id; the linked update at the end
    // needs it after the piece has been remade.
    const std::wstring keptPlane = FirstRackPlaneElement(last);

    // The port's level is where the route starts and ends at the part.
    std::array<std::wstring, 4> port;
    // Level 0 stands if the port record supplies none.
    double level = 0.0;
    int endFlag = -1;
    (void)GetRackPortRecord(endPart, a, port, level, endFlag);
    // Set before the preview is built, because the fittings and their slot records take their
    // levels from this shared state.
    RackRouteLevel = level;
    RackBranchLevel = level;

    // The level change at the port, turned along the last piece.
    set.RemoveAll(1);
    (void)RackCore_BuildPreview(kFinishLevelChangePreview, set, a, l0, a, {}, {}, palette);
    // Added after the preview and before the commit, so the commit sees the end part as the last
    // picked one.
    picked.push_back(endPart);
    RackState().endPart = {};
    // The direction runs from the piece's second length point to its first. With l0 at (0,0) and
    // l1 at (1000,0) it is 180 degrees, so entity 0 is turned to 270 and entity 1 to 180.
    const double along = std::atan2(l0.y - l1.y, l0.x - l1.x);
    TurnPreview(set, 0, along + std::acos(-1.0) / 2.0);
    TurnPreview(set, 1, along);
    host::ObjectId rackPart;
    int beam = 0, width = 0, height = 0;
    double rackLevel = 0.0;
    // Searched before the commit adds parts of its own at the port; the answer is used after it.
    const bool rackPartFound =
        RackCore_FindRiserRackPart(endPart, a, rackPart, beam, rackLevel, width, height);
    // The route is committed as a whole: what the drag had queued for the 3D view is dropped.
    RackState().routeCommitInProgress = true;
    Queue3D().gbl3DParamList.clear();
    (void)RackCore_CommitPreview(drag, picked, palette, nullptr, false);
    // Lowered again before the last piece is remade, so the mark covers the commit alone.
    RackState().routeCommitInProgress = false;
    if (rackPartFound)
        (void)DropShorterRiserBesidePart(endPart, picked, palette);

    // The last piece drawn on to the part's connection point nearer to it.
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(last);
    // Without connection points the piece cannot be drawn on, but what the commit queued must
    // still reach the 3D view.
    if (ends.empty()) {
        ReportQueuedAsChanged();
        return true;
    }
    // The target is looked up again from the piece's own first end, so it can be a different port
    // point than the one nearest the drag.
    host::Point3d target = a;
    {
        host::ObjectId part = endPart;
        host::Point3d from = ends.front();
        host::Point3d nearest;
        if (KxComn_GetNearConnectPoint(part, from, nearest, nullptr) == 0)
            target = FinishFlat(nearest);
    }
    const host::ObjectId remade = RuleComn_rootMerge(&RackCore_MakePieceCurrentSize, last,
                                                     FinishFlat(ends.front()), target, 0,
                                                     kRackRouteKind);
    // A null id means the piece was not remade; the lists then keep the old one.
    if (!remade.IsNull()) {
        std::replace(picked.begin(), picked.end(), last, remade);
        // Both lists are updated, otherwise undo would go on holding an id that the remade piece
        // has replaced.
        std::replace(palette.m_madeIds.begin(), palette.m_madeIds.end(), last, remade);
        KxceComn_Draw3D(remade, 0, 1);
        UpdateRackEndSymbols(remade);
        host::StringList elements;
        if (!keptPlane.empty())
            elements.push_back(keptPlane);
        RackCore_UpdateLinkedSections(drag, {remade}, elements, palette);
    }
    ReportQueuedAsChanged();
    return true;
}

}  // namespace tarvo::rack
