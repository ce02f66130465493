// Touching tests between parts by their connection points.
#include "kxcomn/data/route/connected_parts.h"

#include "kxcomn/data/route/kept_group_indexes.h"
#include "kxcomn/data/route/member_point_index.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace kxcomn::route {
namespace {

using Points = std::vector<host::Point3d>;

// Decides which parts touch a given part by comparing distances between connection points, then
// narrows the hits by name and route kind. The exported functions build a PartFacts for the call,
// take the part's own points or one given point as the tested points, and pass them to
// AppendTouching for plain lists or AppendTouchingMembers for an indexed group. Both end in
// AppendIfTouching, which makes the final decision and adds to the output through an AppendedList.
// The searches for "RT" pieces take a separate path through AppendPiecesNear, with the first
// tolerance instead of the connection tolerance. Pointers obtained from PartFacts stay in use
// while it is asked about other parts, so its earlier answers must remain valid for the whole
// call.
struct Filter {
    int classFilter = 0;
    int exclusionMask = 0;  // used instead of the class filter when not 0
    int kind = 0;
};

// A linear search, used where the list is expected to change between lookups; AppendedList does
// the same job with a set.
bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The mask and the class filter are alternatives: a mask other than 0 decides alone and
// classFilter is then not looked at. A class filter outside 1 to 6 lets names of any class
// through.
bool Passes(PartFacts& facts, host::ObjectId candidate, const Filter& filter)
{
    if (filter.exclusionMask != 0) {
        if (ExcludedByMask(facts.Name(candidate), filter.exclusionMask))
            return false;
    } else if (filter.classFilter >= 1 && filter.classFilter <= 6) {
        if (!PassesClassFilter(facts.Name(candidate), filter.classFilter))
            return false;
    }
    // A candidate of kind 0 passes whatever kind is asked for. With filter.kind 2, for example,
    // kinds 2 and 0 pass and kind 3 is rejected.
    if (filter.kind != 0) {
        const int kind = facts.Kind(candidate);
        if (kind != filter.kind && kind != 0)
            return false;
    }
    return true;
}

// The list a search appends to, with a set of what it holds: a part among thousands of stacked
// copies touches every copy, and looking each up in the list again took time growing with the
// square of the copies.
class AppendedList {
public:
    // The set is filled once from what the list already holds, so entries the caller left there
    // count as listed and are not added again. While this object lives, additions must go through
    // Append, or list and set drift apart.
    explicit AppendedList(host::ObjectIdList& out) : m_out(out), m_listed(out.begin(), out.end()) {}
    bool Holds(host::ObjectId id) const { return m_listed.count(id) != 0; }
    void Append(host::ObjectId id)
    {
        m_out.push_back(id);
        m_listed.insert(id);
    }

private:
    // A reference, not a copy: the caller's list must outlive this object.
    host::ObjectIdList& m_out;
    std::unordered_set<host::ObjectId> m_listed;
};

// Appends the candidate when it is not the part, one of its connection points (null for none
// readable) lies within the tolerance of the tested point, it passes the filter and is not listed
// yet; true when appended.
bool AppendIfTouching(PartFacts& facts, host::ObjectId part, host::ObjectId candidate,
                      const Points* points, const host::Point3d& p, double tolerance,
                      const Filter& filter, AppendedList& out)
{
    if (candidate == part)
        return false;
    // The empty test has to come before NearestOf, whose result has a meaning only when there is a
    // point. A distance exactly equal to the tolerance still counts as touching.
    if (points == nullptr || points->empty() || NearestOf(*points, p).second > tolerance)
        return false;
    // Runs after the distance test, so names and kinds are asked for only when a candidate really
    // touches.
    if (!Passes(facts, candidate, filter) || out.Holds(candidate))
        return false;
    out.Append(candidate);
    return true;
}

// Appends, point by point and candidate by candidate, every candidate whose nearest connection
// point lies within the tolerance of a tested point; returns the number appended.
int AppendTouching(PartFacts& facts, host::ObjectId part, const Points& tested,
                   const host::ObjectIdList& candidates, const Filter& filter,
                   host::ObjectIdList& out)
{
    const double tolerance = ConnectTolerance();
    AppendedList list(out);
    int appended = 0;
    // The tested points form the outer loop, so the output follows them first and the candidates
    // second. With candidates A, B where B touches the first point and A the second, the output is
    // B, A. A candidate touching at both points is listed at the first and not counted again.
    for (const host::Point3d& p : tested)
        for (host::ObjectId candidate : candidates)
            appended += AppendIfTouching(facts, part, candidate, facts.Points(candidate), p,
                                         tolerance, filter, list)
                            ? 1
                            : 0;
    return appended;
}

// AppendTouching over a group's members, testing at each point only the members near it.
int AppendTouchingMembers(PartFacts& facts, host::ObjectId part, const Points& tested,
                          const MemberPointIndex& group, const Filter& filter,
                          host::ObjectIdList& out)
{
    const double tolerance = ConnectTolerance();
    const host::ObjectIdList& members = group.Members();
    std::vector<std::size_t> near;
    AppendedList list(out);
    int appended = 0;
    for (const host::Point3d& p : tested) {
        // The buffer is shared by all tested points; without clearing, members near an earlier
        // point would be tested again here.
        near.clear();
        // This only narrows the choice; AppendIfTouching still measures the real distance for the
        // positions returned.
        group.Near(p, tolerance, near);
        for (const std::size_t position : near) {
            const host::ObjectId member = members[position];
            if (member == part)
                continue;
            // Three cases: a null pointer means the index offers no answer and facts is asked; a
            // pointer to an empty optional means there are no points, and the member is skipped;
            // otherwise the points held by the index are used.
            const auto* placed = group.PlacedPoints(position);
            const Points* points =
                placed == nullptr ? facts.Points(member) : (*placed ? &**placed : nullptr);
            appended +=
                AppendIfTouching(facts, part, member, points, p, tolerance, filter, list) ? 1 : 0;
        }
    }
    return appended;
}

void SetCount(int* count, int value)
{
    if (count != nullptr)
        *count = value;
}

// The group forms that test every connection point of the part.
int GroupTouching(host::ObjectId group, host::ObjectId part, host::ObjectIdList& out, int* count,
                  const Filter& filter, bool emptyFirst)
{
    // Set before anything can fail, so a return of -1 leaves the count at 0 and not at the
    // caller's old value.
    SetCount(count, 0);
    // Without emptying, entries already in out stay, block a second listing of the same part, and
    // are left out of the count.
    if (emptyFirst)
        out.clear();
    PartFacts facts;
    const Points* tested = facts.Points(part);
    if (tested == nullptr)
        return -1;
    const MemberPointIndex* members = facts.Group(group);
    if (members == nullptr)
        return -1;
    SetCount(count, AppendTouchingMembers(facts, part, *tested, *members, filter, out));
    return 0;
}

// Members whose name begins "RT" (ignoring case) and whose nearest connection point lies within
// the first tolerance of a connection point of one of parts. visitNear(q, tolerance, visit)
// calls visit in the members' order for every member that may lie that near q.
template <class VisitNear>
void AppendPiecesNear(PartFacts& facts, const host::ObjectIdList& parts, VisitNear&& visitNear,
                      host::ObjectIdList& out, int* appended)
{
    const double tolerance = FirstTolerance();
    for (host::ObjectId x : parts) {
        const Points* points = facts.Points(x);
        if (points == nullptr)
            continue;
        for (const host::Point3d& q : *points) {
            // The visitor repeats the exact distance test, so visitNear may offer too many members
            // but must not miss one.
            visitNear(q, tolerance, [&](host::ObjectId m) {
                // Only x itself is ruled out, not the rest of parts. If two "RT" pieces A and B in
                // parts touch each other and both are members, B is appended on behalf of A and A
                // on behalf of B.
                if (m == x || Holds(out, m))
                    return;
                const Points* other = facts.Points(m);
                if (other == nullptr || other->empty() || NearestOf(*other, q).second > tolerance)
                    return;
                if (!StartsCaseless(facts.Name(m), L"RT"))
                    return;
                out.push_back(m);
                if (appended != nullptr)
                    ++*appended;
            });
        }
    }
}

// Offers the whole member list for every point, ignoring the position and tolerance passed in, and
// leaves the choice to the visitor. This suits a plain list that has no point index.
void AppendPiecesAt(PartFacts& facts, const host::ObjectIdList& parts,
                    const host::ObjectIdList& members, host::ObjectIdList& out, int* appended)
{
    AppendPiecesNear(
        facts, parts,
        [&](const host::Point3d&, double, const auto& visit) {
            for (host::ObjectId m : members)
                visit(m);
        },
        out, appended);
}

// Uses the group's index to offer only nearby members. Nothing is sorted here, so the members'
// order that AppendPiecesNear expects rests on the order in which Near gives positions.
void AppendPiecesAmong(PartFacts& facts, const host::ObjectIdList& parts,
                       const MemberPointIndex& group, host::ObjectIdList& out, int* appended)
{
    std::vector<std::size_t> near;
    AppendPiecesNear(
        facts, parts,
        [&](const host::Point3d& q, double tolerance, const auto& visit) {
            near.clear();
            group.Near(q, tolerance, near);
            for (const std::size_t position : near)
                visit(group.Members()[position]);
        },
        out, appended);
}

}  // namespace

