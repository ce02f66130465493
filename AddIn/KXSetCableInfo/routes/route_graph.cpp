/*
 * Turns the drawing's entities into a graph of touching elements and searches it for routes. The
 * constructor reads each entity into an element whose index is its position in the entity list,
 * and files its connection points by cell; Neighbours then compares points of nearby cells only
 * and keeps the answer. A search walks these lists depth first, with the path, the on-path marks
 * and the running length changed together on each step and restored on the way back. Lengths are
 * in millimetres throughout.
 */
#include "AddIn/KXSetCableInfo/routes/route_graph.h"

#include "AddIn/KXSetCableInfo/routes/cable_items.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace cableinfo {

namespace {

// Larger than the tolerance, so that a point's matches lie in its own or a next cell.
constexpr double kCellSize = 0.5;
// The tolerance is inclusive; the margin keeps 0.2 written as a difference of decimals in.
constexpr double kToleranceMargin = 1e-9;

// Measured in all three axes, while the cells divide x and y only, so elements one above the other
// share a cell and are told apart here.
double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

RouteElement ReadElement(host::ObjectId id)
{
    RouteElement element;
    element.id = id;
    (void)KxComn_GetConnectPoint(id, element.points, KXCONECT_LAYER.c_str(), &element.partName);
    // The block name stands in only when the connection points gave no part name; lengths and log
    // words depend on this name's prefix.
    if (element.partName.empty()) {
        wchar_t name[512] = {};
        if (KxComn_GetIDByBlockName(id, name) == 0)
            element.partName = name;
    }
    (void)RootComn_GetBlockRootKind(id, element.kind);
    element.items = ReadAttributeList(id);
    element.equipmentLengthM = host::WtoF(CableItemValue(element.items, L"S225").value_or(L""));
    element.pieceLengthMm = host::WtoI(CableItemValue(element.items, L"S304").value_or(L""));
    element.level = host::WtoF(CableItemValue(element.items, L"S401").value_or(L""));
    return element;
}

}  // namespace

// Elements of every kind are filed, since the kind is tested at lookup. An element is filed once
// per point, so a cell may hold its index several times. The neighbour table gets its final size
// here and must not be resized later, because Search holds references into it.
CableRouteGraph::CableRouteGraph(const host::ObjectIdList& entities)
{
    m_elements.reserve(entities.size());
    for (host::ObjectId id : entities) {
        const int index = static_cast<int>(m_elements.size());
        m_indexById.emplace(id.Bits(), index);
        m_elements.push_back(ReadElement(id));
        for (const host::Point3d& p : m_elements.back().points)
            m_cells[CellOf(p)].push_back(index);
    }
    m_neighbours.resize(m_elements.size());
}

CableRouteGraph::CellKey CableRouteGraph::CellOf(const host::Point3d& p)
{
    // Rounding down keeps the cells equally wide on both sides of zero: x = -0.1 falls in cell -1
    // and x = 0.1 in cell 0. Points within the tolerance are therefore at most one cell apart.
    return {static_cast<std::int64_t>(std::floor(p.x / kCellSize)),
            static_cast<std::int64_t>(std::floor(p.y / kCellSize))};
}

std::optional<int> CableRouteGraph::IndexOf(host::ObjectId id) const
{
    const auto it = m_indexById.find(id.Bits());
    if (it == m_indexById.end())
        return std::nullopt;
    return it->second;
}

// Only the candidate's kind is tested, not the node's own, so a search may start from an element
// of another kind but can never arrive at one.
const std::vector<int>& CableRouteGraph::Neighbours(int index)
{
    if (m_neighbours[index])
        return *m_neighbours[index];
    std::vector<int> found;
    std::vector<int> near;
    for (const host::Point3d& p : m_elements[index].points) {
        near.clear();
        const CellKey centre = CellOf(p);
        // The point may lie at the edge of its cell, so the eight cells around it are searched as
        // well.
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto cell = m_cells.find({centre.x + dx, centre.y + dy});
                if (cell == m_cells.end())
                    continue;
                for (int other : cell->second) {
                    const RouteElement& candidate = m_elements[other];
                    if (other == index || (candidate.kind != 0 && candidate.kind != 3))
                        continue;
                    const bool touches = std::any_of(
                        candidate.points.begin(), candidate.points.end(), [&](const auto& q) {
                            return Distance(p, q) <= kConnectTolerance + kToleranceMargin;
                        });
                    if (touches)
                        near.push_back(other);
                }
            }
        // Each point takes its touching elements in graph order, as a pass over the graph would.
        std::sort(near.begin(), near.end());
        // An element with several points in these cells was added once for each; after sorting,
        // the repeats are adjacent and drop out. One already found through an earlier point keeps
        // its earlier place.
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (int other : near)
            if (std::find(found.begin(), found.end(), other) == found.end())
                found.push_back(other);
    }
    m_neighbours[index] = std::move(found);
    return *m_neighbours[index];
}

