// Taking back the last placed part and joining the routes it cut.
#include "tarvo/equipment/engine/placement_undo.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/route_merge.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/equipment/engine/route_rebuild_routines.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/piece_join.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "tarvo/duct/core/whole_degrees.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tarvo::equipment {
namespace {

// Takes the newest entry off the placement list, erases it and closes the gap it leaves in the
// routes, in its own drawing and, through the stored plane handle, in the partner drawing.
// UndoLastPlacement drops trailing arrows first, then tries the last three entries as one fitting
// set, and otherwise handles a single part. Neighbours are found by connection queries around a
// part, so they are looked up while it still stands in its route groups, before it is erased. A
// gap closes by merging two route pieces or two riser symbols, and the survivors in both drawings
// are then linked to each other.
bool IsGone(host::ObjectId id)
{
    return id.IsNull() || id.IsErased() || !host::OpenForRead<host::DbObject>(id);
}

constexpr int kPieceClassOfName = 1;
// Upper bound on the arrows one undo strips from the end of the list; whatever stands at the end
// after that is handled as the placed part.
constexpr int kMostArrowsTaken = 5;
constexpr double kJoinLevelTolerance = 0.5;

std::wstring UndoAttributeText(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

int UndoWholeNumber(host::ObjectId id, const wchar_t* item)
{
    return host::WtoI(UndoAttributeText(id, item));
}

// A riser symbol by its part name: "RBS-" in a plan, "RBSSEC-" in a section.
bool IsRiserSymbol(host::ObjectId id)
{
    const std::wstring name = host::ToUpperAscii(tarvo::duct::PartNameOf(id));
    return name.starts_with(L"RBS-") || name.starts_with(L"RBSSEC-");
}

// The group members meeting the part at a connection point, over all its route groups.
host::ObjectIdList TouchingMembers(host::ObjectId part)
{
    // A neighbour that shares two groups with the part is found twice, so the lists are merged
    // without duplicates. JoinRoutesAtPart and RisersToMerge depend on exact counts, and a doubled
    // entry would turn a pair into three.
    host::ObjectIdList groups, touching;
    (void)RuleComn_getOwnerGroupIDs(part, groups);
    for (const host::ObjectId group : groups) {
        host::ObjectIdList found;
        (void)RootComn_GetConnectBlock3(group, part, found, nullptr, 0, 0);
        IdArray_AppendUnique(touching, found);
    }
    return touching;
}

// Whether two pieces continue each other: one route kind, one line, levels no more than 0.5
// apart and, for ducts, one shape.
bool PiecesJoinable(host::ObjectId first, host::ObjectId second)
{
    const int kind = tarvo::RouteKindOf(first);
    if (kind != tarvo::RouteKindOf(second))
        return false;
    host::Point3d a1, a2, b1, b2;
    if (GetPartEndPoints(first, a1, a2) != 0 || GetPartEndPoints(second, b1, b2) != 0)
        return false;
    // The direction is compared over both end points of both pieces, so two pieces that meet at an
    // angle, as at a bend, stay separate.
    if (!duct::IsSameWholeDegreeDirection(a1, a2, b1, b2))
        return false;
    // The limit itself still passes: levels 2700 and 2700.5 may join, 2700 and 2700.6 may not.
    if (std::fabs(host::WtoF(UndoAttributeText(first, L"S401")) - host::WtoF(UndoAttributeText(second, L"S401"))) >
        kJoinLevelTolerance)
        return false;
    // S016 is compared for ducts alone; the other kinds are joinable once kind, line and level
    // agree.
    return kind != kDuctRouteKind ||
           host::EqualCaseless(UndoAttributeText(first, L"S016"), UndoAttributeText(second, L"S016"));
}

// Merges two pieces with the routine for the route kind of first. A kind without a case, or a
// merge that reports failure, gives a null joined id, which callers read as "nothing was joined".
// For pipes and wiring first is the survivor; for ducts the merge routine names it.
RouteJoin JoinPiecePair(host::ObjectId first, host::ObjectId second)
{
    RouteJoin join;
    switch (tarvo::RouteKindOf(first)) {
        case kPipeRouteKind:
            if (PipeComn_JoinPieces(CPipeRoot{}, first, second) == 0)
                join.joined = first;
            break;
        case kDuctRouteKind: {
            host::ObjectId kept;
            (void)DuctCore_ChooseMainRoute(kept, first, second);
            // The merge leaves both as they were when they differ; only a merge clears second.
            if (second.IsNull())
                join.joined = kept;
            break;
        }
        case kWiringRouteKind:
            // The surviving wiring piece now covers both lengths, so its riser height span is
            // renewed here. The wiring flag makes UndoLastPlacement restore hidden lines before it
            // hides again.
            if (KxceComn_MergeRoutePieces(first, second) == 0) {
                UpdateRiserHeightSpan(first);
                join.joined = first;
                join.wiring = true;
            }
            break;
        default:
            break;
    }
    return join;
}

}  // namespace

// With exactly two risers the level is not looked at. With more, a riser counts when its start or
// its end (level plus signed height) rounds to the part's level. For a part at 2700 and risers (0,
// +2700), (2700, +1000) and (5000, +500), the first ends there and the second starts there, so the
// result is {0, 1}. One match, or three, gives none.
std::vector<std::size_t> RisersToMerge(const std::vector<RiserSpan>& risers, double partLevel)
{
    if (risers.size() == 2)
        return {0, 1};
    if (risers.size() < 2)
        return {};
    // Levels are compared as rounded whole numbers, so 2699.6 and 2700.4 count as the same level.
    const auto same = [](double a, double b) { return std::lround(a) == std::lround(b); };
    std::vector<std::size_t> meeting;
    for (std::size_t i = 0; i < risers.size(); ++i)
        if (same(risers[i].level, partLevel) ||
            same(risers[i].level + risers[i].height, partLevel))
            meeting.push_back(i);
    return meeting.size() == 2 ? meeting : std::vector<std::size_t>{};
}

// The level decides which symbol goes: first when its own S401 equals it, otherwise second, even
// if neither starts there. Risers (2700, +1000) and (0, +2700) meeting at 2700 leave the second,
// with level 0 and height 3700.
host::ObjectId MergeRiserPair(host::ObjectId first, host::ObjectId second, double level)
{
    const bool firstGoes = UndoWholeNumber(first, L"S401") == std::lround(level);
    const host::ObjectId erased = firstGoes ? first : second;
    const host::ObjectId kept = firstGoes ? second : first;
    // Both levels are read before the erase, because the sign of the new height depends on the
    // riser that is about to go.
    const int keptLevel = UndoWholeNumber(kept, L"S401");
    const int erasedLevel = UndoWholeNumber(erased, L"S401");
    // Heights are added without their signs, since a dropping riser stores a negative one; the
    // direction is put back below. Drops (2700, -2700) and (3700, -1000) meeting at 2700 leave
    // level 3700 and height -3700, which ends at 0.
    int height = std::abs(UndoWholeNumber(first, L"S304")) + std::abs(UndoWholeNumber(second, L"S304"));
    if (erasedLevel < keptLevel)
        height = -height;
    (void)DuctCore_SetEntityAttr(kept, L"S401", host::Format(L"%d", keptLevel));
    (void)DuctCore_SetEntityAttr(kept, L"S304", host::Format(L"%d", height));
    (void)RuleComn_eraseAll(erased);
    return kept;
}

// Must run while the part still exists and belongs to its groups, since everything is found from
// it. When all neighbours are route pieces the function returns before neighbours is filled; the
// list is given entries only on the way to the riser merge.
RouteJoin JoinRoutesAtPart(host::ObjectId part, host::ObjectIdList* neighbours)
{
    const host::ObjectIdList touching = TouchingMembers(part);
    // Starts false for a part that touches nothing, so an empty list does not pass as "all
    // pieces"; it goes on to the riser branch and ends there with no join.
    bool allPieces = !touching.empty();
    for (const host::ObjectId id : touching)
        allPieces = allPieces && PipeComn_PgetPartsType(id) == kPieceClassOfName;
    if (allPieces) {
        // Exactly two pieces are needed: at a branch with three there is no single pair to run
        // through, so the pieces stay as they are.
        if (touching.size() == 2 && PiecesJoinable(touching[0], touching[1]))
            return JoinPiecePair(touching[0], touching[1]);
        return {};
    }
    host::ObjectIdList risers, rest;
    for (const host::ObjectId id : touching)
        (IsRiserSymbol(id) ? risers : rest).push_back(id);
    if (neighbours != nullptr) {
        IdArray_AppendUnique(*neighbours, rest);
        // Goes one step further out, so the list can also hold the part itself and risers that the
        // merge erases. A caller has to skip ids that are gone.
        for (const host::ObjectId id : rest)
            IdArray_AppendUnique(*neighbours, TouchingMembers(id));
    }
    std::vector<RiserSpan> spans;
    for (const host::ObjectId id : risers)
        spans.push_back({static_cast<double>(UndoWholeNumber(id, L"S401")),
                         static_cast<double>(UndoWholeNumber(id, L"S304"))});
    const double level = host::WtoF(UndoAttributeText(part, L"S401"));
    const std::vector<std::size_t> pair = RisersToMerge(spans, level);
    if (pair.size() != 2)
        return {};
    return {MergeRiserPair(risers[pair[0]], risers[pair[1]], level), false};
}

namespace {

constexpr int kElbowSetClass = 8;
// Connection points closer than this count as touching; a gap of exactly 2.0 does not.
constexpr double kTouching = 2.0;

std::vector<host::Point3d> SetConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// One close pair of points is enough, whichever ends of the two parts they are.
bool SetPartsTouch(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b)
{
    for (const host::Point3d& p : a)
        for (const host::Point3d& q : b)
            if (p.DistanceTo(q) < kTouching)
                return true;
    return false;
}

// Of the part's two connection points the one farther from the point.
host::Point3d PointFartherFrom(const std::vector<host::Point3d>& points, const host::Point3d& from)
{
    // Reads two points without checking, so the caller must have made sure of them, as
    // CheckElbowTriple does. On equal distances the first point is taken.
    return points[0].DistanceTo(from) >= points[1].DistanceTo(from) ? points[0] : points[1];
}

bool IsInSet(host::ObjectId id, const host::ObjectIdList& ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::optional<ElbowTriple> CheckElbowTriple(host::ObjectId last, host::ObjectId secondLast,
                                            host::ObjectId thirdLast)
{
    std::vector<std::vector<host::Point3d>> points;
    for (const host::ObjectId id : {last, secondLast, thirdLast}) {
        if (PipeComn_PgetPartsType(id) != kElbowSetClass)
            return std::nullopt;
        // Points are stored in argument order: index 0 is the last part, 1 the one before it and 2
        // the oldest.
        points.push_back(SetConnectPoints(id));
        if (points.back().size() != 2)
            return std::nullopt;
    }
    const std::vector<host::Point3d>& oldest = points[2];
    // The oldest part is the middle of the set, so both others must touch it; whether those two
    // touch each other is not asked.
    if (!SetPartsTouch(oldest, points[0]) || !SetPartsTouch(oldest, points[1]))
        return std::nullopt;
    const double toFirst = oldest[0].DistanceTo(points[1][0]);
    const double toSecond = oldest[0].DistanceTo(points[1][1]);
    // An exact comparison without tolerance. It holds, for instance, when both points of the
    // second-last part share one position, as happens when they differ along the view direction.
    // RemoveElbowTriple does not read the two free ends for such a set.
    if (toFirst == toSecond)
        return ElbowTriple{points[0][0], points[0][0], true};
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(thirdLast, origin);
    // Each outer part touches the oldest one with its near end, so the end farther from the oldest
    // part's origin is the one that faced the cut route.
    return ElbowTriple{PointFartherFrom(points[0], origin), PointFartherFrom(points[1], origin), false};
}

namespace {

// The set's twins in the linked drawing go too, and the two objects there that stand for the
// pieces or risers joined here are joined the same way; the joined object there, null when none.
host::ObjectId RemoveLinkedTriple(const std::array<std::wstring, 3>& setHandles,
                                  const std::array<std::wstring, 2>& joinedHandles,
                                  host::ObjectId joinedHere)
{
    PartnerDocumentScope partner;
    if (!partner.IsOpen())
        return {};
    const host::Database& db = partner.Partner()->GetDatabase();
    double level = 0;
    host::ObjectIdList neighbours;
    for (std::size_t i = 0; i < setHandles.size(); ++i) {
        if (setHandles[i].empty())
            continue;
        // A twin may have been deleted by hand or never made, so each handle is resolved and
        // checked on its own; one missing twin does not stop the others.
        const host::ObjectId twin = IdOfHandleText(db, setHandles[i]);
        if (IsGone(twin))
            continue;
        // The oldest of the set gives the level and the neighbours to mend.
        if (i + 1 == setHandles.size()) {
            // Level and neighbours have to be taken before the erase below, which removes this
            // twin from its groups.
            level = host::WtoF(UndoAttributeText(twin, L"S401"));
            host::ObjectIdList groups;
            (void)RuleComn_getOwnerGroupIDs(twin, groups);
            for (const host::ObjectId group : groups) {
                host::ObjectIdList found;
                (void)RootComn_GetConnectBlock3(group, twin, found, nullptr, 0, 0);
                for (const host::ObjectId id : found)
                    IdArray_AddUnique(neighbours, id);
            }
        }
        (void)RuleComn_eraseAll(twin);
    }
    host::ObjectId joined;
    if (!joinedHandles[0].empty() && !joinedHandles[1].empty()) {
        const host::ObjectId first = IdOfHandleText(db, joinedHandles[0]);
        const host::ObjectId second = IdOfHandleText(db, joinedHandles[1]);
        if (!IsGone(first) && !IsGone(second))
            joined = IsRiserSymbol(first) ? MergeRiserPair(first, second, level)
                                          : JoinPiecePair(first, second).joined;
    }
    // One half of a two-way link. RemoveElbowTriple writes the other half with the ids swapped,
    // once the partner scope of this function has ended.
    if (!joined.IsNull() && !joinedHere.IsNull())
        (void)KxceComn_SetPlane(joinedHere, joined, nullptr, kPlaneLinkApp);
    // Hiding around the removed twins is undone and worked out afresh. The list can hold the other
    // twins or a piece lost in the join, hence the check.
    for (const host::ObjectId id : neighbours) {
        if (IsGone(id))
            continue;
        (void)KxceComn_UndoHide(id);
        (void)KxceComn_AutoHideEntity(id);
    }
    return joined;
}

}  // namespace

void RemoveElbowTriple(host::ObjectId last, host::ObjectId secondLast, host::ObjectId thirdLast,
                       const ElbowTriple& triple)
{
    const host::ObjectIdList set{last, secondLast, thirdLast};
    // Read before anything is erased, in the order last to oldest; RemoveLinkedTriple relies on
    // the oldest being the final entry.
    const std::array<std::wstring, 3> setHandles{PlaneHandleOf(last), PlaneHandleOf(secondLast),
                                                 PlaneHandleOf(thirdLast)};
    std::array<std::wstring, 2> joinedHandles;
    host::ObjectId joined;
    host::ObjectIdList groups;
    (void)RuleComn_getOwnerGroupIDs(thirdLast, groups);
    if (!triple.vertical) {
        host::ObjectIdList atEnds;
        // The pieces at both free ends are gathered while the oldest part still stands, as the
        // search starts from it. Members of the set are left out, since they lie at those ends
        // too.
        for (const host::ObjectId group : groups)
            for (const host::Point3d& end : {triple.firstFree, triple.secondFree}) {
                host::ObjectIdList found;
                (void)RootComn_GetConnectBlock5(group, thirdLast, end, found, nullptr, 0, 0);
                for (const host::ObjectId id : found)
                    if (!IsInSet(id, set))
                        IdArray_AddUnique(atEnds, id);
            }
        for (const host::ObjectId id : set)
            (void)RuleComn_eraseAll(id);
        // The size test comes first because the following tests index both entries. Pieces of
        // other route kinds than pipe are not joined here.
        if (atEnds.size() == 2 && tarvo::RouteKindOf(atEnds[0]) == kPipeRouteKind &&
            PipeComn_PgetPartsType(atEnds[0]) == kPieceClassOfName &&
            PipeComn_PgetPartsType(atEnds[1]) == kPieceClassOfName &&
            PiecesJoinable(atEnds[0], atEnds[1])) {
            // The handles must be read before the join, because one of the two pieces may not
            // survive it and its twin could then no longer be found.
            joinedHandles = {PlaneHandleOf(atEnds[0]), PlaneHandleOf(atEnds[1])};
            joined = JoinPiecePair(atEnds[0], atEnds[1]).joined;
        }
    } else {
        const double level = host::WtoF(UndoAttributeText(thirdLast, L"S401"));
        host::ObjectIdList risers;
        std::vector<RiserSpan> spans;
        for (const host::ObjectId group : groups) {
            host::ObjectIdList found;
            (void)RootComn_GetConnectBlock3(group, thirdLast, found, nullptr, 0, 0);
            // A riser found through two groups is taken once. Otherwise two risers could appear as
            // three meeting spans, and RisersToMerge would return none.
            for (const host::ObjectId id : found)
                if (IsRiserSymbol(id) && !IsInSet(id, set) && !IsInSet(id, risers)) {
                    risers.push_back(id);
                    spans.push_back({static_cast<double>(UndoWholeNumber(id, L"S401")),
                                     static_cast<double>(UndoWholeNumber(id, L"S304"))});
                }
        }
        const std::vector<std::size_t> pair = RisersToMerge(spans, level);
        if (pair.size() == 2) {
            joinedHandles = {PlaneHandleOf(risers[pair[0]]), PlaneHandleOf(risers[pair[1]])};
            joined = MergeRiserPair(risers[pair[0]], risers[pair[1]], level);
        }
        for (const host::ObjectId id : set)
            (void)RuleComn_eraseAll(id);
    }
    if (joined.IsNull())
        return;
    const host::ObjectId joinedThere = RemoveLinkedTriple(setHandles, joinedHandles, joined);
    if (!joinedThere.IsNull())
        (void)KxceComn_SetPlane(joinedThere, joined, nullptr, kPlaneLinkApp);
}

namespace {

// False as well for an id that cannot be opened as a block reference, so an erased entry ends the
// arrow loop in UndoLastPlacement.
bool OnArrowLayer(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference && host::EqualCaseless(reference->Layer(), kArrowLayer);
}

// The twin of the part in the linked drawing is taken back too, its routes joined; the handle
// of what was joined there; null when nothing was. Each joined piece is linked to the other.
host::ObjectId UndoLinkedTwin(host::ObjectId part, host::ObjectId joinedHere)
{
    const std::wstring twinHandle = PlaneHandleOf(part);
    if (twinHandle.empty())
        return {};
    PartnerDocumentScope partner;
    if (!partner.IsOpen())
        return {};
    const host::ObjectId twin =
        IdOfHandleText(partner.Partner()->GetDatabase(), twinHandle);
    if (IsGone(twin))
        return {};
    host::ObjectIdList neighbours;
    // The join comes before the erase, since it finds the routes through the twin's connections.
    const RouteJoin join = JoinRoutesAtPart(twin, &neighbours);
    if (!join.joined.IsNull() && !joinedHere.IsNull())
        (void)KxceComn_SetPlane(joinedHere, join.joined, nullptr, kPlaneLinkApp);
    (void)RuleComn_eraseAll(twin);
    if (!join.joined.IsNull())
        (void)KxceComn_AutoHideEntity(join.joined);
    // The neighbours include parts touching them, and so possibly the erased twin itself; such ids
    // are passed over.
    for (const host::ObjectId id : neighbours) {
        if (IsGone(id))
            continue;
        (void)KxceComn_UndoHide(id);
        (void)KxceComn_AutoHideEntity(id);
    }
    return join.joined;
}

}  // namespace

void UndoLastPlacement(host::ObjectIdList& placed)
{
    for (int taken = 0; taken < kMostArrowsTaken && !placed.empty() && OnArrowLayer(placed.back());
         ++taken) {
        (void)RuleComn_eraseAll(placed.back());
        placed.pop_back();
    }
    if (placed.empty())
        return;
    const host::ObjectId part = placed.back();
    // A part already deleted uses up this undo: its entry leaves the list and nothing else
    // changes.
    if (IsGone(part)) {
        placed.pop_back();
        return;
    }
    // A set of three fittings placed together goes as one.
    if (placed.size() >= 3) {
        const host::ObjectId second = placed[placed.size() - 2];
        const host::ObjectId third = placed[placed.size() - 3];
        if (const std::optional<ElbowTriple> triple = CheckElbowTriple(part, second, third)) {
            RemoveElbowTriple(part, second, third, *triple);
            placed.resize(placed.size() - 3);
            return;
        }
    }
    placed.pop_back();
    // The part is erased last: the join needs its connections, and UndoLinkedTwin reads the twin's
    // handle from it.
    const RouteJoin join = JoinRoutesAtPart(part);
    const host::ObjectId twinJoined = UndoLinkedTwin(part, join.joined);
    if (!join.joined.IsNull() && !twinJoined.IsNull())
        (void)KxceComn_SetPlane(twinJoined, join.joined, nullptr, kPlaneLinkApp);
    (void)RuleComn_eraseAll(part);
    if (!join.joined.IsNull()) {
        if (join.wiring)
            (void)KxceComn_UndoHide(join.joined);
        (void)KxceComn_AutoHideEntity(join.joined);
    }
}

}  // namespace tarvo::equipment
