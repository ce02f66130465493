/*
 * Finds which segments meet at an end of another, directly or through a pit, and uses that to
 * decide whether a segment starts a system. The segments, pits and end index live in the state
 * behind Pickup(). IndexSegmentEnds must run once the segments are filled, and later changes to an
 * end must go through MoveEnd or the index goes stale. FindJoinedItems is the basic search;
 * CountedAt filters its result and ChooseAlongRun picks the way on for IsSystemStart. Searching is
 * not read-only: an end that meets a pit's outline is moved to the pit's origin.
 */
#include "AddIn/KXPlotImage/pickup/joins.h"

#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace kxplot {

namespace joins_local {

// cx takes the upper 32 bits and cy the lower. The mask stops a negative cy from spreading its
// sign into the upper half: cell (2, -1) gives 0x2FFFFFFFF.
std::int64_t PlanCellKey(std::int64_t cx, std::int64_t cy)
{
    return (cx << 32) ^ (cy & 0xffffffff);
}

// Rounding down keeps the cells one unit wide across zero: -0.3 falls in cell -1 and 0.3 in cell
// 0, where a plain cast would put both in 0.
std::int64_t PlanCell(double v)
{
    return static_cast<std::int64_t>(std::floor(v));
}

// A segment is entered once per cell even when both ends fall in it, as they do for risers and
// point items.
void IndexEnd(int segment, const host::Point3d& p)
{
    std::vector<int>& cell = Pickup().segmentEnds[PlanCellKey(PlanCell(p.x), PlanCell(p.y))];
    if (std::find(cell.begin(), cell.end(), segment) == cell.end())
        cell.push_back(segment);
}

// This removes the segment from the cell altogether, even if its other end lies there too. A
// caller that moves one end must therefore enter both ends again.
void UnindexEnd(int segment, const host::Point3d& p)
{
    const auto found = Pickup().segmentEnds.find(PlanCellKey(PlanCell(p.x), PlanCell(p.y)));
    if (found != Pickup().segmentEnds.end())
        std::erase(found->second, segment);
}

// The segments with an end that may coincide with p (cells within one unit), in segment order.
std::vector<int> SegmentsNear(const host::Point3d& p)
{
    std::vector<int> found;
    const auto& index = Pickup().segmentEnds;
    // Nearby points can lie on different sides of a cell border, such as 9.9 in cell 9 and 10.1 in
    // cell 10, so the eight neighbours are read as well. The caller still has to compare the
    // points themselves.
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto cell = index.find(PlanCellKey(PlanCell(p.x) + dx, PlanCell(p.y) + dy));
            if (cell != index.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
        }
    // A segment with its ends in two of the cells is gathered twice, so repeats are removed. The
    // sorted order matters too, because callers that take the first joined item would otherwise
    // depend on cell order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Moves end `end` of segment a onto p (plan and height), keeping the index in step.
void MoveEnd(int a, int end, const host::Point3d& p)
{
    SegmentRecord& segment = Pickup().segments[static_cast<std::size_t>(a)];
    host::Point3d& point = end == 0 ? segment.start : segment.end;
    // Must come before the point changes, since the old coordinates are what lead to the old cell.
    UnindexEnd(a, point);
    point = p;
    // Both ends are entered again because the removal may have taken out the other end's entry as
    // well.
    IndexEnd(a, segment.start);
    IndexEnd(a, segment.end);
}

// The points are taken in pairs, (0,1), (2,3) and so on, each pair being one line; consecutive
// lines need not connect. An empty list runs no step.
bool OnOutline(const PitRecord& pit, const host::Point3d& p)
{
    for (std::size_t i = 0; i + 1 < pit.outlinePoints.size(); i += 2)
        if (OnSegment(p, pit.outlinePoints[i], pit.outlinePoints[i + 1]))
            return true;
    return false;
}

// Measured in plan from the pit's insertion point, not from the stored circle centre. With a
// radius of 300, a point 299.6 away meets the circle and one 299.5 away does not.
bool OnCircle(const PitRecord& pit, const host::Point3d& p)
{
    return std::fabs(std::hypot(p.x - pit.origin.x, p.y - pit.origin.y) - pit.radius) < 0.5;
}

// The pit that point p meets; p moves onto its origin when it meets the outline.
const PitRecord* PitAt(host::Point3d& p)
{
    for (const PitRecord& pit : Pickup().pits) {
        // A point already on the origin is returned unmoved, height included. The first pit in the
        // list that fits wins.
        if (SamePlanPoint(pit.origin, p))
            return &pit;
        const bool onOutline =
            (pit.shape == 2 && OnCircle(pit, p)) ||
            (pit.shape == 1 && pit.outlinePoints.size() >= 2 && pit.outlinePoints.size() % 2 == 0 &&
             OnOutline(pit, p));
        if (onOutline) {
            // The whole point is replaced, so the height becomes that of the pit's origin as well.
            p = pit.origin;
            return &pit;
        }
    }
    return nullptr;
}

// The segments listed at a pit: ends on its origin, or on its outline (that end of the copy then
// set to the origin). A circular pit's outline is its circle: an end whose distance from the
// centre is the radius (within 0.5) meets it, as when the pit was found.
void ListAtPit(int a, const PitRecord& pit, std::vector<JoinedItem>& list)
{
    const PickupState& state = Pickup();
    // The whole list is scanned instead of the index, because ends on an outline can lie many
    // cells away from the origin.
    for (std::size_t j = 0; j < state.segments.size(); ++j) {
        const SegmentRecord& other = state.segments[j];
        if (static_cast<int>(j) == a || other.visited != 0)
            continue;
        const auto listed = [&](int startMet, bool moveToOrigin) {
            JoinedItem item{static_cast<int>(j), other, 1, startMet, 1};
            // Only the copy in the list is changed. The shared record of the other segment keeps
            // its end on the outline.
            if (moveToOrigin)
                (startMet == 1 ? item.segment.start : item.segment.end) = pit.origin;
            list.push_back(std::move(item));
        };
        if (SamePlanPoint(other.start, pit.origin) || SamePlanPoint(other.end, pit.origin)) {
            listed(SamePlanPoint(other.start, pit.origin) ? 1 : 0, false);
            // Going on here keeps a segment that meets the origin from being listed again for the
            // outline.
            continue;
        }
        if (pit.shape == 2) {
            if (OnCircle(pit, other.start))
                listed(1, true);
            else if (OnCircle(pit, other.end))
                listed(0, true);
            // A circular pit stores its centre in outlinePoints, not pairs of line ends, so the
            // loop below must not read them.
            continue;
        }
        // A segment touching several outline lines is listed once for each.
        for (std::size_t i = 0; i + 1 < pit.outlinePoints.size(); i += 2) {
            const host::Point3d& p = pit.outlinePoints[i];
            const host::Point3d& q = pit.outlinePoints[i + 1];
            if (OnSegment(other.start, p, q))
                listed(1, true);
            else if (OnSegment(other.end, p, q))
                listed(0, true);
        }
    }
}

bool IsPieceSegment(int kind)
{
    return kind == kPipePiece || kind == kDuctPiece;
}

bool IsRiserSegment(int kind)
{
    return kind == kPipeRiser || kind == kDuctRiser;
}

// Any end other than 0 means the end point; the public searches check for 0 or 1 before they call
// this.
const host::Point3d& SegmentPointAt(const SegmentRecord& segment, int end)
{
    return end == 0 ? segment.start : segment.end;
}

// The joined items that count for the end: pieces at the end's height (0.5), or met at a pit.
std::vector<JoinedItem> CountedAt(int a, int end)
{
    std::vector<JoinedItem> joined, counted;
    // Covers both the -1 of a bad index and the 0 of nothing met.
    if (FindJoinedItems(a, end, joined) <= 0)
        return counted;
    // Read after the search on purpose, since the search may have moved this end to a pit's origin
    // and changed its height.
    const double height = SegmentPointAt(Pickup().segments[static_cast<std::size_t>(a)], end).z;
    for (JoinedItem& item : joined) {
        if (!IsPieceSegment(item.segment.kind))
            continue;
        // A piece counts if either of its ends is level with this one: at height 2500 a piece at
        // 2500.4 counts and one at 2500.5 does not. At a pit the height is not considered, so
        // pipes entering at different levels still join.
        if (std::fabs(item.segment.start.z - height) < 0.5 ||
            std::fabs(item.segment.end.z - height) < 0.5 || item.atPit != 0)
            counted.push_back(std::move(item));
    }
    return counted;
}

// The next item is meaningful only while the answer is -1.
struct RunChoice {
    int answer = -1;  // 0 or 1 decided, -1 go on with `next`
    JoinedItem next;
};

// Steps 5 and 6 of the start test for the counted items at one end of the current segment.
RunChoice ChooseAlongRun(const SegmentRecord& current, const host::Point3d& endPoint,
                         const std::vector<JoinedItem>& counted, bool& throughPit)
{
    // These point into the caller's list, so the chosen item is copied into the result below and
    // does not depend on that list.
    std::vector<const JoinedItem*> straight, branches;
    for (const JoinedItem& item : counted) {
        if (!SamePlanPoint(item.segment.start, endPoint) &&
            !SamePlanPoint(item.segment.end, endPoint)) {
            throughPit = true;
            break;
        }
        if (CollinearTouch(item.segment.start, item.segment.end, current.start, current.end))
            straight.push_back(&item);
        else
            branches.push_back(&item);
    }
    RunChoice choice;
    // Two or more branches decide 1, even beside a straight continuation. A single branch with
    // nothing straight is a bend and is followed. One branch beside a straight piece is ignored
    // and the straight one followed. With nothing sorted the answer is 1.
    if (branches.size() >= 2) {
        choice.answer = 1;
    } else if (branches.size() == 1 && straight.empty()) {
        choice.next = *branches.front();
    } else if (!straight.empty()) {
        choice.next = *straight.front();
    } else {
        choice.answer = 1;
    }
    return choice;
}

}  // namespace joins_local
using namespace joins_local;

// Rebuilds from nothing, so it may be repeated at any time. It is needed again whenever segments
// are added, removed or renumbered.
void IndexSegmentEnds()
{
    PickupState& state = Pickup();
    state.segmentEnds.clear();
    for (std::size_t i = 0; i < state.segments.size(); ++i) {
        IndexEnd(static_cast<int>(i), state.segments[i].start);
        IndexEnd(static_cast<int>(i), state.segments[i].end);
    }
}

// Gives the number of list entries, 0 when nothing is met and -1 for a bad segment or end.
// Segments with a nonzero visited mark are left out, so the result depends on how far a caller has
// marked them. Ends that coincide directly are preferred; pits are tried only when there are none.
int FindJoinedItems(int a, int end, std::vector<JoinedItem>& list)
{
    list.clear();
    PickupState& state = Pickup();
    if ((end != 0 && end != 1) || a < 0 || static_cast<std::size_t>(a) >= state.segments.size())
        return -1;
    // A copy, because MoveEnd may change the stored end while the old position is still needed for
    // comparison.
    const host::Point3d p = SegmentPointAt(state.segments[static_cast<std::size_t>(a)], end);
    bool atPitOrigin = false;
    for (const PitRecord& pit : state.pits)
        atPitOrigin = atPitOrigin || SamePlanPoint(pit.origin, p);
    for (int j : SegmentsNear(p)) {
        const SegmentRecord& other = state.segments[static_cast<std::size_t>(j)];
        if (j == a || other.visited != 0)
            continue;
        // When both ends of the other segment lie on the point, the start is taken as the one met.
        const bool startMet = SamePlanPoint(other.start, p);
        if (startMet || SamePlanPoint(other.end, p))
            list.push_back({j, other, 1, startMet ? 1 : 0, atPitOrigin ? 1 : 0});
    }
    if (!list.empty())
        return static_cast<int>(list.size());
    host::Point3d moved = p;
    const PitRecord* pit = PitAt(moved);
    if (pit == nullptr)
        return 0;
    // The move is permanent, so a later search at this end begins from the pit's origin.
    if (!SamePlanPoint(moved, p) || moved.z != p.z)
        MoveEnd(a, end, moved);
    ListAtPit(a, *pit, list);
    return static_cast<int>(list.size());
}

// Stops at the first joined item the test accepts. The test runs while an index cell is being
// read, so it must not move ends or rebuild the index. It may also see one segment twice, once for
// each cell holding an end, and so should give the same answer both times.
bool AnyJoinedItem(int a, int end, const std::function<bool(const JoinedItem&)>& counts)
{
    PickupState& state = Pickup();
    if ((end != 0 && end != 1) || a < 0 || static_cast<std::size_t>(a) >= state.segments.size())
        return false;
    const host::Point3d p = SegmentPointAt(state.segments[static_cast<std::size_t>(a)], end);
    bool atPitOrigin = false;
    for (const PitRecord& pit : state.pits)
        atPitOrigin = atPitOrigin || SamePlanPoint(pit.origin, p);
    // The cells as SegmentsNear reads them, without gathering and sorting them: which item
    // answers first does not change the answer.
    bool met = false;
    const auto& index = state.segmentEnds;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto cell = index.find(PlanCellKey(PlanCell(p.x) + dx, PlanCell(p.y) + dy));
            if (cell == index.end())
                continue;
            for (int j : cell->second) {
                const SegmentRecord& other = state.segments[static_cast<std::size_t>(j)];
                if (j == a || other.visited != 0)
                    continue;
                const bool startMet = SamePlanPoint(other.start, p);
                if (!startMet && !SamePlanPoint(other.end, p))
                    continue;
                met = true;
                if (counts({j, other, 1, startMet ? 1 : 0, atPitOrigin ? 1 : 0}))
                    return true;
            }
        }
    // Direct meetings were found but none accepted. The search ends here because FindJoinedItems
    // also turns to pits only when no direct meeting exists.
    if (met)
        return false;
    // Nothing met directly, so the full search handles the pit case, including moving the end to
    // the origin.
    std::vector<JoinedItem> list;
    if (FindJoinedItems(a, end, list) <= 0)
        return false;
    return std::any_of(list.begin(), list.end(), counts);
}

