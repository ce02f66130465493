// Touching tests between parts by their connection points.
#include "kxcomn/data/route/connected_parts.h"

#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"

#include <algorithm>

namespace kxcomn::route {
namespace {

using Points = std::vector<host::Point3d>;

struct Filter {
    int classFilter = 0;
    int exclusionMask = 0;  // used instead of the class filter when not 0
    int kind = 0;
};

bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Passes(PartFacts& facts, host::ObjectId candidate, const Filter& filter)
{
    if (filter.exclusionMask != 0) {
        if (ExcludedByMask(facts.Name(candidate), filter.exclusionMask))
            return false;
    } else if (filter.classFilter >= 1 && filter.classFilter <= 6) {
        if (!PassesClassFilter(facts.Name(candidate), filter.classFilter))
            return false;
    }
    if (filter.kind != 0) {
        const int kind = facts.Kind(candidate);
        if (kind != filter.kind && kind != 0)
            return false;
    }
    return true;
}

// Appends, point by point and candidate by candidate, every candidate whose nearest connection
// point lies within the tolerance of a tested point; returns the number appended.
int AppendTouching(PartFacts& facts, host::ObjectId part, const Points& tested,
                   const host::ObjectIdList& candidates, const Filter& filter,
                   host::ObjectIdList& out)
{
    const double tolerance = ConnectTolerance();
    int appended = 0;
    for (const host::Point3d& p : tested) {
        for (host::ObjectId candidate : candidates) {
            if (candidate == part)
                continue;
            const Points* points = facts.Points(candidate);
            if (points == nullptr || points->empty())
                continue;
            if (NearestOf(*points, p).second > tolerance)
                continue;
            if (!Passes(facts, candidate, filter) || Holds(out, candidate))
                continue;
            out.push_back(candidate);
            ++appended;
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
    SetCount(count, 0);
    if (emptyFirst)
        out.clear();
    PartFacts facts;
    const Points* tested = facts.Points(part);
    if (tested == nullptr)
        return -1;
    const auto members = GroupMembers(group);
    if (!members)
        return -1;
    facts.Reserve(members->size() + 1);
    SetCount(count, AppendTouching(facts, part, *tested, *members, filter, out));
    return 0;
}

// Members whose name begins "RT" (ignoring case) and whose nearest connection point lies within
// the first tolerance of a connection point of one of parts.
void AppendPiecesAt(PartFacts& facts, const host::ObjectIdList& parts,
                    const host::ObjectIdList& members, host::ObjectIdList& out, int* appended)
{
    const double tolerance = FirstTolerance();
    for (host::ObjectId x : parts) {
        const Points* points = facts.Points(x);
        if (points == nullptr)
            continue;
        for (const host::Point3d& q : *points) {
            for (host::ObjectId m : members) {
                if (m == x || Holds(out, m))
                    continue;
                const Points* other = facts.Points(m);
                if (other == nullptr || other->empty() || NearestOf(*other, q).second > tolerance)
                    continue;
                if (!StartsCaseless(facts.Name(m), L"RT"))
                    continue;
                out.push_back(m);
                if (appended != nullptr)
                    ++*appended;
            }
        }
    }
}

}  // namespace

int TouchingParts(PartFacts& facts, const host::ObjectIdList& candidates, host::ObjectId part,
                  host::ObjectIdList& out, int classFilter, int kindFilter)
{
    out.clear();
    const Points* tested = facts.Points(part);
    if (tested == nullptr)
        return -1;
    AppendTouching(facts, part, *tested, candidates, Filter{classFilter, 0, kindFilter}, out);
    return 0;
}

host::ObjectIdList TouchingAtPoint(const host::ObjectIdList& candidates, host::ObjectId part,
                                   const host::Point3d& point, int classFilter, int kindFilter)
{
    PartFacts facts;
    host::ObjectIdList found;
    AppendTouching(facts, part, {point}, candidates, Filter{classFilter, 0, kindFilter}, found);
    return found;
}

std::optional<host::ObjectIdList> TouchingAtPoints(const host::ObjectIdList& candidates,
                                                   host::ObjectId part, int classFilter,
                                                   int kindFilter)
{
    PartFacts facts;
    host::ObjectIdList found;
    if (TouchingParts(facts, candidates, part, found, classFilter, kindFilter) != 0)
        return std::nullopt;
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
        const auto members = GroupMembers(group);
        if (!members)
            return -1;
        PartFacts facts;
        SetCount(count, AppendTouching(facts, part, {point}, *members, {a, 0, b}, out));
        return 0;
    });
}

int RootComn_GetConnectBlock4(host::ObjectIdList candidates, host::ObjectId part,
                              host::ObjectIdList& out, int a, int b) noexcept
{
    return host::Guarded(-1, [&] {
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
        SetCount(count, static_cast<int>(out.size()));
        return 0;
    });
}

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
        const auto members = GroupMembers(group);
        if (!members)
            return -1;
        const double tolerance = FirstTolerance();
        host::ObjectIdList symbols{part};
        for (host::ObjectId m : *members) {
            if (m == part || Holds(symbols, m) || !StartsCaseless(facts.Name(m), L"RB"))
                continue;
            const Points* other = facts.Points(m);
            if (other == nullptr || other->empty())
                continue;
            for (const host::Point3d& p : *points) {
                if (NearestOf(*other, p).second <= tolerance) {
                    symbols.push_back(m);
                    break;
                }
            }
        }
        int appended = 0;
        AppendPiecesAt(facts, symbols, *members, out, &appended);
        SetCount(count, appended);
        return 0;
    });
}

int RootComn_GetConnectBlock2Sub(host::ObjectIdList parts, host::ObjectIdList candidates,
                                 host::ObjectIdList& out) noexcept
{
    return host::Guarded(0, [&] {
        PartFacts facts;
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
        pointCount = points != nullptr ? static_cast<int>(points->size()) : 0;
        if (points == nullptr)
            return -1;
        const double tolerance = ConnectTolerance();
        int found = -1;
        for (std::size_t i = 0; i < points->size(); ++i)
            if ((*points)[i].DistanceTo(point) <= tolerance)
                found = static_cast<int>(i);
        return found;
    });
}
