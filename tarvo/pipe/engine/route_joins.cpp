// Flange joints, route-end finishes, inserted pieces, port sizes and route group joins.
#include "tarvo/pipe/engine/route_joins.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/committed_part_rows.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/engine/route_view_steps.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kJointKind = 8;
constexpr int kSlopeSymbolKind = 7;
constexpr int kRouteGroupKind = 1;

// The route parts touching part, searched with the connection heights.
host::ObjectIdList ConnectedWithHeights(host::ObjectId part)
{
    // The search takes the height switch from a global. The former value is put back, not simply
    // false, so a caller that already had it on keeps it on.
    const bool saved = gblComn_withConnectHeight;
    gblComn_withConnectHeight = true;
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(part, connected, 0, kxcomn::route::kPipeRouteKind);
    gblComn_withConnectHeight = saved;
    return connected;
}

// Exactly two neighbours count: a part touched by a third one is no joint middle, even when two of
// the three are joint parts.
bool BothJoints(const host::ObjectIdList& parts)
{
    return parts.size() == 2 && PipeComn_GetPartKind(parts[0]) == kJointKind &&
           PipeComn_GetPartKind(parts[1]) == kJointKind;
}

void RememberTouched(host::ObjectIdList& list, host::ObjectId id)
{
    if (!id.IsNull() && std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

bool SetJoinAttribute(host::ObjectId part, const std::wstring& id, const std::wstring& value)
{
    // The rows are read, changed and written back as one list, so the part's other attributes
    // survive. A part without readable attribute rows gets none and the answer is false.
    host::StringList rows;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return false;
    PipeComn_SetRow(rows, id, value);
    return hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows) ==
           hostutil::XDataWrite::Written;
}

std::wstring TwoDecimals(double value)
{
    return KxceComn_FormatReal(value, 2);
}

// Step 4 of the route-end finish: at a level-change end the first slope symbol before it takes
// its height, its rise growing by the difference.
void LevelSlopeSymbol(const host::ObjectIdList& placed)
{
    if (placed.size() < 3)
        return;
    const std::wstring view = CPipeRoot().GetLinkItem5(placed.back());
    if (view != L"03" && view != L"04")
        return;
    const double lastHeight = host::WtoF(PartAttribute(placed.back(), L"S401"));
    // Runs from the last part but one down to index 1; the first placed part is not looked at. The
    // size test above keeps size() - 2 from wrapping, and stopping at 1 keeps the unsigned index
    // from passing zero.
    for (std::size_t i = placed.size() - 2; i >= 1; --i) {
        const host::ObjectId part = placed[i];
        if (PipeComn_GetPartKind(part) != kSlopeSymbolKind)
            continue;
        // Both values are read before either is written, so that height plus rise stays the same.
        // A symbol at 2500 with rise 50 before an end at 2400 gets rise 150.00 and height 2400.00,
        // 2550 in sum both times.
        const double height = host::WtoF(PartAttribute(part, L"S401"));
        const double rise = host::WtoF(PartAttribute(part, L"S304"));
        (void)SetJoinAttribute(part, L"S304", TwoDecimals(rise + (height - lastHeight)));
        (void)SetJoinAttribute(part, L"S401", TwoDecimals(lastHeight));
        return;
    }
}

host::ObjectIdList* JoinTouchedGroups(CPipeView* palette)
{
    // Null without a palette or registered reads; callers test for it or hand it on as the absent
    // list of touched groups.
    const auto* reads = tarvo::pipe::PaletteReads();
    return palette != nullptr && reads != nullptr ? &reads->RouteGroups(*palette) : nullptr;
}

bool EndPieceEnds(host::ObjectId part, host::Point3d& a, host::Point3d& b)
{
    return PipeComn_GetPartKind(part) == 1 && RuleComn_rootPoint(part, a, b, false) == 0;
}

// The connection point of part nearest to one of other's; none when either has none.
std::optional<host::Point3d> PortNearestTo(host::ObjectId part, host::ObjectId other)
{
    std::vector<host::Point3d> points;
    host::ObjectId read = other;
    if (KxComn_GetConnectPoint(read, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return std::nullopt;
    std::optional<host::Point3d> best;
    double bestDistance = 0;
    // Each connection point of other is paired with part's nearest port and the pair with the
    // smallest gap wins, the earlier one on a tie. The result is the port on part, not the point
    // on other.
    for (host::Point3d p : points) {
        host::ObjectId own = part;
        host::Point3d port;
        if (KxComn_GetNearConnectPoint(own, p, port, nullptr) != 0)
            continue;
        if (!best || port.DistanceTo(p) < bestDistance) {
            best = port;
            bestDistance = port.DistanceTo(p);
        }
    }
    return best;
}

// A route that ends at a part's port with parts inserted there (a gasket and flange) ends where
// they end: its last piece, ending at the first of them, is rebuilt to end at the last one's
// connection point farthest from there.
void EndPieceAtInsertedParts(host::ObjectIdList& placed, std::size_t pieceAt, CPipeView* palette)
{
    // The caller makes sure that at least one inserted part follows, so pieceAt + 1 is a valid
    // index.
    const host::ObjectId piece = placed[pieceAt];
    host::Point3d s, e;
    if (PipeComn_GetPartKind(piece) != 1 || RuleComn_rootPoint(piece, s, e, false) != 0)
        return;
    const host::ObjectId first = placed[pieceAt + 1];
    host::Point3d near;
    host::ObjectId read = first;
    // A failed look-up counts as 1e300, which can't pass the 0.5 test below, so the piece is then
    // left alone.
    const auto distanceTo = [&](host::Point3d p) {
        return KxComn_GetNearConnectPoint(read, p, near, nullptr) == 0 ? near.DistanceTo(p)
                                                                         : 1e300;
    };
    // The piece's end nearer to the first inserted part is the one at the port, whichever way the
    // piece was drawn; a tie goes to e.
    const host::Point3d atPort = distanceTo(e) <= distanceTo(s) ? e : s;
    if (distanceTo(atPort) > 0.5)
        return;
    host::Point3d far;
    if (KxComn_GetFarConnectPoint(placed.back(), atPort, far) != 0)
        return;
    far.z = 0.0;
    // Inserted parts that reach no more than 0.5 beyond the port need no rebuilt piece.
    if (far.DistanceTo(atPort) <= 0.5)
        return;
    const host::ObjectId merged =
        RuleComn_rootMerge(&PipeComn_MergeMaker, piece, atPort, far, 1, 0);
    if (merged.IsNull())
        return;
    PipeComn_Draw3DOne(merged, 2, 1);
    // The merged piece has its own id, so the old one is swapped both here and in the palette's
    // drawn pieces; otherwise later steps of the route end would work on the former piece.
    placed[pieceAt] = merged;
    if (const auto* reads = tarvo::pipe::PaletteReads(); palette != nullptr && reads != nullptr) {
        host::ObjectIdList& drawn = reads->DrawnPieces(*palette);
        std::replace(drawn.begin(), drawn.end(), piece, merged);
    }
}

}  // namespace

host::ObjectId PipeComn_FindFlangePartner(host::ObjectId& out, host::ObjectId part,
                                          const host::Point3d* point,
                                          host::ObjectIdList* joint)
{
    // Cleared first, so every early return answers null, whatever the caller's variable held.
    out = {};
    if (PipeComn_GetPartKind(part) != kJointKind)
        return out;
    host::ObjectId middle = part;
    host::ObjectIdList outer = ConnectedWithHeights(part);
    // Here part itself is the middle. Two joint neighbours are not enough: the middle must also
    // carry an SMFG text.
    if (BothJoints(outer)) {
        if (PartAttribute(part, L"SMFG").empty())
            return out;
    } else if (outer.size() == 1 && PipeComn_GetPartKind(outer[0]) == kJointKind) {
        // An outer member: the joint's middle is its neighbour.
        middle = outer[0];
        outer = ConnectedWithHeights(middle);
        if (PartAttribute(middle, L"SMFG").empty() || !BothJoints(outer))
            return out;
    } else {
        return out;
    }
    // In a linked section, outer parts whose S401 heights differ by less than 1.0 give no partner:
    // 2500 and 2500.4 answer null, 2500 and 2501 go on.
    if (PipeComn_InLinkedSection() &&
        std::fabs(host::WtoF(PartAttribute(outer[0], L"S401")) -
                  host::WtoF(PartAttribute(outer[1], L"S401"))) < 1.0)
        return out;
    // Filled only after all checks have passed, so a null answer leaves the caller's list as it
    // was.
    if (joint != nullptr) {
        joint->push_back(outer[0]);
        joint->push_back(middle);
        joint->push_back(outer[1]);
    }
    if (point == nullptr) {
        out = middle;
        return out;
    }
    // Nearness is measured to the insertion points of the outer parts, not to their ports; on a
    // tie the first one counts as nearer.
    const bool firstNearer = tarvo::InsertionPointOf(outer[0]).DistanceTo(*point) <=
                             tarvo::InsertionPointOf(outer[1]).DistanceTo(*point);
    const host::ObjectId nearer = firstNearer ? outer[0] : outer[1];
    const host::ObjectId farther = firstNearer ? outer[1] : outer[0];
    host::ObjectIdList joined;
    int count = 0;
    // Two or more parts joined to the nearer one in its route group turn the answer to the farther
    // one. Without a route group the list stays empty and the nearer part is the answer.
    const host::ObjectId group = RuleComn_getGroupID(nearer, kxcomn::route::kPipeRouteKind);
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, nearer, joined, &count, 0, 0);
    out = joined.size() >= 2 ? farther : nearer;
    return out;
}

int PipeComn_GetFlangeGroupRoots(host::ObjectId part, host::ObjectIdList& out)
{
    host::ObjectId partner;
    host::ObjectIdList joint;
    // Without a point the call only tests membership and fills joint with the three members. A
    // part outside a joint is searched with kind 0, while the members below are searched with the
    // route group kind.
    if (PipeComn_FindFlangePartner(partner, part, nullptr, &joint).IsNull())
        return RuleComn_getGroupRootIDs(part, out, 0, 0);
    // The lists are appended with no check for duplicates, so a part found from two members
    // appears twice. Failed searches of single members don't change the result 0.
    for (const host::ObjectId member : joint) {
        host::ObjectIdList connected;
        (void)RuleComn_getGroupRootIDs(member, connected, 0, kRouteGroupKind);
        out.insert(out.end(), connected.begin(), connected.end());
    }
    return 0;
}

bool PipeComn_FinishRouteEnd(host::ObjectIdList& placed, CPipeView* palette,
                             host::ObjectId endPart, host::ObjectId& routePart)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return false;
    // Both points start at the insertion point, which remains the fallback when endPart is no
    // route piece and no port can be matched to the last placed part.
    host::Point3d first = tarvo::InsertionPointOf(endPart);
    host::Point3d second = first;
    const bool endIsPiece = EndPieceEnds(endPart, first, second);
    // At a part the joint parts go to its port the route reaches: the port nearest the route's
    // last part.
    if (!endIsPiece && !placed.empty())
        first = second = PortNearestTo(endPart, placed.back()).value_or(first);
    // The growth of the list tells how many joint parts were inserted. With 4 parts before and 6
    // after, joints is 2, the route's last piece is at index 3 and the first inserted part at
    // index 4.
    const std::size_t placedBefore = placed.size();
    if (!reads->InsertEndJoint(*palette, placed, endPart, first, second,
                               PipeDrag().m_doubleLine))
        return false;
    const std::size_t joints = placed.size() > placedBefore ? placed.size() - placedBefore : 0;
    if (!endIsPiece && joints > 0 && placedBefore > 0)
        EndPieceAtInsertedParts(placed, placedBefore - 1, palette);
    // Comes after the last piece has been fitted to the inserted parts, since that step may put a
    // new id into placed.
    PipeComn_SectionLinkAfterCommit(placed, palette, 0, nullptr, joints,
                                    reads->SecondDiameter(*palette));
    LevelSlopeSymbol(placed);
    if (!placed.empty()) {
        std::wstring name;
        // A routePart without a group enters the group of the last placed part. One that has a
        // group is not merged here; its group is only noted in the palette's list of touched
        // groups.
        const host::ObjectId own = RuleComn_getGroupID(routePart, kRouteGroupKind);
        const host::ObjectId last = RuleComn_getGroupID(placed.back(), kRouteGroupKind);
        if (own.IsNull()) {
            if (!last.IsNull())
                (void)RootComn_AddGroupMember(last, routePart, name);
        } else if (host::ObjectIdList* touched = JoinTouchedGroups(palette)) {
            RememberTouched(*touched, own);
        }
        routePart = placed.back();
    }
    if (endIsPiece && !placed.empty()) {
        host::Point3d meet;
        int number = 0;
        host::ObjectId last = placed.back();
        if (KxComn_GetNearConnectPoint(last, first, meet, &number) == 0)
            (void)RuleComn_rootPoint(endPart, meet, second, true);
        host::ObjectIdList made;
        // Only a replacement that answers 0 adds its pieces to placed and draws them. Any other
        // result leaves the list as it is, and the function still returns true because the joint
        // parts are in.
        if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, endPart, placed.back(), made,
                                 JoinTouchedGroups(palette), kxcomn::route::kPipeRouteKind, false,
                                 false, false) == 0) {
            placed.insert(placed.end(), made.begin(), made.end());
            PipeComn_Draw3DIds(made, 0, 1);
        }
    }
    return true;
}