// Gives 1 for a system start and 0 otherwise. A piece joined at both ends is inside a run and
// gives 0, as do point items and an index out of range. Otherwise the run is followed from the
// joined end, and a dead end or a fork on the way gives 1.
int IsSystemStart(int a)
{
    const PickupState& state = Pickup();
    if (a < 0 || static_cast<std::size_t>(a) >= state.segments.size())
        return 0;
    const SegmentRecord first = state.segments[static_cast<std::size_t>(a)];
    bool throughPit = false;
    JoinedItem current;
    int farEnd = 0;
    if (IsRiserSegment(first.kind)) {
        // A riser's ends share one plan position, so one search is enough. End 0 is the lower
        // level, which means that away from pits only pieces at the riser's foot count.
        const std::vector<JoinedItem> counted = CountedAt(a, 0);
        if (counted.empty())
            return 1;
        current = counted.front();
    } else if (IsPieceSegment(first.kind)) {
        const std::vector<JoinedItem> atStart = CountedAt(a, 0);
        const std::vector<JoinedItem> atEnd = CountedAt(a, 1);
        if (!atStart.empty() && !atEnd.empty())
            return 0;
        if (atStart.empty() && atEnd.empty())
            return 1;
        const int end = atStart.empty() ? 1 : 0;
        // Read again from the state, not from the copy made at the top, because the two searches
        // may have moved an end onto a pit.
        const SegmentRecord& moved = state.segments[static_cast<std::size_t>(a)];
        const RunChoice choice =
            ChooseAlongRun(moved, SegmentPointAt(moved, end), end == 0 ? atStart : atEnd, throughPit);
        if (choice.answer >= 0)
            return choice.answer;
        current = choice.next;
    } else {
        return 0;
    }
    // The walk sets no visited marks, so pipes laid in a closed ring would lead round without end;
    // the step limit is what stops it.
    for (int step = 1; step < kMaxWalkSteps; ++step) {
        // The walk goes on at the far end: the end that was not met.
        farEnd = current.startMet == 1 ? 1 : 0;
        const std::vector<JoinedItem> counted = CountedAt(current.index, farEnd);
        if (counted.empty())
            return 1;
        const SegmentRecord& segment = state.segments[static_cast<std::size_t>(current.index)];
        const RunChoice choice =
            ChooseAlongRun(segment, SegmentPointAt(segment, farEnd), counted, throughPit);
        if (choice.answer >= 0)
            return choice.answer;
        current = choice.next;
    }
    // Reached only when the steps ran out with no dead end or fork found.
    return throughPit ? 1 : 0;
}

