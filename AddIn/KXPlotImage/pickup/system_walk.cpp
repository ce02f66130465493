/*
 * Groups connected pipe and duct segments into systems and puts them in writing order. For each
 * kind family, start segments are collected and sorted, and a walk from each one follows unvisited
 * neighbours, opening child systems at branches by recursion. Once a start's walk is done, its
 * system and then its descendants are copied to the output order. The pick-up state carries the
 * system table, the parent table and the visited flags between these steps, so the reset at the
 * beginning of a build has to come first. Reaching the system limit is passed up through all
 * levels and ends the build.
 */
#include "AddIn/KXPlotImage/pickup/system_walk.h"

#include "AddIn/KXPlotImage/pickup/joins.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include <cmath>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace kxplot {

namespace system_walk_local {

constexpr int kMaxPasses = 99;

SegmentRecord& SegmentAt(int index)
{
    return Pickup().segments[static_cast<std::size_t>(index)];
}

bool IsPieceKind(int kind)
{
    return kind == kPipePiece || kind == kDuctPiece;
}

bool IsVerticalKind(int kind)
{
    return kind == kPipeRiser || kind == kDuctRiser;
}

bool IsPartKind(int kind)
{
    return kind == kPipePointItem || kind == kDuctPointItem;
}

// Adds the item and marks it visited, which keeps the neighbour finder from listing it again. The
// system is looked up by number each time, because opening a child can reallocate the table and
// would leave a held reference dangling.
void JoinSystem(int system, const JoinedItem& item, int parent)
{
    PickupState& state = Pickup();
    state.systems[static_cast<std::size_t>(system)].push_back(item.index);
    state.systemParents[static_cast<std::size_t>(system)] = parent;
    SegmentAt(item.index).visited = 1;
}

// A new system whose parent is `parent`; -1 when the table is full (abort flag set).
int OpenSystem(int parent)
{
    PickupState& state = Pickup();
    if (state.systems.size() >= kMaxPickupSystems) {
        state.systemLimitHit = true;
        return -1;
    }
    // Both tables grow together, so one number addresses a system and its parent.
    state.systems.emplace_back();
    state.systemParents.push_back(parent);
    return static_cast<int>(state.systems.size()) - 1;
}

// The end through which a joined item leaves: the one opposite to the end that touched.
int LeavingEnd(const JoinedItem& item)
{
    return item.startMet == 1 ? 1 : 0;
}

struct SortedNeighbours {
    std::vector<JoinedItem> pieces, verticals, parts;
};

// Keeps the finder's order within each group, which matters where the first vertical or the first
// matching piece is used. Segments of kind 0 fall out.
SortedNeighbours SortNeighbours(const std::vector<JoinedItem>& list)
{
    SortedNeighbours sorted;
    for (const JoinedItem& item : list) {
        if (IsPieceKind(item.segment.kind))
            sorted.pieces.push_back(item);
        else if (IsVerticalKind(item.segment.kind))
            sorted.verticals.push_back(item);
        else if (IsPartKind(item.segment.kind))
            sorted.parts.push_back(item);
    }
    return sorted;
}

void JoinSystemAll(int system, const std::vector<JoinedItem>& items, int parent)
{
    for (const JoinedItem& item : items)
        JoinSystem(system, item, parent);
}

// The straight piece that continues past vertical pieces at the same height: for each piece t in
// order its touching end v (at the first vertical's start 0, at its end 1, else the previous v);
// t qualifies when exactly one vertical has its start or end height within 0.5 of t's height at v.
const JoinedItem* ThroughVerticals(const std::vector<JoinedItem>& pieces,
                                   const std::vector<JoinedItem>& verticals, int exitEnd, int& v)
{
    // The vertical list must not be empty, since its first entry is read for every piece; both
    // callers check this. On success v is the end of the returned piece that touches, so the walk
    // leaves through 1 - v.
    v = exitEnd;
    for (const JoinedItem& t : pieces) {
        if (SamePlanPoint(t.segment.start, verticals.front().segment.start))
            v = 0;
        else if (SamePlanPoint(t.segment.end, verticals.front().segment.start))
            v = 1;
        const double height = v == 0 ? t.segment.start.z : t.segment.end.z;
        int matching = 0;
        for (const JoinedItem& vertical : verticals)
            if (std::fabs(vertical.segment.start.z - height) < 0.5 ||
                std::fabs(vertical.segment.end.z - height) < 0.5)
                ++matching;
        // With one riser from 0 to 3000, a piece at 3000 matches once and is taken. With risers 0
        // to 3000 and 3000 to 6000, it matches twice and is passed over.
        if (matching == 1)
            return &t;
    }
    return nullptr;
}

// A child system of `system` holding the vertical pieces, the parts and then `first`, walked from
// `first`. 0, or -99 when the system limit is reached.
int WalkChild(int system, const SortedNeighbours& sorted, const JoinedItem& first)
{
    const int child = OpenSystem(system);
    if (child < 0)
        return kSystemLimitExceeded;
    // The risers and parts at the junction go to the child, not to the system that branches.
    // Marking them visited before the walk keeps the child from meeting them a second time.
    JoinSystemAll(child, sorted.verticals, system);
    JoinSystemAll(child, sorted.parts, system);
    JoinSystem(child, first, system);
    const int result = WalkRouteSystem(child, first.index, system);
    // Only the system limit is passed on; a walk that returns -1 leaves the child with what it
    // already holds.
    return result == kSystemLimitExceeded ? result : 0;
}

}  // namespace system_walk_local
using namespace system_walk_local;