int PipeComn_InsertPartInRoute(CPipeView* palette, int mode, const host::Point3d& point,
                               const InsertedPieceTexts& texts,
                               const std::vector<host::Point3d>& points,
                               host::ObjectIdList& placed, host::ObjectId* entity)
{
    (void)palette;
    if (placed.empty())
        return -1;
    const host::ObjectId last = placed.back();
    // The copy is only a pattern: it takes the texts and the position, the real piece is built
    // from it, and it is erased on every path from here on.
    const host::ObjectId copy = KxceComn_DuplicatePartBlockAs(last, true, &point);
    if (copy.IsNull())
        return -1;
    (void)SetJoinAttribute(copy, L"S401", texts.height);
    (void)SetJoinAttribute(copy, L"S120", texts.size);
    (void)SetJoinAttribute(copy, L"$P40", texts.outer);
    std::vector<host::Point3d> ends;
    {
        host::ObjectId read = mode == 1 ? copy : last;
        (void)KxComn_GetConnectPoint(read, ends, KXLENGTH_LAYER.c_str(), nullptr);
    }
    const auto erase = [&] {
        if (auto opened = host::OpenForWrite<host::Entity>(copy))
            (void)opened->Erase();
    };
    // The build needs two length points to choose its far end from; with fewer the copy is erased
    // and placed stays unchanged.
    if (ends.size() < 2) {
        erase();
        return -1;
    }
    const host::Point3d a = ends[0];
    const host::Point3d b = ends[1];
    const bool nearA = point.DistanceTo(a) < point.DistanceTo(b);
    // When a is nearer, the copy moves by a - b, which brings its b end to where a was. With a at
    // x 0, b at x 100 and point at x 10, it shifts by -100 and the piece is built from 10 to 0.
    if (nearA)
        if (auto opened = host::OpenForWrite<host::BlockReference>(copy))
            (void)opened->TransformBy(host::Matrix3d::Translation(a - b));
    const host::Point3d second = nearA ? a : b;
    host::ObjectId made;
    double length = 0.0;
    const int built =
        PipeComn_rootReplaceBlockEx(copy, point, second, point, second, &made, &length);
    (void)points;
    if (built == 0 && !made.IsNull())
        // The new piece follows the copy: its rows and link as the copy was given them.
        for (const wchar_t* app : {kxcomn::kAttributeApp, kxcomn::kLinkApp}) {
            host::StringList strings;
            if (hostutil::ReadXDataStrings(copy, app, strings) == hostutil::XDataRead::Found)
                (void)hostutil::WriteXDataStrings(made, app, strings);
        }
    erase();
    if (built != 0 || made.IsNull())
        return -1;
    placed.push_back(made);
    // In mode 1 the former last part is listed again behind the new piece, so placed.back() still
    // gives it and its id stands in the list twice.
    if (mode == 1)
        placed.push_back(last);
    if (entity != nullptr && !entity->IsNull())
        (void)KxceComn_AutoHideEntity(*entity);
    return 0;
}

