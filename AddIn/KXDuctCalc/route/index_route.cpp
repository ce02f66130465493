#include "AddIn/KXDuctCalc/route/index_route.h"

#include "AddIn/KXDuctCalc/route/element_kinds.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/text.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <limits>

namespace kxductcalc {

namespace {

constexpr int kAllKinds = 0;
constexpr int kAllClasses = 0;
constexpr int kLeaveOutEnds = 0;  // symbols at an end of a piece are the touching look-up's

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

double StraightLengthOf(host::ObjectId part)
{
    if (ElementKindOf(part) != kStraightDuct)
        return 0.0;
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXLENGTH_LAYER.c_str(), nullptr);
    return points.size() < 2 ? 0.0 : Distance(points[0], points[1]);
}

bool GroupHoldsPieceSymbols(host::ObjectId group)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return false;
    std::array<wchar_t, 1024> name{};
    for (host::ObjectId member : opened->AllEntityIds()) {
        if (KxComn_GetIDByBlockName(member, name.data()) != 0)
            continue;
        if (host::StartsWithCaseless(name.data(), L"RBTH") ||
            host::StartsWithCaseless(name.data(), L"RBTD"))
            return true;
    }
    return false;
}

host::ObjectIdList IndexRouteSearch::NeighboursOf(host::ObjectId part)
{
    const host::ObjectId group = RuleComn_getGroupID(part, kAllKinds);
    host::ObjectIdList neighbours;
    int count = 0;
    (void)RootComn_GetConnectBlock3(group, part, neighbours, &count, kAllClasses, kAllKinds);
    const auto [known, added] = m_groupsWithSymbols.try_emplace(group, false);
    if (added)
        known->second = GroupHoldsPieceSymbols(group);
    if (!known->second)
        return neighbours;
    host::ObjectIdList onPiece;
    int basicCodes = 0;
    (void)RootComn_GetConnectBlock4EXGroup(kLeaveOutEnds, group, part, onPiece, &count,
                                           &basicCodes);
    neighbours.insert(neighbours.end(), onPiece.begin(), onPiece.end());
    return neighbours;
}

IndexRouteSearch::IndexRouteSearch(const host::Point3d& start) : m_start(start) {}

host::ObjectIdList IndexRouteSearch::Run(host::ObjectId picked)
{
    // Each part's connection points are read once for the whole walk, not once per look-up.
    const kxcomn::route::SharedPartFactsScope facts;
    m_visited.clear();
    m_entries.clear();
    m_groupsWithSymbols.clear();
    m_firstStep = true;
    m_bestLength = 0.0;
    // The best run begins as the picked part alone: a run of fittings only never replaces it.
    m_best = 0;
    // An explicit stack: a run of thousands of pieces must not nest as deep in calls.
    std::vector<Frame> stack;
    stack.push_back(Enter(picked, -1, 0.0));
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.walked < top.next.size()) {
            const host::ObjectId next = top.next[top.walked++];
            const int parent = top.entry;
            stack.push_back(Enter(next, parent, m_entries[parent].length));
            continue;
        }
        // Every branch behind the part is walked: the run up to it is a candidate too.
        const Entry& done = m_entries[top.entry];
        if (done.length > m_bestLength) {
            m_bestLength = done.length;
            m_best = top.entry;
        }
        stack.pop_back();
    }
    return RouteOf(m_best);
}

IndexRouteSearch::Frame IndexRouteSearch::Enter(host::ObjectId part, int parent,
                                                double lengthBefore)
{
    host::ObjectIdList neighbours = NeighboursOf(part);
    if (m_firstStep) {
        neighbours = FirstStep(neighbours);
        m_firstStep = false;
    }
    m_visited.insert(part);
    m_entries.push_back({part, parent, lengthBefore + CachedStraightLength(part)});
    Frame frame{static_cast<int>(m_entries.size()) - 1, {}, 0};
    // The visited test is made for all neighbours before the first of them is walked.
    for (host::ObjectId n : neighbours)
        if (!m_visited.contains(n))
            frame.next.push_back(n);
    return frame;
}

host::ObjectIdList IndexRouteSearch::FirstStep(const host::ObjectIdList& neighbours) const
{
    // The walk leaves the picked part only through the connection the user picked next to.
    host::ObjectIdList nearest;
    double best = std::numeric_limits<double>::infinity();
    for (host::ObjectId n : neighbours) {
        host::ObjectId part = n;
        host::Point3d start = m_start;
        host::Point3d point;
        if (KxComn_GetNearConnectPoint(part, start, point, nullptr) != 0)
            continue;
        const double distance = Distance(point, m_start);
        if (distance < best) {
            best = distance;
            nearest = {n};
        }
    }
    return nearest;
}

double IndexRouteSearch::CachedStraightLength(host::ObjectId part)
{
    const auto [it, added] = m_lengths.try_emplace(part, 0.0);
    if (added)
        it->second = StraightLengthOf(part);
    return it->second;
}

host::ObjectIdList IndexRouteSearch::RouteOf(int entry) const
{
    host::ObjectIdList route;
    for (int e = entry; e >= 0; e = m_entries[e].parent)
        route.push_back(m_entries[e].part);
    return {route.rbegin(), route.rend()};
}

}  // namespace kxductcalc