int TouchingParts(PartFacts& facts, const host::ObjectIdList& candidates, host::ObjectId part,
                  host::ObjectIdList& out, int classFilter, int kindFilter)
{
    // out is emptied before candidates is read and grows while candidates is walked, so the two
    // must not be the same list.
    out.clear();
    const Points* tested = facts.Points(part);
    if (tested == nullptr)
        return -1;
    AppendTouching(facts, part, *tested, candidates, Filter{classFilter, 0, kindFilter}, out);
    return 0;
}

// The part's own connection points are not read here; part serves only to keep it out of its own
// result. That is why there is no failure value, and an empty list simply means nothing touches.
host::ObjectIdList TouchingAtPoint(const host::ObjectIdList& candidates, host::ObjectId part,
                                   const host::Point3d& point, int classFilter, int kindFilter)
{
    PartFacts facts;
    host::ObjectIdList found;
    AppendTouching(facts, part, {point}, candidates, Filter{classFilter, 0, kindFilter}, found);
    return found;
}

namespace {

// The kept index of a long list; null for a short one, searched as it is: its index would cost
// more than it saves and would push the long lists out of those kept.
std::shared_ptr<MemberPointIndex> KeptIndexOfLongList(const host::ObjectIdList& candidates)
{
    constexpr std::size_t kShortestKept = 32;
    // The limit is inclusive: 32 candidates get an index, 31 do not. Callers treat null as a sign
    // to search the list directly.
    return candidates.size() >= kShortestKept ? KeptListIndex(candidates) : nullptr;
}

}  // namespace

