// The facts of one switch call and the direction walk over them: from the picked part through
// the connection nearest the user's point to everything that lies beyond it.
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/parts/route_line_switch_facts.h"

#include "tarvo/duct/core/part_classification.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace tarvo::duct {
namespace line_switch_walk {

// The parts-along query looks this far beside a piece's axis.
constexpr double kAlongMargin = 25.0;

bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Ignores null ids and keeps the first place of a repeated one. The order matters, because callers
// take the front of such lists as their choice.
void AddOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && !Holds(ids, id))
        ids.push_back(id);
}

// 31 for a tap tee "RBTH", 32 for "RBTD", else 0.
int TapSymbolKind(const std::wstring& name)
{
    if (name.starts_with(L"RBTH"))
        return 31;
    if (name.starts_with(L"RBTD"))
        return 32;
    return 0;
}

// A rectangle in plan; heights play no part. The margin widens it on all four sides and the edges
// count as inside. A piece from (0,0) to (1000,0) with margin 25 holds (1020,-25) but not
// (1030,0).
struct Extent {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Contains(const host::Point3d& p, double margin) const
    {
        return p.x >= minX - margin && p.x <= maxX + margin && p.y >= minY - margin &&
               p.y <= maxY + margin;
    }
};

std::optional<Extent> ExtentOf(const std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return std::nullopt;
    // Starts from the first point and not from zeros, which would stretch the rectangle to the
    // origin.
    Extent e{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const host::Point3d& p : points) {
        e.minX = std::min(e.minX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxX = std::max(e.maxX, p.x);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

}  // namespace line_switch_walk

namespace lsw = line_switch_walk;

// Fixes the tolerance and the grid size first, then reads and indexes each candidate. The cell
// size must not change afterwards, since the grid keys depend on it.
SwitchFacts::SwitchFacts(host::ObjectIdList candidates) : m_candidates(std::move(candidates))
{
    double aboveOne = 0.1;
    double otherwise = 0.1;
    KxComn_getTolerance(&aboveOne, &otherwise);
    m_tolerance = KxComn_GetGlobalScale() > 1.0 ? aboveOne : otherwise;
    // A cell is at least four tolerances wide and never below 10: tolerance 0.1 gives 10,
    // tolerance 5 gives 20. At relies on this when it looks no further than the neighbouring
    // cells.
    m_cell = std::max(4.0 * m_tolerance, 10.0);
    m_entries.reserve(m_candidates.size() + 1);
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const host::ObjectId id = m_candidates[i];
        // References to elements of an unordered_map survive later insertions. Read below fills
        // this same entry, so its name is there for the test that follows.
        Entry& entry = m_entries[id];
        if (entry.order != SIZE_MAX)
            continue;  // listed twice: the first place counts
        // Must be set before Index, which passes over entries without a place among the
        // candidates.
        entry.order = i;
        Index(id, Read(id));
        // Refresh does not rebuild this list, so a part must stay on the same side of the "RT"
        // test when it is renamed. A change between "RT" and "RTM" does.
        if (!host::StartsWithCaseless(entry.name, L"RT"))
            m_alongCandidates.push_back(id);
    }
}

// Reads an id on first use and answers from the entry after that. Ids outside the candidates can
// be read as well, but their order stays SIZE_MAX, so they never enter the grid and At never
// returns them.
SwitchFacts::Entry& SwitchFacts::Read(host::ObjectId id)
{
    Entry& entry = m_entries[id];
    if (entry.read)
        return entry;
    // Set before the reading, so an id that cannot be read is not tried again until Refresh.
    entry.read = true;
    entry.points.clear();
    host::ObjectId part = id;
    // Points that a failing call may have left behind are dropped.
    if (KxComn_GetConnectPoint(part, entry.points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        entry.points.clear();
    entry.name = PartNameOf(id);
    int kind = -1;
    (void)RootComn_GetBlockRootKind(id, kind);
    entry.kind = kind;
    // Refresh reuses the entry, so the old position has to go in case the reference cannot be
    // opened this time.
    entry.position.reset();
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        entry.position = reference->Position();
    return entry;
}

// Packs the two cell indices into one key, x in the upper 32 bits and y in the lower. Floor keeps
// negative coordinates apart from positive ones: with cell size 10, the point (25,-5) has indices
// 2 and -1 and the key 0x2ffffffff. At builds its keys the same way, so change both together.
std::int64_t SwitchFacts::CellOf(double x, double y) const
{
    const auto ix = static_cast<std::int64_t>(std::floor(x / m_cell));
    const auto iy = static_cast<std::int64_t>(std::floor(y / m_cell));
    return (ix << 32) ^ (iy & 0xffffffff);
}

// Enters the id once in each cell that holds one of its points and notes those cells in the entry.
// A cell already noted is skipped, so the notes must be empty when an id is indexed anew.
void SwitchFacts::Index(host::ObjectId id, Entry& entry)
{
    if (entry.order == SIZE_MAX)
        return;
    for (const host::Point3d& p : entry.points) {
        const std::int64_t cell = CellOf(p.x, p.y);
        if (std::find(entry.cells.begin(), entry.cells.end(), cell) != entry.cells.end())
            continue;
        entry.cells.push_back(cell);
        m_grid[cell].push_back(id);
    }
}

// Works from the noted cells and not from the points, so it finds the old places even when the
// part has moved.
void SwitchFacts::Unindex(host::ObjectId id, Entry& entry)
{
    for (const std::int64_t cell : entry.cells) {
        auto found = m_grid.find(cell);
        if (found == m_grid.end())
            continue;
        auto& ids = found->second;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    entry.cells.clear();
}

// An id that was never read is ignored, as its first Read will see the new state anyway. The old
// cells must be cleared before Index runs, or it would take them for done and skip them.
void SwitchFacts::Refresh(host::ObjectId id)
{
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    Unindex(id, found->second);
    found->second.read = false;
    Index(id, Read(id));
    // A changed part can appear in the along list of any other id, so all of them are dropped.
    // References handed out by Along end here.
    m_along.clear();
    m_alongPlaces.clear();
    m_alongPlacesRead = false;
}

// The reference stays good while other ids are read, but Refresh of this id rewrites the vector
// behind it.
const std::vector<host::Point3d>& SwitchFacts::Points(host::ObjectId id)
{
    return Read(id).points;
}

const std::wstring& SwitchFacts::Name(host::ObjectId id)
{
    return Read(id).name;
}

int SwitchFacts::RouteKind(host::ObjectId id)
{
    return Read(id).kind;
}

std::optional<host::Point3d> SwitchFacts::Position(host::ObjectId id)
{
    return Read(id).position;
}

host::ObjectIdList SwitchFacts::At(const host::Point3d& point, host::ObjectId part,
                                   std::wstring_view prefix, int kind)
{
    std::vector<std::pair<std::size_t, host::ObjectId>> hits;
    const std::int64_t ix = static_cast<std::int64_t>(std::floor(point.x / m_cell));
    const std::int64_t iy = static_cast<std::int64_t>(std::floor(point.y / m_cell));
    // A point within the tolerance is less than one cell away, so the nine cells around are
    // enough. With cell size 10, a search at x 9.95 starts in cell 0 and still finds a connection
    // at 10.02 in cell 1.
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            auto found = m_grid.find(((ix + dx) << 32) ^ ((iy + dy) & 0xffffffff));
            if (found == m_grid.end())
                continue;
            for (const host::ObjectId id : found->second) {
                if (id == part)
                    continue;
                Entry& entry = Read(id);
                if (!prefix.empty() && !host::StartsWithCaseless(entry.name, prefix))
                    continue;
                // Kind 0 in the entry fits any request, while -1 is turned away as soon as a real
                // kind is asked for.
                if (kind != 0 && entry.kind != kind && entry.kind != 0)
                    continue;
                // The grid knows only x and y; this distance includes z, so points lying above one
                // another are told apart.
                const bool near = std::any_of(
                    entry.points.begin(), entry.points.end(),
                    [&](const host::Point3d& q) { return q.DistanceTo(point) <= m_tolerance; });
                if (near)
                    hits.emplace_back(entry.order, id);
            }
        }
    }
    // Hits arrive cell by cell, and sorting by order restores the candidate order. A part with
    // points in two of the cells is hit twice, which AddOnce below evens out.
    std::sort(hits.begin(), hits.end());
    host::ObjectIdList out;
    for (const auto& hit : hits)
        lsw::AddOnce(out, hit.second);
    return out;
}

host::ObjectIdList SwitchFacts::AtAnyPoint(host::ObjectId part, std::wstring_view prefix, int kind)
{
    host::ObjectIdList out;
    const std::vector<host::Point3d> points = Points(part);
    for (const host::Point3d& p : points)
        for (const host::ObjectId id : At(p, part, prefix, kind))
            lsw::AddOnce(out, id);
    return out;
}

// Answers both ways: for a route piece the parts along it, for any other part the pieces it lies
// along. The rectangle test only makes a shortlist, and the connected-block query decides.
// Results, empty ones too, are kept until Refresh, and the returned reference holds as long.
const host::ObjectIdList& SwitchFacts::Along(host::ObjectId id)
{
    auto known = m_along.find(id);
    if (known != m_along.end())
        return known->second;
    const bool piece = host::StartsWithCaseless(Name(id), L"RT");
    host::ObjectIdList near;
    if (piece) {
        // The positions are gathered once for all pieces. Candidates without a readable position
        // are left out.
        if (!m_alongPlacesRead) {
            m_alongPlacesRead = true;
            for (const host::ObjectId c : m_alongCandidates)
                if (const auto at = Position(c))
                    m_alongPlaces.emplace_back(*at, c);
        }
        if (const auto extent = lsw::ExtentOf(Points(id)))
            for (const auto& [at, c] : m_alongPlaces)
                if (c != id && extent->Contains(at, lsw::kAlongMargin))
                    near.push_back(c);
    } else if (const auto at = Position(id)) {
        // The reverse case: a piece is shortlisted when its widened rectangle holds this part's
        // position.
        for (const host::ObjectId c : m_candidates) {
            if (c == id || !host::StartsWithCaseless(Name(c), L"RT"))
                continue;
            if (const auto extent = lsw::ExtentOf(Points(c)); extent && extent->Contains(*at, lsw::kAlongMargin))
                near.push_back(c);
        }
    }
    host::ObjectIdList found;
    if (!near.empty()) {
        int extended = 0;
        (void)RootComn_GetConnectBlock4EX(0, near, id, found, nullptr, &extended);
    }
    return m_along.emplace(id, std::move(found)).first->second;
}

namespace line_switch_walk {

// An id list that answers "holds" without a scan.
class OrderedIds {
public:
    OrderedIds() = default;
    // Keeps the list in the order given. Remove takes out one occurrence, so each id should be
    // listed only once.
    explicit OrderedIds(host::ObjectIdList ids) : m_ids(std::move(ids))
    {
        m_held.insert(m_ids.begin(), m_ids.end());
    }
    bool Has(host::ObjectId id) const { return m_held.count(id) != 0; }
    void Add(host::ObjectId id)
    {
        if (!id.IsNull() && m_held.insert(id).second)
            m_ids.push_back(id);
    }
    void Remove(host::ObjectId id)
    {
        // The set is asked first, so the find below always has something to erase.
        if (m_held.erase(id) != 0)
            m_ids.erase(std::find(m_ids.begin(), m_ids.end(), id));
    }
    const host::ObjectIdList& Ids() const { return m_ids; }
    // Moves the list out but leaves the set as it was, so the object should not be used after
    // this.
    host::ObjectIdList Take() { return std::move(m_ids); }

private:
    host::ObjectIdList m_ids;
    std::unordered_set<host::ObjectId> m_held;
};

// The state shared by the whole recursion. Done holds parts that need no further walk, visited the
// pieces and parts already taken up by some step, active the parts whose walk is still open, and
// path receives the target when it is reached.
struct WalkLists {
    OrderedIds done, visited, active, path;
};

struct FollowedPiece {
    host::ObjectId next;  // the part beyond the piece
    host::ObjectId near;  // the part at its near end
    host::ObjectIdList along;
};

// Follows piece L entered from part P.
FollowedPiece FollowPiece(SwitchFacts& facts, host::ObjectId from, host::ObjectId piece)
{
    FollowedPiece followed;
    const std::vector<host::Point3d> points = facts.Points(piece);
    const host::Point3d origin = facts.Position(from).value_or(host::Point3d());
    host::Point3d far;
    // Starting at -1 with >= means that the first point is always taken and the later one wins a
    // tie.
    double farthest = -1.0;
    for (const host::Point3d& p : points) {
        const double d = p.DistanceTo(origin);
        if (d >= farthest) {
            farthest = d;
            far = p;
        }
    }
    // Of the first two points, the one farther from the far end. With fewer than two points it
    // stays a default point.
    host::Point3d nearEnd;
    if (points.size() >= 2)
        nearEnd = points[1].DistanceTo(far) > points[0].DistanceTo(far) ? points[1] : points[0];
    host::ObjectIdList next;
    if (!points.empty()) {
        for (const host::ObjectId id : facts.At(far, piece, L"RB", 0))
            AddOnce(next, id);
    }
    // An "RB" part at the near end ranks after one at the far end but before a "KK" part there. It
    // can be the part the walk came from; that one is active or done, so Walk turns back at once.
    for (const host::ObjectId id : facts.At(nearEnd, piece, L"RB", 0))
        AddOnce(next, id);
    if (!points.empty()) {
        for (const host::ObjectId id : facts.At(far, piece, L"KK", 0))
            AddOnce(next, id);
    }
    if (!next.empty())
        followed.next = next.front();
    host::ObjectIdList nearParts = facts.At(nearEnd, piece, L"RB", 0);
    if (nearParts.empty())
        nearParts = facts.At(nearEnd, piece, L"KK", 0);
    if (!nearParts.empty())
        followed.near = nearParts.front();
    followed.along = facts.Along(piece);
    return followed;
}

int Walk(SwitchFacts& facts, host::ObjectId part, host::ObjectId target, WalkLists& lists);

// Walks from part and moves it from active to done when the walk went through.
void WalkAndSettle(SwitchFacts& facts, host::ObjectId part, host::ObjectId target,
                   WalkLists& lists)
{
    // Only a walk that went through settles the part. Results -1, -2 and 0 leave the lists as they
    // are.
    if (Walk(facts, part, target, lists) == 1) {
        lists.active.Remove(part);
        lists.done.Add(part);
    }
}

// Walks everything reachable from part and returns -1 if it is already done, -2 if its walk is
// still open, 0 if it is the target and 1 when it went through. Results of inner walks are not
// passed up, so a target met deeper down shows in path while this call still returns 1. Part is
// left in active; WalkAndSettle moves it on.
int Walk(SwitchFacts& facts, host::ObjectId part, host::ObjectId target, WalkLists& lists)
{
    if (lists.done.Has(part))
        return -1;
    if (lists.active.Has(part))
        return -2;
    if (!target.IsNull() && part == target) {
        lists.path.Add(part);
        return 0;
    }
    host::ObjectIdList pieces = facts.AtAnyPoint(part, L"RT", 2);
    host::ObjectId carrier;
    // A tap symbol also follows the pieces it lies along, which its connection points alone need
    // not give.
    if (TapSymbolKind(facts.Name(part)) != 0) {
        const host::ObjectIdList& along = facts.Along(part);
        for (const host::ObjectId id : along)
            AddOnce(pieces, id);
        if (!along.empty())
            carrier = along.front();
    }
    std::erase_if(pieces, [&](host::ObjectId id) { return lists.visited.Has(id); });

    host::ObjectIdList direct = facts.AtAnyPoint(part, L"RB", 2);
    for (const host::ObjectId id : facts.AtAnyPoint(part, L"KK", 2))
        AddOnce(direct, id);
    if (!direct.empty()) {
        // Neighbours joined without a piece between find this part again at the same point. It is
        // not active yet, so without this mark the two would call each other without end.
        lists.done.Add(part);
        for (const host::ObjectId id : direct)
            WalkAndSettle(facts, id, target, lists);
    }
    // From here on a route that closes into a ring gets -2 when it comes back to this part.
    lists.active.Add(part);

    for (const host::ObjectId piece : pieces) {
        // Checked again because the walks started in this loop may have taken a later piece in the
        // meantime.
        if (lists.visited.Has(piece))
            continue;
        const FollowedPiece followed = FollowPiece(facts, part, piece);
        if (!followed.along.empty()) {
            lists.visited.Add(piece);
            for (const host::ObjectId x : followed.along) {
                lists.visited.Add(x);
                WalkAndSettle(facts, x, target, lists);
            }
        }
        if (!followed.next.IsNull()) {
            lists.visited.Add(piece);
            lists.visited.Add(followed.next);
            WalkAndSettle(facts, followed.next, target, lists);
            // From a tap symbol the route runs both ways along the piece. With the tap at x 1000
            // on a piece from 0 to 3000, the far end is 3000, and the part at 0 is reached only
            // through this step.
            if (!carrier.IsNull() && !followed.near.IsNull()) {
                lists.visited.Add(carrier);
                lists.visited.Add(followed.near);
                WalkAndSettle(facts, followed.near, target, lists);
            }
        } else {
            // A piece with nothing beyond it is still noted, so that it belongs to the range.
            lists.visited.Add(piece);
        }
    }
    return 1;
}

// The first "RB" part connected at the point, else the first "KK" part there; null when none.
host::ObjectId WalkStartAt(SwitchFacts& facts, host::ObjectId part, const host::Point3d& point)
{
    host::ObjectIdList found = facts.At(point, part, L"RB", 0);
    if (found.empty())
        found = facts.At(point, part, L"KK", 0);
    return found.empty() ? host::ObjectId() : found.front();
}

// Can be called again after further walks, since ids already in out keep their place. Active is
// not copied.
void AppendLists(const WalkLists& lists, OrderedIds& out)
{
    for (const OrderedIds* list : {&lists.visited, &lists.done, &lists.path})
        for (const host::ObjectId id : list->Ids())
            out.Add(id);
}

// Puts the start first, then what lies beyond the point, then the parts along the start if its
// kind is 1. A start with kind 0 or less gives an empty range.
void CollectRange(SwitchFacts& facts, host::ObjectId start, const host::Point3d& point,
                  host::ObjectIdList& out)
{
    out.clear();
    const int kind = DuctCore_GetPartKind(start);
    if (kind <= 0)
        return;
    OrderedIds result;
    WalkLists lists;
    host::ObjectIdList along;
    if (kind == 1) {
        // Walk drops visited pieces, so marking the start keeps the walk from crossing it to the
        // side away from the point.
        lists.visited.Add(start);
        result.Add(start);
        along = facts.Along(start);
        const host::ObjectId from = WalkStartAt(facts, start, point);
        result.Add(from);
        if (!from.IsNull())
            WalkAndSettle(facts, from, {}, lists);
    } else {
        result.Add(start);
        const host::ObjectIdList pieces = facts.At(point, start, L"RT", 0);
        host::ObjectId from;
        if (!pieces.empty()) {
            const host::ObjectId piece = pieces.front();
            // Start and piece are marked before the walk, so it cannot come back through them into
            // the other branches of the start.
            lists.done.Add(start);
            lists.visited.Add(piece);
            // The piece's connection point farthest from the point, the later one on a tie.
            host::Point3d far = point;
            double farthest = -1.0;
            for (const host::Point3d& p : facts.Points(piece)) {
                if (p.DistanceTo(point) >= farthest) {
                    farthest = p.DistanceTo(point);
                    far = p;
                }
            }
            from = WalkStartAt(facts, piece, far);
            result.Add(from);
        } else {
            // No piece at the point means that the next part joins the start directly, and the
            // walk begins there.
            lists.done.Add(start);
            from = WalkStartAt(facts, start, point);
        }
        if (!from.IsNull())
            WalkAndSettle(facts, from, {}, lists);
    }
    AppendLists(lists, result);
    // These walks share the lists of the first one, so a part it has already reached returns at
    // once.
    for (const host::ObjectId x : along) {
        WalkAndSettle(facts, x, {}, lists);
        result.Add(x);
        AppendLists(lists, result);
    }
    out = result.Take();
}

}  // namespace line_switch_walk

void CollectSwitchRange(SwitchFacts& facts, host::ObjectId start, const host::Point3d& point,
                        host::ObjectIdList& out)
{
    line_switch_walk::CollectRange(facts, start, point, out);
}

}  // namespace tarvo::duct

void DuctParts_CollectSwitchRange(host::ObjectId start, host::Point3d point,
                                  host::ObjectIdList candidates, host::ObjectIdList& out)
{
    tarvo::duct::SwitchFacts facts(std::move(candidates));
    tarvo::duct::CollectSwitchRange(facts, start, point, out);
}

// The four lists carry their state in and out, so a walk can continue an earlier one. To learn
// whether the target was reached from a different part, look in path and not at the result.
int DuctParts_WalkRoute(host::ObjectId part, host::ObjectId target,
                        const host::ObjectIdList& candidates, host::ObjectIdList& done,
                        host::ObjectIdList& visited, host::ObjectIdList& active,
                        std::vector<int>& /*spare1*/, std::vector<int>& /*spare2*/,
                        host::ObjectIdList& path)
{
    tarvo::duct::SwitchFacts facts(candidates);
    tarvo::duct::line_switch_walk::WalkLists lists{
        tarvo::duct::line_switch_walk::OrderedIds(std::move(done)),
        tarvo::duct::line_switch_walk::OrderedIds(std::move(visited)),
        tarvo::duct::line_switch_walk::OrderedIds(std::move(active)),
        tarvo::duct::line_switch_walk::OrderedIds(std::move(path))};
    // Calls Walk directly and not WalkAndSettle, so after a result of 1 the part itself is still
    // listed in active.
    const int result = tarvo::duct::line_switch_walk::Walk(facts, part, target, lists);
    done = lists.done.Take();
    visited = lists.visited.Take();
    active = lists.active.Take();
    path = lists.path.Take();
    return result;
}
