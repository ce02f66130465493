// The start of a segment at a fitting after a route-mark piece, and the point callback that
// stretches the piece to the elbow.
#include "tarvo/pipe/engine/start_at_fitting.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/committed_part_rows.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/common/rebuild/rebuild_routines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Handles a new segment that begins with a fitting at a route-mark piece, in two stages joined by
// shared drag state. The start checks the angle and then treats the preview as an elbow, a tee or
// other blocks by the tag of its first entry. For an elbow it stores the line's start in
// m_lastEndPoint and installs the callback. That callback later stretches the last placed piece to
// the stored point, updates the plan counterpart and gives the drag back to PipeComn_DragSegment.
constexpr int kRefused = -1;
constexpr int kStartRoutePiece = 1;
constexpr int kStartRiser = 7;
// The mode of the angle check: the route-mark piece has no free connection point, or has one.
constexpr int kNoFreePoint = 2;
constexpr int kFreePoint = 3;

// The line is expected as the last entry. Null means an empty set or a last entry of another type,
// so callers that treat the two differently check the length themselves.
host::Line* LastPreviewLine(CDrag& set)
{
    return set.Length() == 0 ? nullptr : dynamic_cast<host::Line*>(set.At(set.Length() - 1));
}

// A route piece with a route line of its own; a route-mark piece ("RTM") reads its ends from its
// connection points but has none.
bool HasOwnRouteLine(host::ObjectId part)
{
    host::Point3d a;
    host::Point3d b;
    return RuleComn_rootPoint(part, a, b, false) == 0 &&
           !tarvo::pipe::PartNameOfId(part).starts_with(L"RTM");
}

// Step 4's other tags: the preview blocks stand at the line's start, the line runs on to point.
void MoveBlocksToLineStart(CDrag& set, host::Line& line, const host::Point3d& point)
{
    for (int i = 0; i < set.Length(); ++i)
        if (host::BlockReference* block = tarvo::pipe::PreviewBlock(set, i))
            (void)block->SetPosition(line.Start());
    (void)line.SetEnd(point);
}

// Step 3 of the callback: the plan counterpart of the route-mark piece follows it in a linked
// section drawing. A straight counterpart's end moves along the section's plane.
void UpdatePlanCounterpart(host::ObjectId last, const host::Point3d& lastEnd)
{
    if (!PipeComn_InLinkedSection())
        return;
    host::Point3d start;
    host::Point3d end;
    // When the route ends can't be read, the connection points stand in: the free point becomes
    // the end and the connected point the start.
    if (RuleComn_rootPoint(last, start, end, false) != 0) {
        host::Point3d connected;
        (void)RuleComn_isRootParts(last, 0, &end, &connected, 0, nullptr, nullptr, nullptr);
        start = connected;
    }
    // Without a plane record that names a letter, the section counts as plane A.
    host::StringList plane;
    std::wstring letter = L"A";
    if (KxceComn_ReadPlaneRecord(last, L"", plane) == 0 && plane.size() > 1 && !plane[1].empty())
        letter = plane[1];
    // The scope lives until the function returns, so it covers the link lookup and the reads and
    // writes of the counterpart.
    tarvo::PartnerDocumentScope partner;
    if (!partner.IsOpen() || partner.Partner() == nullptr)
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(last, *partner.Partner(), nullptr, &counterpart) != 0)
        return;
    const int kind = PipeComn_GetPartKind(counterpart);
    if (kind != kStartRoutePiece && kind != kStartRiser)
        return;
    // The piece grows by the way to the new end, downwards when its end lies higher.
    long grow = std::lround(std::floor(end.DistanceTo(lastEnd) + 0.5));
    if (end.y > start.y)
        grow = -grow;
    // The distance is rounded half up before it is added: with S304 at 1000, a distance of 120.4
    // gives 1120, or 880 when the end lies above the start.
    const long length = host::WtoI(tarvo::pipe::PartAttribute(counterpart, L"S304")) + grow;
    // The whole list is read, one row is changed and the list is written back, so the other rows
    // survive. Without attribute rows nothing is written, but a straight counterpart's end is
    // still moved below.
    host::StringList rows;
    if (hostutil::ReadXDataStrings(counterpart, kxcomn::kAttributeApp, rows) ==
        hostutil::XDataRead::Found) {
        PipeComn_SetRow(rows, L"S304", host::Format(L"%d", length));
        (void)hostutil::WriteXDataStrings(counterpart, kxcomn::kAttributeApp, rows);
    }
    // A riser takes the new length alone; a route piece also has an end to move in plan.
    if (kind != kStartRoutePiece)
        return;
    host::Point3d planStart;
    host::Point3d planEnd;
    if (RuleComn_rootPoint(counterpart, planStart, planEnd, false) != 0)
        return;
    // The section's horizontal coordinate becomes one plan coordinate, chosen and signed by the
    // letter; the other one stays. With lastEnd.x at 250, A sets x to 250, B sets y to 250, C sets
    // x to -250 and any other letter sets y to -250.
    if (letter == L"A")
        planEnd.x = lastEnd.x;
    else if (letter == L"B")
        planEnd.y = lastEnd.x;
    else if (letter == L"C")
        planEnd.x = -lastEnd.x;
    else
        planEnd.y = -lastEnd.x;
    (void)RuleComn_rootPoint(counterpart, planStart, planEnd, true);
}

}  // namespace