// Follows the route from `item`, adding what it meets to `system`; the caller must have put `item`
// itself in. Returns 0, -1 for bad numbers, a starting kind that cannot be walked or a finder
// failure, and the limit code when a child system could not be opened. Each step looks at the
// neighbours at the exit end (0 start, 1 end), and visited marks stop a ring from being walked
// round twice.
int WalkRouteSystem(int system, int item, int parent)
{
    PickupState& state = Pickup();
    if (item < 0 || static_cast<std::size_t>(item) >= state.segments.size() || system < 0 ||
        static_cast<std::size_t>(system) >= state.systems.size())
        return -1;
    int current = item;
    int exitEnd = 0;
    const int kind = SegmentAt(item).kind;
    if (IsPieceKind(kind)) {
        std::vector<JoinedItem> atStart, atEnd;
        // Both ends are examined because a piece may be entered from either side. When both have
        // neighbours, the walk leaves by the start.
        const int starts = FindJoinedItems(item, 0, atStart);
        const int ends = FindJoinedItems(item, 1, atEnd);
        if (starts < 0 || ends < 0)
            return -1;
        SegmentAt(item).visited = 1;
        if (starts == 0 && ends == 0)
            return 0;
        // The finder lists unvisited segments only, so a listed first neighbour is unvisited.
        exitEnd = starts > 0 ? 0 : 1;
    } else if (IsVerticalKind(kind)) {
        // A riser is left from its start point; neighbours at different heights are sorted out in
        // the loop.
        SegmentAt(item).visited = 1;
        exitEnd = 0;
    } else {
        return -1;
    }

    std::vector<JoinedItem> list;
    for (int step = 0; step < kMaxWalkSteps; ++step) {
        const int found = FindJoinedItems(current, exitEnd, list);
        if (found <= 0)
            break;
        const SegmentRecord here = SegmentAt(current);
        const host::Point3d exitPoint = exitEnd == 0 ? here.start : here.end;
        if (found == 1) {
            const JoinedItem& next = list.front();
            if (next.segment.kind < kPipePiece || next.segment.kind > kDuctPointItem)
                break;
            JoinSystem(system, next, parent);
            // A lone riser or part is taken into the system but ends the walk; only straight
            // pieces are walked through.
            if (!IsPieceKind(next.segment.kind))
                break;
            // Leave by the end opposite the one touched: a piece whose start lies on the exit
            // point is left by its end. If neither end lies there, exitEnd keeps its value.
            if (SamePlanPoint(exitPoint, next.segment.start))
                exitEnd = 1;
            else if (SamePlanPoint(exitPoint, next.segment.end))
                exitEnd = 0;
            current = next.index;
            continue;
        }
        const SortedNeighbours sorted = SortNeighbours(list);
        if (IsPartKind(here.kind))
            break;
        // Reached only on the first step from a riser, because every later current segment is a
        // straight piece.
        if (IsVerticalKind(here.kind)) {
            JoinSystemAll(system, sorted.verticals, parent);
            JoinSystemAll(system, sorted.parts, parent);
            if (sorted.pieces.empty())
                break;
            const JoinedItem* next = nullptr;
            int v = exitEnd;
            // One piece is followed whatever its height. Among several, the heights of the other
            // risers here must single one out, otherwise the walk ends and the pieces stay
            // unvisited.
            if (sorted.pieces.size() == 1)
                next = &sorted.pieces.front(), v = next->startMet == 1 ? 0 : 1;
            else if (!sorted.verticals.empty())
                next = ThroughVerticals(sorted.pieces, sorted.verticals, exitEnd, v);
            if (next == nullptr)
                break;
            JoinSystem(system, *next, parent);
            exitEnd = sorted.pieces.size() == 1 ? LeavingEnd(*next) : 1 - v;
            current = next->index;
            continue;
        }
        // Split the pieces by whether they continue the current one in line; the counts of the two
        // groups pick the case below.
        std::vector<JoinedItem> straight, turning;
        for (const JoinedItem& piece : sorted.pieces)
            (CollinearTouch(piece.segment.start, piece.segment.end, here.start, here.end)
                 ? straight
                 : turning)
                .push_back(piece);
        const auto goOn = [&](const JoinedItem& next) {
            JoinSystem(system, next, parent);
            exitEnd = LeavingEnd(next);
            current = next.index;
        };
        if (straight.size() == 1 && turning.empty()) {
            JoinSystemAll(system, sorted.verticals, parent);
            JoinSystemAll(system, sorted.parts, parent);
            goOn(straight.front());
        } else if (straight.size() == 1 && turning.size() == 1) {
            // A T: the run stays in this system and the branch becomes a child. The run is taken
            // first so that it is already visited when the child looks for neighbours at the same
            // point.
            const JoinedItem run = straight.front();
            const JoinedItem branch = turning.front();
            goOn(run);
            // A branch of another construction class is left unvisited, so a later start can still
            // pick it up.
            if (branch.segment.constructionClass == run.segment.constructionClass &&
                WalkChild(system, sorted, branch) == kSystemLimitExceeded)
                return kSystemLimitExceeded;
        } else if (turning.size() >= 2) {
            // With two or more turning pieces there is no clear way on, so the walk ends and takes
            // nothing at this point.
            break;
        } else if (straight.empty() && turning.size() == 1) {
            JoinSystemAll(system, sorted.verticals, parent);
            JoinSystemAll(system, sorted.parts, parent);
            goOn(turning.front());
        } else if (straight.empty()) {
            // No piece goes on, only risers or parts: take them and end.
            JoinSystemAll(system, sorted.verticals, parent);
            JoinSystemAll(system, sorted.parts, parent);
            break;
        } else {
            const JoinedItem* level = nullptr;
            // Two pieces in line with this one can lie at different heights. Coming in at 3000
            // with pieces at 3000 and 2500, the walk goes on along the one at 3000, and the one at
            // 2500 starts a child system.
            if (straight.size() == 2)
                for (const JoinedItem& piece : straight)
                    if (level == nullptr && std::fabs(piece.segment.start.z - here.start.z) < 0.1)
                        level = &piece;
            if (level != nullptr) {
                const JoinedItem run = *level;
                const JoinedItem other = &straight[0] == level ? straight[1] : straight[0];
                goOn(run);
                if (WalkChild(system, sorted, other) == kSystemLimitExceeded)
                    return kSystemLimitExceeded;
                // The risers and parts here already belong to the child; running on into the joins
                // below would list them in two systems.
                continue;
            }
            JoinSystemAll(system, sorted.verticals, parent);
            JoinSystemAll(system, sorted.parts, parent);
            if (sorted.verticals.empty())
                break;
            int v = exitEnd;
            // No piece keeps the height, so a riser has to lead to the next one; only the pieces
            // in line are considered.
            const JoinedItem* next = ThroughVerticals(straight, sorted.verticals, exitEnd, v);
            if (next == nullptr)
                break;
            JoinSystem(system, *next, parent);
            exitEnd = 1 - v;
            current = next->index;
        }
    }
    return state.systems[static_cast<std::size_t>(system)].empty() ? -1 : 0;
}