void PipeComn_TakeSizeFromPort(host::ObjectId piece, host::ObjectId part,
                               const host::Point3d& point)
{
    host::Point3d near;
    host::Point3d at = point;
    int number = 0;
    host::ObjectId read = part;
    if (KxComn_GetNearConnectPoint(read, at, near, &number) != 0)
        return;
    // The number of the nearest connection point selects the row, so point 2 reads SPP2; SPPX
    // serves only when that row is empty.
    std::wstring port = PartAttribute(part, host::Format(L"SPP%d", number).c_str());
    if (port.empty())
        port = PartAttribute(part, L"SPPX");
    if (port.empty())
        return;
    const host::StringList fields = host::Split(port, L",");
    // A port text "P,1,2,3,50" gives S120 the value 50. "P,1,2,3" has too few fields and
    // "F,1,2,3,50" is no pipe port, so both leave the piece as it is.
    if (fields.size() > 4 && fields[0] == L"P")
        (void)SetJoinAttribute(piece, L"S120", fields[4]);
}

void PipeComn_CollectConnectedParts(host::ObjectId part, host::ObjectIdList& candidates,
                                    host::ObjectIdList& out)
{
    host::ObjectIdList touching;
    if (RootComn_GetConnectBlock4(candidates, part, touching, 0, 0) < 0)
        return;
    host::ObjectIdList found;
    for (const host::ObjectId id : touching) {
        const auto at = std::find(candidates.begin(), candidates.end(), id);
        if (at == candidates.end())
            continue;
        // Taken out before the recursion: this keeps a ring of connected parts from being walked
        // forever and a part from entering out twice.
        candidates.erase(at);
        out.push_back(id);
        found.push_back(id);
    }
    // Runs once all direct neighbours are taken. If A touches B and C, and B touches D, out
    // receives B, C, D.
    for (const host::ObjectId id : found)
        PipeComn_CollectConnectedParts(id, candidates, out);
}

void PipeComn_JoinRouteGroups(host::ObjectId& group, host::ObjectId part)
{
    // A part already in the group needs nothing, and the return keeps a group from being merged
    // with itself.
    const host::ObjectId own = RootComn_GetRootGroups2(part, kRouteGroupKind);
    if (!own.IsNull() && own == group)
        return;
    if (!own.IsNull()) {
        (void)RootComn_MakeGroup(host::ObjectIdList{part}, host::ObjectIdList{own, group});
        // Read again through part, because the merge may leave it under another group id; the
        // caller's group changes with it.
        group = RootComn_GetRootGroups2(part, kRouteGroupKind);
    }
    std::wstring name;
    (void)RootComn_AddGroupMember(group, part, name);
}