int PipeComn_DragStartAtFitting(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                                const host::Point3d& point, host::ObjectId continuation,
                                int* elbow)
{
    if (elbow != nullptr)
        *elbow = 0;
    if (drag == nullptr || drag->drag == nullptr)
        return kRefused;
    CDrag& set = *drag->drag;
    host::Line* line = LastPreviewLine(set);
    // An empty set is refused, whereas a set without a fitting block or line is merely left alone
    // with 0 below.
    if (set.Length() == 0)
        return kRefused;
    if (!tarvo::pipe::PreviewPartName(set, 0).starts_with(L"RB") || line == nullptr ||
        placed.empty())
        return 0;
    const host::ObjectId last = placed.back();
    // A piece with its own route line needs no stretching to the fitting, so the preview stays
    // untouched.
    if (HasOwnRouteLine(last))
        return 0;
    host::Point3d freePoint;
    host::Point3d connected;
    const int free =
        RuleComn_isRootParts(last, 0, &freePoint, &connected, 0, nullptr, nullptr, nullptr);
    // Without a free point both are reset, so the array below holds defined values; the mode tells
    // the check which of the two cases it has.
    if (free <= 0)
        freePoint = connected = host::Point3d();
    const int mode = free > 0 ? kFreePoint : kNoFreePoint;
    const host::Point3d points[4] = {connected, freePoint, line->Start(), point};
    host::Point3d corrected;
    // Just the result of the check is used. The fitting steps go on with point, not with the
    // corrected one.
    if (KxceComn_GetAngleStepPoint(set.GetSnapAngle(), points, points[2], 3,
                                   static_cast<host::Intersect>(mode), corrected) != 0)
        return kRefused;

    PipeDragState& state = PipeDrag();
    // Tag, name and line start are copied before PipeComn_DragFittings rebuilds the preview, so
    // nothing below depends on the old entries or on the old line once that has run.
    const std::wstring tag = tarvo::pipe::PreviewTag(set, 0);
    const std::wstring name = tarvo::pipe::PreviewPartName(set, 0);
    const host::Point3d lineStart = line->Start();
    // Elbows named "RBL4" or "RBL9" fail this test, and the tee test as well, so their blocks are
    // just moved to the line's start.
    if (tag.starts_with(L"L") && !name.starts_with(L"RBL4") && !name.starts_with(L"RBL9")) {
        if (elbow != nullptr)
            *elbow = 1;
        // The assignment replaces the whole list, so the segment drag does not run beside this
        // callback, which calls it itself. The stored point is what the callback stretches the
        // piece to; change the two together.
        PipeDragCallbackList() = {&PipeComn_StartFittingDragCallback};
        state.m_lastEndPoint = lineStart;
        (void)PipeComn_DragFittings(state.m_shapeIndex, 0, 0, drag, lineStart, palette,
                                    continuation, 0, &placed.back());
        (void)PipeComn_DragStartSet(lineStart, point, drag, palette, 0);
    } else if (tag.starts_with(L"T")) {
        (void)PipeComn_DragFittings(state.m_shapeIndex, 0, 1, drag, lineStart, palette,
                                    continuation, 0, &placed.back());
        (void)PipeComn_DragStartSet(lineStart, point, drag, palette, 0);
    } else {
        MoveBlocksToLineStart(set, *line, point);
    }
    return 0;
}

int PipeComn_StartFittingDragCallback(dragdata* drag, host::ObjectIdList* placed,
                                      CPipeView* palette, int phase)
{
    // In other phases, or with nothing placed, the installed callback stays and the call goes
    // straight to the segment drag.
    if (phase == 1 && placed != nullptr && !placed->empty()) {
        const host::ObjectId last = placed->back();
        const PipeDragState& state = PipeDrag();
        host::Point3d start;
        host::Point3d end;
        (void)RuleComn_rootPoint(last, start, end, false);
        host::Point3d freePoint;
        host::Point3d connected;
        (void)RuleComn_isRootParts(last, 0, &freePoint, &connected, 0, nullptr, nullptr, nullptr);
        // The piece is stretched to the drag's end and rebuilt there with what its snapshot
        // held: notes, route symbols and hidden-line gaps.
        tarvo::routeedit::RoutePieceSnapshot snapshot;
        // The snapshot must be taken before the stretch, as it holds what the rebuild restores.
        // With the setting at 0, or when collecting fails, the piece is stretched without a
        // rebuild.
        const bool rebuildRun =
            tarvo::AddInSettings().singleLineRouteSymbol != 0 &&
            tarvo::rebuild::CollectRouteRun(last, snapshot, nullptr) == 0;
        // The connected end stays where it is and the stored elbow point becomes the other end;
        // the final true makes the call write the ends instead of reading them.
        host::Point3d from = connected;
        host::Point3d to = state.m_lastEndPoint;
        (void)RuleComn_rootPoint(last, from, to, true);
        if (rebuildRun)
            tarvo::rebuild::RebuildRoutePart(last, snapshot.origin, snapshot, nullptr, nullptr, nullptr);
        // Ends the elbow stage: from the next point on, the segment drag is called directly and
        // the piece is not stretched again.
        PipeDragCallbackList() = {&PipeComn_DragSegment};
        UpdatePlanCounterpart(last, state.m_lastEndPoint);
        if (drag != nullptr && drag->drag != nullptr) {
            CDrag& set = *drag->drag;
            host::Line* line = LastPreviewLine(set);
            // Points to the local id, which lives through the call below; outside a linked section
            // there is no part to join.
            const host::ObjectId* join = PipeComn_InLinkedSection() ? &last : nullptr;
            (void)PipeComn_DragOffsetPreview(drag, palette, line, placed, join);
        }
    }
    // Runs in all phases, after the stretch where there is one, so the segment drag finds the
    // piece already at the elbow.
    return PipeComn_DragSegment(drag, placed, palette, phase);
}
