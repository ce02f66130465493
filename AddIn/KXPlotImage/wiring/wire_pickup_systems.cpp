/*
 * Groups touching wiring items into numbered systems and passes them on to spec propagation and
 * the row writer. PickupWiringSystems runs the stages in a fixed order; numbering goes from the
 * given start points first and then from items still unvisited. Both lead to WalkWiringSystem,
 * which follows a line from exit end to next piece and calls itself for branches. The stages share
 * the WirePickup state, where items refer to each other by index and the visited marks show what
 * is already taken. Reaching the system limit is passed up through each level and ends the pickup
 * without a list.
 */
#include "AddIn/KXPlotImage/wiring/wire_pickup_systems.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/wire_linetypes.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"
#include "AddIn/KXPlotImage/wiring/wire_spec_propagation.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"

namespace kxplot {

namespace wire_pickup_systems_local {

WirePickupItem& ItemAt(int n)
{
    // The index is not checked here. The reference holds as long as the item vector keeps its
    // size; the walk only changes fields, so it can keep references across its own recursion.
    return WirePickup().items[static_cast<std::size_t>(n)];
}

bool ValidItem(int n)
{
    return n >= 0 && static_cast<std::size_t>(n) < WirePickup().items.size();
}

void Join(int system, int item)
{
    // Keeps both sides in step, the system's member list and the item's own number. The visited
    // mark stops the start searches from opening another system with it.
    WirePickupItem& it = ItemAt(item);
    WirePickup().systems[static_cast<std::size_t>(system)].push_back(item);
    it.system = system;
    it.visited = 1;
}

// A new system number for a branch; false when it would be the 3001st.
bool NextSystem(int& system)
{
    WirePickupState& state = WirePickup();
    if (state.systemCount + 1 >= static_cast<int>(kMaxPickupSystems)) {
        Pickup().systemLimitHit = true;
        return false;
    }
    // The counter stands on the last number in use during a walk, so it is raised first: with the
    // trunk in system 4 the first branch gets 5.
    system = ++state.systemCount;
    return true;
}

// The walk enters a piece by the touched end and leaves by the other; 0 is the start and 1 the
// end.
int OppositeOfTouched(const WireNeighbour& n)
{
    return n.startTouched == 1 ? 1 : 0;
}

// Every active item other than `item` with an end at end `end` of it, visited or not: whether any
// is there and whether one of them is visited.
void LookAtEnd(int item, int end, bool& any, bool& anyVisited, bool& firstVisited)
{
    any = anyVisited = firstVisited = false;
    const WirePickupItem& self = ItemAt(item);
    const host::Point3d& point = end == 0 ? self.start : self.end;
    for (const WirePickupItem& other : WirePickup().items) {
        // Leaving out the item itself relies on its number being its index, which
        // MergeContainedItems sets up.
        if (other.number == item || other.active != 1 || other.skipped != 0)
            continue;
        if (!SamePlanPoint(other.start, point) && !SamePlanPoint(other.end, point))
            continue;
        // Holds for the first item found in item order only, while anyVisited covers all of them.
        if (!any)
            firstVisited = other.visited != 0;
        any = true;
        anyVisited = anyVisited || other.visited != 0;
    }
}

// The exit end the walk chooses for an item; -1 when it cannot, 2 when the walk is not needed.
int ChooseExitEnd(int item)
{
    const WirePickupItem& self = ItemAt(item);
    if (self.active != 1)
        return 0;
    if (self.kind != kWireRoutePiece)
        return -1;
    bool atStart, startVisited, startFirstVisited, atEnd, endVisited, endFirstVisited;
    LookAtEnd(item, 0, atStart, startVisited, startFirstVisited);
    LookAtEnd(item, 1, atEnd, endVisited, endFirstVisited);
    // With pieces at both ends the walk leaves on the side not yet visited. If both sides are
    // visited it takes the start; if neither is, there is nothing to tell the directions apart and
    // it gives up.
    if (atStart && atEnd) {
        if (startVisited && !endVisited)
            return 1;
        if (endVisited && !startVisited)
            return 0;
        return startVisited ? 0 : -1;
    }
    // With pieces at one end only, the walk leaves towards them, unless the first one there is
    // already visited and nothing remains to follow.
    if (atStart)
        return startFirstVisited ? 2 : 0;
    if (atEnd)
        return endFirstVisited ? 2 : 1;
    return 0;
}

// A riser symbol met at a point takes its two legs out of the walk when they touch that point.
void AbsorbRiserLegs(int symbol, const host::Point3d& touched)
{
    // Relies on the legs coming directly after their symbol. A leg dropped as contained lets a
    // later item move up into its place, so kind and contact are tested as well.
    for (int leg = symbol + 1; leg <= symbol + 2 && ValidItem(leg); ++leg) {
        WirePickupItem& it = ItemAt(leg);
        if (it.kind == kWireRiserLeg &&
            (SamePlanPoint(it.start, touched) || SamePlanPoint(it.end, touched))) {
            it.visited = 1;
            // Skipped also keeps the leg out of the rows written later.
            it.skipped = 1;
        }
    }
}

// The items at a start point: the first continues the current system number, each further one
// the next; none still uses a number. 0 or the limit.
int StartSystemsAt(const host::Point3d& point)
{
    WirePickupState& state = WirePickup();
    std::vector<WireNeighbour> found;
    (void)FindItemsAtPoint(point, found);
    // A start point with no piece uses up a number and leaves that system empty. For a remaining
    // item that was joined just before, the same step closes its one-piece system.
    if (found.empty()) {
        if (state.systemCount >= static_cast<int>(kMaxPickupSystems)) {
            Pickup().systemLimitHit = true;
            return kWireSystemLimitExceeded;
        }
        ++state.systemCount;
        return 0;
    }
    for (const WireNeighbour& n : found) {
        WirePickupItem& it = ItemAt(n.item);
        if (it.visited != 0)
            continue;
        // The number is about to be used as an index into a vector of exactly this many systems,
        // so it has to be tested before Join.
        if (state.systemCount >= static_cast<int>(kMaxPickupSystems)) {
            Pickup().systemLimitHit = true;
            return kWireSystemLimitExceeded;
        }
        it.visited = 1;
        if (it.kind == kWireRiserSymbol)
            AbsorbRiserLegs(n.item, n.startTouched == 1 ? it.start : it.end);
        // Walking starts at the touched point and goes away from it.
        it.exitEnd = n.startTouched == 1 ? 1 : 0;
        Join(state.systemCount, n.item);
        if (WalkWiringSystem(state.systemCount, n.item, it.exitEnd) == kWireSystemLimitExceeded ||
            Pickup().systemLimitHit)
            return kWireSystemLimitExceeded;
        // Branches have raised the counter in the meantime: if system 4 opened 5 and 6, the next
        // piece starts 7.
        ++state.systemCount;
    }
    return 0;
}

// One cycle of the remaining-items phase: false when no item is left to start from.
bool StartFromRemainingItem(int& result)
{
    WirePickupState& state = WirePickup();
    result = 0;
    for (WirePickupItem& it : state.items) {
        // The two length points are read by index below, so items with another number of them
        // cannot start a system.
        if (it.active != 1 || it.skipped != 0 || it.visited != 0 || it.tried != 0 ||
            it.lengthPoints.size() != 2)
            continue;
        // Each item gets one attempt, even one that fails; without the mark the same item would be
        // picked in each cycle.
        it.tried = 1;
        std::vector<WireNeighbour> atStart, atEnd;
        bool equipment = false;
        const int startCount = FindItemNeighbours(it.number, 0, atStart, equipment);
        const int endCount = FindItemNeighbours(it.number, 1, atEnd, equipment);
        // Neither end could be searched: the item joins no system, but the caller goes on with the
        // next one.
        if (startCount < 0 && endCount < 0)
            return true;
        const bool hasStart = startCount > 0, hasEnd = endCount > 0;
        host::Point3d start = it.lengthPoints[0];
        if (hasStart && hasEnd) {
            bool any = false, startVisited = false, endVisited = false, first = false;
            LookAtEnd(it.number, 0, any, startVisited, first);
            LookAtEnd(it.number, 1, any, endVisited, first);
            it.exitEnd = startVisited && !endVisited ? 1 : 0;
        } else if (hasStart) {
            // Next to something other than a route piece, such as a riser, the search uses the
            // item's own end instead of its length point.
            if (ItemAt(atStart.front().item).kind != kWireRoutePiece)
                start = it.start;
            it.exitEnd = 0;
        } else if (hasEnd) {
            const bool riser = ItemAt(atEnd.front().item).kind != kWireRoutePiece;
            start = riser ? it.end : it.lengthPoints[1];
            it.exitEnd = 1;
        } else {
            it.exitEnd = 0;
        }
        if (state.systemCount >= static_cast<int>(kMaxPickupSystems)) {
            Pickup().systemLimitHit = true;
            result = kWireSystemLimitExceeded;
            return true;
        }
        // The pieces at its start point continue its system; none there: it is a system alone.
        Join(state.systemCount, it.number);
        // Also moves the counter past the system just used.
        result = StartSystemsAt(start);
        return true;
    }
    return false;
}

}  // namespace wire_pickup_systems_local
using namespace wire_pickup_systems_local;

void MergeContainedItems()
{
    WirePickupState& state = WirePickup();
    const std::vector<WirePickupItem> aside = std::move(state.items);
    // The list is rebuilt from the copy set aside, in the same order, which the riser legs depend
    // on.
    state.items.clear();
    for (std::size_t j = 0; j < aside.size(); ++j) {
        const WirePickupItem& a = aside[j];
        bool contained = false;
        for (std::size_t k = 0; k < aside.size() && !contained; ++k) {
            const WirePickupItem& b = aside[k];
            // Both ends have to lie on the other piece: (200,0)-(800,0) is dropped beside
            // (0,0)-(1000,0), while (500,0)-(1500,0) only overlaps it and stays.
            contained = k != j && CollinearTouch(a.start, a.end, b.start, b.end) &&
                        OnSegment(a.start, b.start, b.end) && OnSegment(a.end, b.start, b.end);
        }
        if (contained)
            continue;
        state.items.push_back(a);
        // Dropped pieces shift the positions, and the number has to equal the index again because
        // the walk uses it as one.
        state.items.back().number = static_cast<int>(state.items.size()) - 1;
    }
}

// Expects the item to be in the system already, as only the pieces that follow are joined here. An
// exit end other than 0 or 1 asks the walk to choose.
int WalkWiringSystem(int system, int item, int exitEnd)
{
    WirePickupState& state = WirePickup();
    if (!ValidItem(item) || system < 0 || static_cast<std::size_t>(system) >= state.systems.size())
        return -1;
    if (exitEnd != 0 && exitEnd != 1) {
        const int chosen = ChooseExitEnd(item);
        if (chosen < 0)
            return -1;
        // Nothing to follow counts as success; the system keeps the item alone.
        if (chosen == 2)
            return 0;
        exitEnd = chosen;
    }
    int current = item;
    ItemAt(current).exitEnd = exitEnd;
    // The bound also ends a walk round a closed loop of wiring.
    for (int step = 1; step < kMaxWalkSteps; ++step) {
        std::vector<WireNeighbour> found;
        bool atEquipment = false;
        if (FindItemNeighbours(current, ItemAt(current).exitEnd, found, atEquipment) <= 0)
            break;
        WirePickupItem& cur = ItemAt(current);
        if (found.size() == 1) {
            const WireNeighbour n = found.front();
            WirePickupItem& next = ItemAt(n.item);
            if (next.active != 1)
                break;
            Join(system, n.item);
            cur.successorType = 1;
            // Unused successor places hold -1.
            cur.successors = {n.item, -1, -1};
            // Equipment between two pieces marks both as boundaries, each at the end that faces
            // it.
            if (atEquipment) {
                cur.boundary = next.boundary = 1;
                cur.boundaryEnd = cur.exitEnd;
                next.boundaryEnd = n.startTouched == 1 ? 0 : 1;
            }
            const host::Point3d& p = n.startTouched == 1 ? cur.end : cur.start;
            // From (0,0)-(1000,0) to (1000,0)-(1000,500) the shared point is the next piece's
            // start, so it leaves by its end. When two starts meet, the point compared is the
            // current piece's far end, which normally matches neither, and the touched end
            // decides.
            next.exitEnd = SamePlanPoint(p, next.start) ? 1
                           : SamePlanPoint(p, next.end) ? 0
                                                        : OppositeOfTouched(n);
            current = n.item;
            continue;
        }
        std::vector<WireNeighbour> straight, turning;
        for (const WireNeighbour& n : found) {
            const WirePickupItem& other = ItemAt(n.item);
            // At equipment no piece counts as the straight continuation, even if it lies in line.
            if (!atEquipment && CollinearTouch(cur.start, cur.end, other.start, other.end))
                straight.push_back(n);
            else
                turning.push_back(n);
        }
        // A branch system, walked whole before the walk that opened it goes on.
        const auto branch = [&](const WireNeighbour& n, int marker, bool boundary) {
            int number = 0;
            if (!NextSystem(number))
                return kWireSystemLimitExceeded;
            WirePickupItem& it = ItemAt(n.item);
            Join(number, n.item);
            if (marker != 0) {
                it.memberMarker = marker;
                it.straight = 0;
            }
            if (boundary) {
                it.boundary = 1;
                it.boundaryEnd = n.startTouched == 1 ? 0 : 1;
            }
            // A branch at a plain T-junction chooses its exit end from the visited marks; in the
            // other cases the touched end settles it.
            const int walked = WalkWiringSystem(number, n.item,
                                                marker != 0 && cur.successorType == 2
                                                    ? kChooseExitEnd
                                                    : OppositeOfTouched(n));
            // Only the limit stops the trunk; a branch that could not be walked is let through as
            // 0.
            return walked == kWireSystemLimitExceeded ? kWireSystemLimitExceeded : 0;
        };
        // The value 1 in straight sets this piece apart from a turning branch, which has the same
        // marker but 0; the row search tests both.
        const auto goStraight = [&](const WireNeighbour& n) {
            WirePickupItem& s = ItemAt(n.item);
            Join(system, n.item);
            s.memberMarker = 2;
            s.straight = 1;
            s.exitEnd = OppositeOfTouched(n);
        };
        // T-junction: after (0,0)-(1000,0), the piece on to (2000,0) keeps the system and the one
        // up to (1000,500) opens a new one.
        if (straight.size() == 1 && turning.size() == 1) {
            cur.memberMarker = 1;
            cur.successorType = 2;
            cur.successors = {straight[0].item, turning[0].item, -1};
            // The straight piece is joined before the branch is walked, so it already counts as
            // visited when the branch looks for its exit end.
            goStraight(straight[0]);
            if (branch(turning[0], 2, false) == kWireSystemLimitExceeded)
                return kWireSystemLimitExceeded;
            current = straight[0].item;
            continue;
        }
        // Two pieces and none in line: the first carries the system on and the second opens its
        // own. Any two pieces at equipment come here too.
        if (straight.empty() && turning.size() == 2) {
            const WireNeighbour first = turning[0], second = turning[1];
            WirePickupItem& f = ItemAt(first.item);
            Join(system, first.item);
            f.boundary = 1;
            f.boundaryEnd = first.startTouched == 1 ? 0 : 1;
            f.exitEnd = OppositeOfTouched(first);
            if (ItemAt(second.item).visited == 0 &&
                branch(second, 0, true) == kWireSystemLimitExceeded)
                return kWireSystemLimitExceeded;
            current = first.item;
            continue;
        }
        if (straight.size() == 1 && turning.size() == 2) {
            // Among the remaining items, or on a piece with a raceway kind, the walk stops here
            // and leaves the three pieces unvisited.
            if (state.remainingPhase || cur.racewayKind != 0)
                break;
            cur.memberMarker = 1;
            cur.successorType = 3;
            cur.successors = {straight[0].item, turning[0].item, turning[1].item};
            goStraight(straight[0]);
            // The first branch can come round and take the second piece, so the mark is read again
            // for each.
            for (const WireNeighbour& t : turning)
                if (ItemAt(t.item).visited == 0 &&
                    branch(t, 2, false) == kWireSystemLimitExceeded)
                    return kWireSystemLimitExceeded;
            current = straight[0].item;
            continue;
        }
        // With several pieces in line there is no single continuation to choose.
        if (straight.size() >= 2 && turning.size() < 2)
            break;
        // A general junction: every piece there opens a system of its own.
        int last = -1;
        for (const auto* group : {&straight, &turning})
            for (const WireNeighbour& n : *group) {
                // An earlier branch from this same junction may have reached the piece already.
                if (ItemAt(n.item).visited != 0)
                    continue;
                if (branch(n, 0, true) == kWireSystemLimitExceeded)
                    return kWireSystemLimitExceeded;
                last = n.item;
            }
        // No piece was opened here, so there is nothing to go on from.
        if (last < 0)
            break;
        current = last;
    }
    // The list is empty only when the caller did not join the first item.
    return state.systems[static_cast<std::size_t>(system)].empty() ? -1 : 0;
}

int NumberWiringSystems(const std::vector<host::Point3d>& startPoints)
{
    WirePickupState& state = WirePickup();
    // Allocates each system slot up front, so Join can index them directly; the limit tests guard
    // this size.
    state.systems.assign(kMaxPickupSystems, {});
    state.systemCount = 0;
    state.remainingPhase = false;
    for (const host::Point3d& point : startPoints)
        if (StartSystemsAt(point) == kWireSystemLimitExceeded)
            return kWireSystemLimitExceeded;
    // From here on the walk no longer passes a junction with one straight and two turning pieces.
    state.remainingPhase = true;
    for (int cycle = 2; cycle <= kMaxWalkSteps; ++cycle) {
        int result = 0;
        if (!StartFromRemainingItem(result))
            break;
        if (result == kWireSystemLimitExceeded)
            return kWireSystemLimitExceeded;
    }
    return 0;
}

int PickupWiringSystems(const host::ObjectIdList& blockIds, const host::ObjectIdList& riserIds,
                        const std::vector<host::Point3d>& startPoints, const std::wstring& listPath)
{
    (void)riserIds;  // the start points stand for them, one each, in the same order
    // Returns before any state is touched, so a list left open by the route pass stays as it is.
    if (blockIds.empty())
        return 0;
    WirePickup().remainingPhase = false;
    (void)CollectWiringItems(blockIds);
    // Has to come before the numbering, because it changes the item numbers that the systems
    // store.
    MergeContainedItems();
    ClearWiringRows();
    if (NumberWiringSystems(startPoints) == kWireSystemLimitExceeded) {
        (void)host::ShowMessageBox({}, host::Format(L"処理できる系統数の最大( %d )を超えました。　　",
                                                    static_cast<int>(kMaxPickupSystems)),
                                   L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::None);
        // Past the limit no list is written, and the route rows held open are dropped as well.
        Pickup().systemLimitHit = true;
        DiscardOpenList();
        return 1;
    }
    // The numbering used these marks up, so they are cleared before the specs are spread along the
    // items.
    for (WirePickupItem& item : WirePickup().items)
        item.visited = 0;
    (void)PropagateWireSpecs();
    // Specs have to be settled before the rows are built, since each spec of an item becomes a
    // row.
    MergeJunctionSpecs();
    (void)WriteWiringPickupRows(listPath);
    if (!LegendState().pickupFolder.empty())
        WriteLegendConversionFile();
    return 0;
}

}  // namespace kxplot