// The kind decides before the name: equipment with S225 = 1.5 counts 1500 even if its part name
// begins "RT".
double CableRouteGraph::BaseLengthMm(int index) const
{
    const RouteElement& element = m_elements[index];
    if (element.kind == 0)
        return element.equipmentLengthM * 1000.0;
    return element.partName.starts_with(L"RT") ? element.pieceLengthMm : 0.0;
}

double CableRouteGraph::ElementLengthMm(const std::vector<int>& path, std::size_t i) const
{
    const RouteElement& element = m_elements[path[i]];
    double length = BaseLengthMm(path[i]);
    // Only equipment at an end gets the level difference, and a lone element has no neighbour to
    // compare with. In a path of two, each end is compared with the other. S401 is added
    // unconverted, so it counts as millimetres.
    if (element.kind == 0 && path.size() >= 2) {
        if (i == 0)
            length += std::abs(element.level - m_elements[path[1]].level);
        else if (i + 1 == path.size())
            length += std::abs(element.level - m_elements[path[i - 1]].level);
    }
    return length;
}

double CableRouteGraph::PathLengthMm(const std::vector<int>& path) const
{
    double total = 0.0;
    for (std::size_t i = 0; i < path.size(); ++i)
        total += ElementLengthMm(path, i);
    return total;
}

CableRouteSearch::CableRouteSearch(CableRouteGraph& graph, bool shortest, int& callCount)
    : m_graph(graph), m_shortest(shortest), m_calls(callCount)
{
}

// Resets everything but the call count, which belongs to the caller and runs on. Both indexes must
// be valid. The start is marked as on the path, so a search from an element to itself returns an
// empty route, and the best total then stays at kNoDistance.
std::vector<int> CableRouteSearch::Find(int from, int to)
{
    m_target = to;
    m_best.assign(m_graph.Size(), kNoDistance);
    m_onPath.assign(m_graph.Size(), 0);
    m_path = {from};
    m_onPath[from] = 1;
    m_baseSum = m_graph.BaseLengthMm(from);
    m_result.clear();
    m_bestTotal = kNoDistance;
    Search(from);
    return m_result;
}

// The path's length from the running sum of the elements' own parts and the two end terms.
double CableRouteSearch::CurrentLength() const
{
    // Gives the same length as PathLengthMm without walking the path again. Equipment with S225 =
    // 1.5 and level 3000, followed by an "RT" piece of 2000 at level 2500, makes 1500 + 2000 + 500
    // = 4000. The last element's term is 0 unless it is equipment.
    double length = m_baseSum;
    if (m_path.size() >= 2) {
        const auto endTerm = [&](std::size_t end, std::size_t next) {
            const RouteElement& element = m_graph.Element(m_path[end]);
            return element.kind == 0 ? std::abs(element.level - m_graph.Element(m_path[next]).level)
                                     : 0.0;
        };
        length += endTerm(0, 1) + endTerm(m_path.size() - 1, m_path.size() - 2);
    }
    return length;
}

void CableRouteSearch::Search(int node)
{
    ++m_calls;
    if (!m_shortest && !m_result.empty())
        return;
    // Stays valid through the recursion: a list once made is never changed or moved.
    const std::vector<int>& neighbours = m_graph.Neighbours(node);
    for (int next : neighbours) {
        // Keeps the path free of loops, so an element occurs in a route at most once.
        if (m_onPath[next])
            continue;
        m_path.push_back(next);
        m_onPath[next] = 1;
        m_baseSum += m_graph.BaseLengthMm(next);
        const double length = CurrentLength();
        // Equal lengths are cut too, so of two equally short routes the one found first stays,
        // which makes the neighbour order matter. As the table starts at kNoDistance, the shortest
        // setting also rejects any route of that length or more.
        const bool cut = m_shortest && length >= m_best[next];
        if (!cut) {
            m_best[next] = length;
            if (next == m_target) {
                if (!m_shortest || length <= m_bestTotal) {
                    m_result = m_path;
                    m_bestTotal = length;
                }
            } else if (m_graph.Element(next).kind != 0 && (!m_shortest || length < m_bestTotal)) {
                Search(next);
            }
        }
        // Undoes the step for cut and followed branches alike, before the early exit below, so the
        // caller finds its path, marks and sum as they were.
        m_baseSum -= m_graph.BaseLengthMm(next);
        m_onPath[next] = 0;
        m_path.pop_back();
        if (!m_shortest && !m_result.empty())
            break;
    }
}

}  // namespace cableinfo