host::ObjectIdList KeptTouchingAtPoint(const host::ObjectIdList& candidates, host::ObjectId part,
                                       const host::Point3d& point, int classFilter, int kindFilter)
{
    // Holding the shared pointer for the whole search keeps the index alive even if it is dropped
    // from those kept in the meantime.
    const std::shared_ptr<MemberPointIndex> index = KeptIndexOfLongList(candidates);
    if (index == nullptr)
        return TouchingAtPoint(candidates, part, point, classFilter, kindFilter);
    PartFacts facts;
    host::ObjectIdList found;
    AppendTouchingMembers(facts, part, {point}, *index, Filter{classFilter, 0, kindFilter}, found);
    return found;
}

std::optional<host::ObjectIdList> KeptTouchingAtPoints(const host::ObjectIdList& candidates,
                                                       host::ObjectId part, int classFilter,
                                                       int kindFilter)
{
    const std::shared_ptr<MemberPointIndex> index = KeptIndexOfLongList(candidates);
    if (index == nullptr)
        return TouchingAtPoints(candidates, part, classFilter, kindFilter);
    PartFacts facts;
    const Points* tested = facts.Points(part);
    // Keeps an unreadable part apart from a readable one that nothing touches, which gives an
    // empty list. The short-list path through TouchingAtPoints makes the same distinction.
    if (tested == nullptr)
        return std::nullopt;
    host::ObjectIdList found;
    AppendTouchingMembers(facts, part, *tested, *index, Filter{classFilter, 0, kindFilter}, found);
    return found;
}