// Gives 0 with shape 1 for a pit outlined by lines alone, or shape 2 for one outlined by exactly
// one circle. A mixture, several circles or no outline gives -1, and the lists may then still hold
// points already read.
int ReadPitGeometry(host::ObjectId part, std::vector<host::Point3d>& connectPoints,
                    std::vector<host::Point3d>& outlinePoints, int& shape, double& radius)
{
    connectPoints.clear();
    outlinePoints.clear();
    shape = 0;
    radius = 0.0;
    host::Matrix3d transform;
    host::ObjectId block;
    {
        auto ref = host::OpenForRead<host::BlockReference>(part);
        if (!ref)
            return -1;
        // The transform and the block's ID are copied out so that the reference can be closed at
        // the end of this scope, before the definition is opened.
        transform = ref->BlockTransform();
        block = ref->BlockRecordId();
    }
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return -1;
    int lines = 0, circles = 0;
    for (host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring layer = entity->Layer();
        // The layer name was copied first; the entity is then closed before it is opened again as
        // a point, line or circle.
        entity.Close();
        if (layer == KXCONECT_LAYER) {
            if (auto point = host::OpenForRead<host::PointEntity>(id);
                point && connectPoints.size() < kMaxPitPoints)
                connectPoints.push_back(transform * point->Position());
        } else if (layer == KXHIDE_LAYER) {
            if (auto line = host::OpenForRead<host::Line>(id)) {
                // Lines are counted even when the list is full, so the shape is judged from the
                // whole block. The test for room for two points keeps the list made of whole
                // pairs.
                ++lines;
                if (outlinePoints.size() + 2 <= kMaxPitPoints) {
                    outlinePoints.push_back(transform * line->Start());
                    outlinePoints.push_back(transform * line->End());
                }
            } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
                ++circles;
                host::Point3d centre = transform * circle->Center();
                centre.z = 0.0;
                // The radius is measured between transformed points so that it follows the scale
                // of the insertion: a circle of 300 in a block inserted at scale 2 gives 600.
                const host::Point3d rim =
                    transform * (circle->Center() + host::Vector3d(circle->Radius(), 0.0, 0.0));
                radius = std::hypot(rim.x - centre.x, rim.y - centre.y);
                if (outlinePoints.size() < kMaxPitPoints)
                    outlinePoints.push_back(centre);
            }
        }
    }
    if (lines > 0 && circles == 0) {
        shape = 1;
        return 0;
    }
    if (circles == 1 && lines == 0) {
        shape = 2;
        return 0;
    }
    shape = 0;
    return -1;
}

}  // namespace kxplot
