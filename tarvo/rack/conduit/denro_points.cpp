// The conduit drag's call-backs: the first point (a free point or a picked start part) and every
// next point (the preview following the cursor, a snap to an existing piece, a committed segment
// and the end of the route on an existing piece).
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_engine_rules.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::rack::conduit {
namespace {

using namespace engine;


// Only x and y count, so two points at different heights are the same point here. The limit itself
// still counts as equal.
bool SameDenroPoint(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kDenroSamePoint;
}

// Where two lines, both extended, cross in plan; none when they run parallel.
std::optional<host::Point3d> DenroLineCrossing(const host::Point3d& a, const host::Point3d& b,
                                             const host::Point3d& c, const host::Point3d& d)
{
    // Cross-product form of the crossing. With a (0,0), b (10,0), c (4,-5) and d (4,5), r is
    // (10,0) and s is (0,10), the denominator is 100 and t is 40 / 100 = 0.4, which gives (4,0).
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    // A line of zero length also ends here, since its direction is (0,0). The test guards the
    // division below.
    if (std::abs(denominator) < 1e-9)
        return std::nullopt;
    // t is the position along a-b and is not held to 0..1, so a crossing beyond either end counts
    // too.
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    return host::Point3d(a.x + t * rx, a.y + t * ry, 0.0);
}

// The foot of the perpendicular from p on the piece's line; none when the piece has no ends.
std::optional<host::Point3d> DenroFootOnPiece(host::ObjectId piece, const host::Point3d& p)
{
    // A piece whose ends coincide in plan has no direction to be perpendicular to, so it is turned
    // away before the angle is taken.
    host::Point3d a, b;
    if (!DenroPieceEnds(piece, a, b) || SameDenroPoint(a, b))
        return std::nullopt;
    // acos(0) is a quarter turn in radians, so the angle is square to the piece. The 100 units to
    // q only give the second line a direction; their size does not move the foot, because the
    // crossing works on extended lines.
    const double angle = std::atan2(b.y - a.y, b.x - a.x) + std::acos(0.0);
    const host::Point3d q(p.x + 100 * std::cos(angle), p.y + 100 * std::sin(angle), 0.0);
    return DenroLineCrossing(a, b, p, q);
}

// The point recorded with the located part goes before the cursor's own point.
host::Point3d DenroPickPoint(const dragdata& drag)
{
    return drag.locate.points.empty() ? drag.point : drag.locate.points.front();
}

// With switchOff the locate mode is set to 0 as well. The start on a part keeps it, while a snap
// in SnapDenroToPart switches it off.
void ClearDenroLocating(dragdata& drag, bool switchOff)
{
    if (drag.drag != nullptr)
        drag.drag->locateClear();
    else {
        drag.locate.ids.clear();
        drag.locate.points.clear();
    }
    if (switchOff)
        drag.locateMode = 0;
}

// A null group or one already listed is passed over, so EndDenroRoute hands over a list in which
// this function has put no group twice.
void RememberDenroGroup(CDenroView& palette, host::ObjectId group)
{
    if (!group.IsNull() &&
        std::find(palette.m_groupIds.begin(), palette.m_groupIds.end(), group) ==
            palette.m_groupIds.end())
        palette.m_groupIds.push_back(group);
}

// Off from the accepted first point, on again when the route ends on a piece. MakeDenroCommand
// also turns it on after the drag, for the other ways out.
void EnableDenroDivisionList(CDenroView& palette, bool on)
{
    duct::controls::Enable(palette.Item(view_ids::kDivisionList), on);
}

// The route's start on a picked part; false when the part is refused.
bool StartDenroOnPart(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette,
                 host::ObjectId part, host::Point3d& start)
{
    CDrag& set = *drag.drag;
    // Adoption comes before the previews are touched: a refused part leaves them standing and the
    // call-back list unchanged, so the next pick is again a first point.
    if (AdoptPickedDenro(part, palette) != 0) {
        ClearDenroLocating(drag, false);
        return false;
    }
    set.RemoveAll(1);
    const host::Point3d picked = FlatPoint(DenroPickPoint(drag));
    const int kind = GetDenroPartKind(part);
    // A route branching off a piece starts at the foot of the perpendicular from the pick, or at
    // the pick itself when there is no foot. It gets a joint preview at once, since this corner
    // may need one.
    if (kind == kDenroPieceKind) {
        start = DenroFootOnPiece(part, picked).value_or(picked);
        (void)MakeDenroJointPreview(start, set, palette, true);
        parts.push_back(part);
    } else if (kind == kDenroEquipmentKind) {
        // Equipment starts the route at its near connect point, or at the picked point when that
        // query fails.
        host::ObjectId id = part;
        host::Point3d near = picked, nearest = picked;
        start = KxComn_GetNearConnectPoint(id, near, nearest, nullptr) == 0 ? FlatPoint(nearest)
                                                                             : picked;
        parts.push_back(part);
        (void)MakeDenroSegmentPreview(start, start, set, palette);
    } else {
        // For other parts the insertion point is only the fallback. When the query reports a
        // positive count, the route starts at the free point, and only then does the part join the
        // list.
        start = FlatPoint(RuleComn_getInsertPos(part));
        host::Point3d free, connected, reference = picked;
        if (RuleComn_isRootParts(part, 0, &free, &connected, kDenroRouteKind, nullptr,
                                 &reference, nullptr) > 0) {
            start = FlatPoint(free);
            parts.push_back(part);
        }
        (void)MakeDenroSegmentPreview(start, start, set, palette);
    }
    ClearDenroLocating(drag, false);
    // A start that added no part has no group to remember here.
    if (!parts.empty())
        RememberDenroGroup(palette, RuleComn_getGroupID(parts.back(), kDenroRouteKind));
    return true;
}

// The route-mark preview fitted along the segment, or the plain line shown.
void FollowDenroCursor(CDrag& set, host::Line& line)
{
    const int count = set.Length();
    auto* mark = count >= 2 ? dynamic_cast<host::BlockReference*>(set.At(count - 2)) : nullptr;
    const double length = std::hypot(line.End().x - line.Start().x, line.End().y - line.Start().y);
    if (mark != nullptr && length > kDenroSamePoint) {
        // The mark is fitted unrotated along x and turned afterwards. For a segment from (0,0) to
        // (30,40) the length is 50, so it is fitted to (50,0) and then rotated by about 53.13
        // degrees.
        const host::Point3d start = line.Start();
        const host::Point3d along(start.x + length, start.y, start.z);
        (void)mark->SetRotationRad(0.0);
        if (PipeComn_UpdateSizeHeightNotes({start, along, start, along}, *mark, 1, nullptr,
                                           nullptr, nullptr, -1, nullptr) == 0) {
            (void)mark->SetRotationRad(
                std::atan2(line.End().y - start.y, line.End().x - start.x));
            // One of the two is enabled and the other disabled, so mark and rubber line are not
            // drawn over each other.
            set.SetEntEnable(count - 2, 1);
            set.SetEntEnable(count - 1, 0);
            return;
        }
    }
    set.SetEntEnable(count - 1, 1);
    if (count >= 2)
        set.SetEntEnable(count - 2, 0);
}

// Mode 0 with a located part: a snap to an existing piece, which the route will end on.
void SnapDenroToPart(dragdata& drag, host::ObjectIdList& parts, host::Line& line, host::ObjectId part)
{
    // Both tests are needed: a preview without length while the cursor is still on its start would
    // give a segment from a point to itself.
    const bool zeroLength = SameDenroPoint(line.Start(), line.End()) &&
                            SameDenroPoint(line.Start(), drag.point);
    if (KxceComn_CheckEntityLayerLock(part, false) != 0 || zeroLength) {
        ClearDenroLocating(drag, true);
        return;
    }
    // Kept between calls: DenroNextPoint reads it after the commit to decide whether the route
    // ends here. It is cleared below for a part that is not a piece.
    PendingPiece() = part;
    const bool piece = GetDenroPartKind(part) == kDenroPieceKind;
    host::Point3d e = drag.point;
    if (piece) {
        e = RuleComn_partsIntersect(&drag, &line, part);
        host::Point3d first, second;
        const bool reported = KxceComn_GetRoutePartEnds(part, &first, &second, nullptr, 0) > 0;
        if (!reported)
            (void)DenroPieceEnds(part, first, second);
        // The route cannot end on the piece it is leaving, so the last part of the list is not
        // kept as the target.
        if (!parts.empty() && parts.back() == part)
            PendingPiece() = {};
        const double step = drag.drag != nullptr ? drag.drag->GetSnapAngle() : 90.0;
        host::Point3d corrected = e;
        // Three outcomes: the corrected point when the call returns 0, otherwise the second end if
        // the ends were reported, otherwise the intersection already in e.
        const int found = RuleComn_getCorrectPoint(static_cast<int>(step),
                                                   {first, second, e, line.Start()}, e,
                                                   reported ? 3 : 2, host::Intersect::ExtendBoth,
                                                   corrected);
        if (found == 0)
            e = corrected;
        else if (reported)
            e = second;
    }
    ClearDenroLocating(drag, true);
    if (piece && drag.drag != nullptr) {
        drag.drag->Terminate();
        drag.drag->SetTerminatePoint(FlatPoint(e));
    } else if (!piece) {
        PendingPiece() = {};
    }
}

// The length of a rebuilt piece written into its S304 item when it has one.
void WriteDenroPieceLength(host::ObjectId piece, double length)
{
    // Pieces without an attribute record are left as they are, and the record is written back only
    // when the item could be set.
    auto record = hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    if (!record)
        return;
    CAttributeData attributes;
    if (attributes.SetAtAtt(&*record, L"S304", host::Format(L"%lf", length)) == 0)
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *record);
}

// The segment just made (last of the parts) ends on the pending piece Q: merged with it when in
// line, else joined to it by a cross joint where their lines cross. 1: the route ends.
int EndDenroOnPiece(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette, host::ObjectId q)
{
    CDrag& set = *drag.drag;
    host::Point3d a, b, u, v;
    const host::ObjectId n = parts.empty() ? host::ObjectId() : parts.back();
    if (!DenroPieceEnds(n, a, b) || !DenroPieceEnds(q, u, v)) {
        PendingPiece() = {};
        return 1;
    }
    // In line means that the new segment a-b, the line a-u and the line b-v share one folded
    // angle. Two points that coincide have no direction between them, so that pair takes w and
    // does not spoil the test.
    const int w = FoldedDegrees(RuleComn_getIntAngle(a, b));
    const int along = SameDenroPoint(a, u) ? w : FoldedDegrees(RuleComn_getIntAngle(a, u));
    const int across = SameDenroPoint(b, v) ? w : FoldedDegrees(RuleComn_getIntAngle(b, v));
    if (along == w && across == w) {
        // The group has to be read while q still exists, as q is erased two steps later.
        RememberDenroGroup(palette, RuleComn_getGroupID(q, kDenroRouteKind));
        // The end of q farther from a becomes the new end. With a (0,0), b (100,0), u (200,0) and
        // v (300,0) far is v, and the merged piece runs 300 from a.
        const host::Point3d far = a.DistanceTo(u) > a.DistanceTo(v) ? u : v;
        (void)RuleComn_eraseAll(q);
        // Both lists drop the erased id, or undo and the closing grouping would still meet it.
        RemoveFromList(parts, q);
        RemoveFromList(palette.m_undoIds, q);
        double length = 0;
        // The piece is stretched under its own id, so the lists need no replacement here, unlike
        // the rebuild after a joint below.
        if (PipeComn_rootReplaceBlock(n, a, far, a, far, &length) == 0)
            WriteDenroPieceLength(n, length);
        KxceComn_Draw3D(n, 2, 1);
        PendingPiece() = {};
        return 1;
    }
    // Parallel lines side by side have no corner: the route ends with the segment as drawn and no
    // joint.
    const auto x = DenroLineCrossing(a, b, u, v);
    if (!x) {
        PendingPiece() = {};
        return 1;
    }
    (void)MakeDenroJointPreview(*x, set, palette, false);
    const host::Line toStart(*x, a);
    // Must run before q is appended, because AlignDenroJoint takes the last of the parts as the
    // piece arriving at the corner. Passing q makes it compare n with q, and the joint is shown
    // only when they differ by 90 degrees.
    AlignDenroJoint(set, toStart, parts, q);
    parts.push_back(q);
    PendingPiece() = {};
    CommitDenroPieces(set, parts, palette, n);
    // A last part that is not a piece is taken as the joint of this corner. Without one, n keeps
    // its length.
    if (!parts.empty() && GetDenroPartKind(parts.back()) != kDenroPieceKind) {
        const host::ObjectId joint = parts.back();
        std::wstring name;
        (void)RootComn_AddGroupMember(RuleComn_getGroupID(n, kDenroRouteKind), joint, name);
        host::Point3d port = *x;
        if (RuleComn_rootReplace3({*x, a}, joint, port) == 0) {
            // The segment is rebuilt from a to the joint's port. The rebuilt piece has its own id,
            // which takes n's place in both lists so that undo finds the piece now in the drawing.
            const host::ObjectId rebuilt = RuleComn_rootMerge(&MakeDenroPiece, n, a, FlatPoint(port), 0,
                                                              kDenroRouteKind);
            if (!rebuilt.IsNull()) {
                ReplaceInList(parts, n, rebuilt);
                ReplaceInList(palette.m_undoIds, n, rebuilt);
                KxceComn_Draw3D(rebuilt, 2, 1);
            }
        }
    }
    return 1;
}

}  // namespace