std::optional<host::ObjectIdList> TouchingAtPoints(const host::ObjectIdList& candidates,
                                                   host::ObjectId part, int classFilter,
                                                   int kindFilter)
{
    PartFacts facts;
    host::ObjectIdList found;
    // TouchingParts reports failure by a code other than 0; it is turned into nullopt here so that
    // an empty list can only mean that nothing touched.
    if (TouchingParts(facts, candidates, part, found, classFilter, kindFilter) != 0)
        return std::nullopt;
    return found;
}

std::optional<host::ObjectIdList> GroupMembersTouchingAt(host::ObjectId group, host::ObjectId part,
                                                         const host::Point3d& point,
                                                         int classFilter, int kindFilter)
{
    PartFacts facts;
    // The group is the only thing that can give nullopt here, since the place to test comes from
    // the caller and not from the part.
    const MemberPointIndex* members = facts.Group(group);
    if (members == nullptr)
        return std::nullopt;
    host::ObjectIdList found;
    AppendTouchingMembers(facts, part, {point}, *members, Filter{classFilter, 0, kindFilter},
                          found);
    return found;
}

std::optional<host::ObjectIdList> GroupMembersTouching(host::ObjectId group, host::ObjectId part,
                                                       int classFilter, int kindFilter)
{
    PartFacts facts;
    const MemberPointIndex* members = facts.Group(group);
    if (members == nullptr)
        return std::nullopt;
    const Points* tested = facts.Points(part);
    if (tested == nullptr)
        return std::nullopt;
    host::ObjectIdList found;
    AppendTouchingMembers(facts, part, *tested, *members, Filter{classFilter, 0, kindFilter},
                          found);
    return found;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int RootComn_GetConnectBlock(host::ObjectId group, host::ObjectId part, host::ObjectIdList& out,
                             int* count, int b) noexcept
{
    return host::Guarded(-1, [&] {
        return GroupTouching(group, part, out, count, {0, 0, b}, false);
    });
}

int RootComn_GetConnectBlock3(host::ObjectId group, host::ObjectId part, host::ObjectIdList& out,
                              int* count, int a, int b) noexcept
{
    return host::Guarded(-1, [&] {
        // a goes into the class filter and the mask stays 0, because a mask other than 0 would
        // override a.
        return GroupTouching(group, part, out, count, {a, 0, b}, true);
    });
}

int RootComn_GetConnectBlock6(host::ObjectId group, host::ObjectId part, host::ObjectIdList& out,
                              int* count, int mask, int b) noexcept
{
    return host::Guarded(-1, [&] {
        // A mask of 0 excludes nothing, which the class filter 0 expresses.
        return GroupTouching(group, part, out, count, {0, mask, b}, true);
    });
}

int RootComn_GetConnectBlock5(host::ObjectId group, host::ObjectId part, host::Point3d point,
                              host::ObjectIdList& out, int* count, int a, int b) noexcept
{
    return host::Guarded(-1, [&] {
        SetCount(count, 0);
        out.clear();
        PartFacts facts;
        const MemberPointIndex* members = facts.Group(group);
        if (members == nullptr)
            return -1;
        SetCount(count, AppendTouchingMembers(facts, part, {point}, *members, {a, 0, b}, out));
        return 0;
    });
}

int RootComn_GetConnectBlock4(host::ObjectIdList candidates, host::ObjectId part,
                              host::ObjectIdList& out, int a, int b) noexcept
{
    return host::Guarded(-1, [&] {
        // candidates is a copy, so emptying out does no harm even when the caller passes the same
        // list for both.
        out.clear();
        auto found = TouchingAtPoints(candidates, part, a, b);
        if (!found)
            return -1;
        out = std::move(*found);
        return 0;
    });
}

int RootComn_GetConnectBlock7(host::ObjectIdList candidates, host::ObjectId part,
                              host::Point3d point, host::ObjectIdList& out, int* count, int a,
                              int b) noexcept
{
    return host::Guarded(0, [&] {
        SetCount(count, 0);
        out.clear();
        out = TouchingAtPoint(candidates, part, point, a, b);
        // The list was built from empty, so its size equals the number of parts found.
        SetCount(count, static_cast<int>(out.size()));
        return 0;
    });
}

// Works in two stages: first it gathers the "RB" members touching the part, then the "RT" members
// touching the part or one of those. It goes one step only; symbols that touch just a gathered
// symbol are not followed. The last argument is ignored.
int RootComn_GetConnectBlock2(host::ObjectId group, host::ObjectId part, host::ObjectIdList& out,
                              int* count, int) noexcept
{
    return host::Guarded(-1, [&] {
        SetCount(count, 0);
        PartFacts facts;
        if (!StartsCaseless(facts.Name(part), L"RB"))
            return -1;
        const Points* points = facts.Points(part);
        if (points == nullptr)
            return -1;
        const MemberPointIndex* members = facts.Group(group);
        if (members == nullptr)
            return -1;
        const double tolerance = FirstTolerance();
        std::vector<std::size_t> near;
        // Positions from all points are collected together, so a member near two points turns up
        // twice until the next step.
        for (const host::Point3d& p : *points)
            members->Near(p, tolerance, near);
        // Sorting restores the members' order and puts equal positions side by side, which
        // std::unique needs. For example, 2, 5 from one point and 1, 5 from another become 1, 2,
        // 5.
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        // The part itself comes first, so pieces touching it directly are found, and listed ahead
        // of those reached through other symbols.
        host::ObjectIdList symbols{part};
        for (const std::size_t position : near) {
            const host::ObjectId m = members->Members()[position];
            // Positions are unique by now but ids need not be, so Holds also catches a member the
            // group lists twice.
            if (m == part || Holds(symbols, m) || !StartsCaseless(facts.Name(m), L"RB"))
                continue;
            const Points* other = facts.Points(m);
            if (other == nullptr || other->empty())
                continue;
            // Measures the exact distance to each of the part's points; the break at the first hit
            // keeps m from being added once per touching point.
            for (const host::Point3d& p : *points) {
                if (NearestOf(*other, p).second <= tolerance) {
                    symbols.push_back(m);
                    break;
                }
            }
        }
        int appended = 0;
        AppendPiecesAmong(facts, symbols, *members, out, &appended);
        SetCount(count, appended);
        return 0;
    });
}

int RootComn_GetConnectBlock2Sub(host::ObjectIdList parts, host::ObjectIdList candidates,
                                 host::ObjectIdList& out) noexcept
{
    return host::Guarded(0, [&] {
        PartFacts facts;
        // The null pointer means no count is kept. out may already hold pieces, and those are not
        // added again.
        AppendPiecesAt(facts, parts, candidates, out, nullptr);
        return 0;
    });
}

int RootComn_GetNearConnectPoint(host::ObjectId part, host::Point3d point, host::Point3d& nearest,
                                 double& distance) noexcept
{
    return host::Guarded(-1, [&] {
        PartFacts facts;
        const Points* points = facts.Points(part);
        // On this failure nearest and distance keep the values the caller gave them.
        if (points == nullptr || points->empty())
            return -1;
        std::tie(nearest, distance) = NearestOf(*points, point);
        return 0;
    });
}

int RootComn_GetConnectPointNo(host::ObjectId part, host::Point3d point, int& pointCount) noexcept
{
    return host::Guarded(-1, [&] {
        PartFacts facts;
        const Points* points = facts.Points(part);
        // Filled before the early return so that the caller can tell two kinds of -1 apart: with
        // pointCount 0 there were no points to compare, with a larger one no point was close
        // enough.
        pointCount = points != nullptr ? static_cast<int>(points->size()) : 0;
        if (points == nullptr)
            return -1;
        const double tolerance = ConnectTolerance();
        int found = -1;
        // The loop does not stop at a hit, so a later match replaces an earlier one: if points 0
        // and 2 both lie within the tolerance, the result is 2.
        for (std::size_t i = 0; i < points->size(); ++i)
            if ((*points)[i].DistanceTo(point) <= tolerance)
                found = static_cast<int>(i);
        return found;
    });
}
