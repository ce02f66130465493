/*
 * Reads the connection points, name and origin of each distinct member once, files the points in a
 * grid of square cells in x and y, and answers which members lie around a part. The constructor
 * fills the member list, the id-to-position map and the grid, which then stay unchanged. Around
 * walks outward from the part, lets AppendNear find the members at each point, and sorts what it
 * reached back into member order.
 */
#include "tarvo/routeedit/rework/search_member_index.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <deque>
#include <string>

namespace {

bool NameIsRoutePiece(const std::wstring& name)
{
    return name.size() >= 2 && std::towupper(name[0]) == L'R' && std::towupper(name[1]) == L'T';
}

// The points a query on the part may be asked at: its connection points and its origin.
std::vector<host::Point3d> QueryPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    host::Point3d origin;
    if (RootComn_GetOriginPoint(part, origin) == 0)
        points.push_back(origin);
    return points;
}

}  // namespace

SearchMemberIndex::SearchMemberIndex(const host::ObjectIdList& members)
{
    double aboveOne = 0.0, otherwise = 0.0;
    KxComn_getTolerance(&aboveOne, &otherwise);
    // Both tolerances are covered, whichever the drawing scale makes the queries use.
    m_tolerance = std::max({aboveOne, otherwise, 0.0});
    // A cell is never smaller than the tolerance, so the 3 by 3 block AppendNear reads covers
    // every match, and never below 0.5, so CellOf cannot divide by zero.
    m_cellSize = std::max(m_tolerance, 0.5);
    m_members.reserve(members.size());
    for (host::ObjectId id : members) {
        if (m_position.contains(id))
            continue;
        Member member;
        member.id = id;
        std::wstring name;
        host::ObjectId read = id;
        if (KxComn_GetConnectPoint(read, member.points, KXCONECT_LAYER.c_str(), &name) != 0)
            member.points.clear();
        member.piece = NameIsRoutePiece(name);
        member.hasOrigin = RootComn_GetOriginPoint(id, member.origin) == 0;
        const std::size_t position = m_members.size();
        for (const host::Point3d& p : member.points)
            m_grid[CellOf(p.x, p.y)].push_back(position);
        // A member without points gets a position too, so it can start a walk, but with nothing in
        // the grid it is never found by one.
        m_position.emplace(id, position);
        m_members.push_back(std::move(member));
    }
}

SearchMemberIndex::Cell SearchMemberIndex::CellOf(double x, double y) const
{
    // floor keeps negative coordinates in cells of their own: with cell size 0.5, x 1.2 gives 2
    // and y -0.3 gives -1, not 0.
    const auto ix = static_cast<std::int64_t>(std::floor(x / m_cellSize));
    const auto iy = static_cast<std::int64_t>(std::floor(y / m_cellSize));
    return (static_cast<std::uint64_t>(ix) << 32) ^ (static_cast<std::uint64_t>(iy) & 0xffffffffu);
}

void SearchMemberIndex::AppendNear(const host::Point3d& p, std::vector<std::size_t>& out) const
{
    // Half a cell is added below so that each lookup aims at a cell's centre and rounding at an
    // edge cannot pick the neighbouring cell.
    const double cx = std::floor(p.x / m_cellSize), cy = std::floor(p.y / m_cellSize);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const auto cell =
                m_grid.find(CellOf((cx + dx + 0.5) * m_cellSize, (cy + dy + 0.5) * m_cellSize));
            if (cell == m_grid.end())
                continue;
            for (std::size_t position : cell->second)
                for (const host::Point3d& q : m_members[position].points)
                    if (q.DistanceTo(p) <= m_tolerance) {
                        // One match per listing is enough, yet a member filed under several points
                        // can still be appended repeatedly; the hops check in Around drops the
                        // repeats.
                        out.push_back(position);
                        break;
                    }
        }
    }
}

host::ObjectIdList SearchMemberIndex::Around(host::ObjectId part, int pieceHops) const
{
    // A breadth-first walk where stepping into a route piece costs one hop and anything else
    // none; each member keeps the fewest hops it was reached with.
    std::unordered_map<std::size_t, int> hops;
    std::deque<std::pair<std::size_t, int>> queue;
    std::vector<std::size_t> nearby;
    const auto reach = [&](const std::vector<host::Point3d>& from, int fromHops) {
        nearby.clear();
        for (const host::Point3d& p : from)
            AppendNear(p, nearby);
        for (std::size_t position : nearby) {
            const int h = fromHops + (m_members[position].piece ? 1 : 0);
            const auto found = hops.find(position);
            if (found != hops.end() && found->second <= h)
                continue;
            hops[position] = h;
            // Steps without cost go to the front, so the queue stays ordered by hops and cheaper
            // routes are expanded first.
            if (h == fromHops)
                queue.emplace_front(position, h);
            else
                queue.emplace_back(position, h);
        }
    };
    const auto start = m_position.find(part);
    if (start != m_position.end()) {
        hops[start->second] = 0;
        queue.emplace_back(start->second, 0);
    } else {
        // A part outside the group starts from its own points and is not in the result itself.
        reach(QueryPointsOf(part), 0);
    }
    std::vector<host::Point3d> from;
    while (!queue.empty()) {
        const auto [position, h] = queue.front();
        queue.pop_front();
        // Skips entries overtaken by a cheaper route. A member over the limit is listed but not
        // expanded: with pieceHops 1, the second piece in a row is returned and the walk stops
        // there.
        if (hops[position] != h || h > pieceHops)
            continue;
        const Member& member = m_members[position];
        from = member.points;
        if (member.hasOrigin)
            from.push_back(member.origin);
        reach(from, h);
    }
    std::vector<std::size_t> positions;
    positions.reserve(hops.size());
    // Only the starting member can be here without points.
    for (const auto& [position, h] : hops)
        if (!m_members[position].points.empty())
            positions.push_back(position);
    // The map has no fixed order, so sorting positions is what restores member order.
    std::sort(positions.begin(), positions.end());
    host::ObjectIdList out;
    out.reserve(positions.size());
    for (std::size_t position : positions)
        out.push_back(m_members[position].id);
    return out;
}