// Answers 0 when the call was handled and 1 otherwise. In mode 1 an answer of 1 finishes the
// route, so a locked layer ends it, while in mode 0 it only means skip. A located part starts the
// route even in mode 0.
int DenroFirstPoint(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette, int mode)
{
    if (drag.drag == nullptr || LastPreviewLine(*drag.drag) == nullptr)
        return 1;
    CDrag& set = *drag.drag;
    PendingPiece() = {};
    CurrentRouteGroup() = {};
    const bool located = !drag.locate.ids.empty();
    if ((!located && mode == 0) || KxceComn_CheckLayerLock(nullptr, false) != 0)
        return 1;
    host::Point3d start = FlatPoint(drag.point);
    if (located) {
        if (!StartDenroOnPart(drag, parts, palette, drag.locate.ids.front(), start))
            return 0;
    } else {
        set.RemoveAll(1);
        (void)MakeDenroSegmentPreview(start, start, set, palette);
    }
    // The line is looked up again because the previews were rebuilt above and the earlier one is
    // gone.
    if (host::Line* line = LastPreviewLine(set)) {
        (void)line->SetStart(start);
        (void)line->SetEnd(start);
    }
    // Replaces the whole list from within a call-back, which works because the runner walks a
    // copy. From the next message on, DenroNextPoint answers.
    DenroCallbacks().assign(1, &DenroNextPoint);
    set.SetBasePoint(start);
    set.SetDispMode(DrawingAidValues().dispMode);
    EnableDenroDivisionList(palette, false);
    return 0;
}