// Copies the descendants of system `a` to the output order, depth first and the latest child
// first. If 0 has children 1 and 3, and 1 has child 2, the order after 0 is 3, 1, 2.
int AppendChildSystems(int a, int newest)
{
    if (a < 0)
        return -1;
    PickupState& state = Pickup();
    std::vector<int> children;
    // A child is opened after its parent, so its number is higher and the search can begin at a +
    // 1.
    for (int i = a + 1; i <= newest && static_cast<std::size_t>(i) < state.systems.size(); ++i)
        if (state.systemParents[static_cast<std::size_t>(i)] == a)
            children.push_back(i);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        state.outputOrder.push_back(state.systems[static_cast<std::size_t>(*child)]);
        if (*child < newest)
            (void)AppendChildSystems(*child, newest);
    }
    return 0;
}

namespace system_walk_local {

// Whether the riser's bottom or top, or the piece's either end, has no joined neighbour at its
// height (a pit counts as joined for a piece).
bool HasFreeEnd(int index, int pointKind)
{
    const SegmentRecord& segment = SegmentAt(index);
    const bool riser = IsVerticalKind(segment.kind);
    for (int end = 0; end < 2; ++end) {
        const double height = riser ? (end == 0 ? segment.start.z : segment.end.z)
                                    : segment.start.z;
        // A neighbour of the family's point kind does not count, so an end that meets only a valve
        // or device is still free. A riser is checked at its bottom and top heights, a piece at
        // its start height for both ends.
        const bool connected = AnyJoinedItem(index, end, [&](const JoinedItem& item) {
            return item.segment.kind != pointKind &&
                   (std::fabs(item.segment.start.z - height) < 0.5 ||
                    std::fabs(item.segment.end.z - height) < 0.5 || (!riser && item.atPit != 0));
        });
        if (!connected)
            return true;
    }
    return false;
}

// Larger size first; for equal sizes a riser before a piece (exchange sort, as the lists read).
void SortStarts(std::vector<int>& starts)
{
    for (std::size_t i = 0; i < starts.size(); ++i)
        for (std::size_t j = i + 1; j < starts.size(); ++j) {
            // Fetched anew for each j because a swap changes starts[i]. Sizes 50 riser, 100 piece,
            // 100 riser end as 100 riser, 100 piece, 50 riser. Another sorting method may order
            // ties differently and so change which start claims shared segments.
            const SegmentRecord& at = SegmentAt(starts[i]);
            const SegmentRecord& later = SegmentAt(starts[j]);
            if (later.size > at.size ||
                (later.size == at.size && IsPieceKind(at.kind) && IsVerticalKind(later.kind)))
                std::swap(starts[i], starts[j]);
        }
}

// One kind family (pipes or ducts). 0, or -99 at the system limit.
int BuildFamily(int riserKind, int pieceKind, int pointKind)
{
    PickupState& state = Pickup();
    std::vector<int> starts;
    for (int kind : {riserKind, pieceKind})
        for (std::size_t i = 0; i < state.segments.size(); ++i)
            if (state.segments[i].kind == kind && HasFreeEnd(static_cast<int>(i), pointKind) &&
                IsSystemStart(static_cast<int>(i)) == 1)
                starts.push_back(static_cast<int>(i));
    SortStarts(starts);
    std::set<int> startedFrom(starts.begin(), starts.end());
    // The first pass walks the sorted starts, and each later pass one leftover piece, such as one
    // in a closed ring without a free end. The last pass only selects, so at most 98 leftovers are
    // walked.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int start : starts) {
            // An earlier walk may have absorbed this start already.
            if (SegmentAt(start).visited != 0)
                continue;
            const int system = OpenSystem(-1);
            if (system < 0)
                return kSystemLimitExceeded;
            // The walk adds only what it meets, so the start is entered and marked here.
            state.systems[static_cast<std::size_t>(system)].push_back(start);
            SegmentAt(start).visited = 1;
            const int result = WalkRouteSystem(system, start, -1);
            // Cancelling returns the same code as the limit. The limit also applies once the table
            // holds 3000 systems, even if each one could be opened; the system just walked is then
            // not put in the output order.
            if (result == kSystemLimitExceeded || state.cancelled || state.systemLimitHit ||
                state.systems.size() >= kMaxPickupSystems)
                return kSystemLimitExceeded;
            // Copied only after the walk, when the system is complete; its children follow
            // directly.
            state.outputOrder.push_back(state.systems[static_cast<std::size_t>(system)]);
            const int newest = static_cast<int>(state.systems.size()) - 1;
            if (newest > system)
                (void)AppendChildSystems(system, newest);
        }
        starts.clear();
        for (std::size_t i = 0; i < state.segments.size(); ++i)
            if (state.segments[i].kind == pieceKind && state.segments[i].visited == 0 &&
                !startedFrom.contains(static_cast<int>(i))) {
                starts.push_back(static_cast<int>(i));
                startedFrom.insert(static_cast<int>(i));
                break;
            }
        if (starts.empty())
            break;
    }
    return 0;
}

}  // namespace system_walk_local
using namespace system_walk_local;

int BuildPickupSystems()
{
    PickupState& state = Pickup();
    state.systems.clear();
    state.systemParents.clear();
    state.outputOrder.clear();
    state.systemLimitHit = false;
    // Marks from an earlier build would hide segments from the neighbour finder and from the
    // starts.
    for (SegmentRecord& segment : state.segments)
        segment.visited = 0;
    // Pipes come before ducts in the output, and both share one system table and its limit; if the
    // pipes exhaust it, ducts are not walked.
    if (BuildFamily(kPipeRiser, kPipePiece, kPipePointItem) == kSystemLimitExceeded)
        return kSystemLimitExceeded;
    return BuildFamily(kDuctRiser, kDuctPiece, kDuctPointItem);
}

}  // namespace kxplot