// Mode 0 moves the preview and commits nothing; other modes commit the segment. An answer of 1
// after a commit ends the route.
int DenroNextPoint(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette, int mode)
{
    if (drag.drag == nullptr)
        return 1;
    CDrag& set = *drag.drag;
    host::Line* line = LastPreviewLine(set);
    if (line == nullptr)
        return 1;
    const host::Point3d at = FlatPoint(drag.point);
    if (mode == 0) {
        if (!drag.locate.ids.empty()) {
            SnapDenroToPart(drag, parts, *line, drag.locate.ids.front());
            return 0;
        }
        // A changed usage, size, height or material makes the previews stale. The start is copied
        // first, since rebuilding removes the line it is read from, and line is then set to the
        // new one.
        if (palette.UpdateSavedSelections() != 0) {
            const host::Point3d start = line->Start();
            if (!parts.empty() && GetDenroPartKind(parts.back()) == kDenroPieceKind)
                (void)MakeDenroJointPreview(start, set, palette, false);
            else
                set.RemoveAll(1);
            line = MakeDenroSegmentPreview(start, start, set, palette);
            if (line == nullptr)
                return 1;
        }
        (void)line->SetEnd(at);
        FollowDenroCursor(set, *line);
        AlignDenroJoint(set, *line, parts, {});
        return 0;
    }
    // A click on the start point commits nothing, and the route goes on.
    if (SameDenroPoint(line->Start(), at))
        return 0;
    (void)line->SetEnd(at);
    // The commit comes before the pending piece is handled: EndDenroOnPiece expects the new
    // segment as the last of the parts.
    CommitDenroPieces(set, parts, palette, {});
    const host::ObjectId pending = PendingPiece();
    if (pending.IsNull()) {
        (void)MakeDenroJointPreview(at, set, palette, true);
        set.SetBasePoint(at);
        return 0;
    }
    const int result = EndDenroOnPiece(drag, parts, palette, pending);
    (void)palette.UpdateSavedSelections();
    EnableDenroDivisionList(palette, true);
    return result;
}

}  // namespace tarvo::rack::conduit
