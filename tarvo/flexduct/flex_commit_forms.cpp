// The route core's commit-side services.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace {

// Serves the end of a route command: it lists the parts of a route group in walking order, hides
// parts around riser symbols, rebuilds a route piece through a symbol, and reads or writes part
// attributes. The walk rests on FlexFormsGroupPoints, which reads the members' connection points
// up front and finds touching members through a grid, while KDuctCore_CollectPlanParts keeps the
// queue and the visited marks. The services share no state in memory; each works on the ids it is
// handed.
constexpr int kFlexFormsRouteKind = 2;

// Where a route part ends for the linked document: a route piece's second route point, else the
// part's insertion point.
host::Point3d FlexFormsPartEnd(host::ObjectId part)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(part, start, end, false) == 0)
        return end;
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

// The connection points of a route group's members, each member read once, with a grid of
// tolerance-sized cells over them: a walk over a large group then tests only the members near a
// part instead of reading the whole group again at every step.
class FlexFormsGroupPoints {
public:
    explicit FlexFormsGroupPoints(const host::ObjectIdList& members)
    {
        double aboveOne = 0.0;
        double otherwise = 0.0;
        double scale = 0.0;
        KxComn_getTolerance(&aboveOne, &otherwise);
        (void)KxComn_GetScale(&scale);
        // One limit holds above scale 1, the other at 1 and below, which also covers a scale left
        // at 0.
        m_tolerance = scale > 1.0 ? aboveOne : otherwise;
        // The lower bound keeps CellOf from dividing by zero. A cell is never smaller than the
        // tolerance, which the search over neighbouring cells relies on.
        m_cell = std::max(m_tolerance, 0.001);
        m_points.resize(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            m_index.emplace(members[i], i);
            host::ObjectId id = members[i];
            // A member whose points cannot be read keeps its place in the list with no points, so
            // positions still match and nothing touches it.
            if (KxComn_GetConnectPoint(id, m_points[i], KXCONECT_LAYER.c_str(), nullptr) != 0)
                m_points[i].clear();
            for (const host::Point3d& p : m_points[i])
                m_grid[CellKey(CellOf(p.x), CellOf(p.y))].push_back(i);
        }
    }

    // The member's position in the list; -1 when the id is no member.
    long IndexOf(host::ObjectId id) const
    {
        const auto found = m_index.find(id);
        return found == m_index.end() ? -1 : static_cast<long>(found->second);
    }

    // The members with a connection point within the tolerance of one of the member's own, point
    // by point and in member order, each once.
    void Touching(std::size_t index, std::vector<std::size_t>& out) const
    {
        out.clear();
        for (const host::Point3d& p : m_points[index]) {
            std::vector<std::size_t> near;
            const long cx = CellOf(p.x);
            const long cy = CellOf(p.y);
            // Two points within the tolerance are at most one cell apart on each axis, so nine
            // cells are enough: with cells of 1, x 2.9 lies in cell 2 and x 3.1 in cell 3.
            for (long dx = -1; dx <= 1; ++dx)
                for (long dy = -1; dy <= 1; ++dy) {
                    const auto cell = m_grid.find(CellKey(cx + dx, cy + dy));
                    if (cell == m_grid.end())
                        continue;
                    for (const std::size_t other : cell->second)
                        if (other != index && WithinTolerance(m_points[other], p))
                            near.push_back(other);
                }
            std::sort(near.begin(), near.end());
            for (const std::size_t other : near)
                if (std::find(out.begin(), out.end(), other) == out.end())
                    out.push_back(other);
        }
    }

private:
    long CellOf(double value) const { return static_cast<long>(std::floor(value / m_cell)); }
    static std::uint64_t CellKey(long x, long y)
    {
        // The cast to 32 bits keeps a negative y from spilling into the x half of the key.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    bool WithinTolerance(const std::vector<host::Point3d>& points, const host::Point3d& p) const
    {
        return std::any_of(points.begin(), points.end(), [&](const host::Point3d& q) {
            return q.DistanceTo(p) <= m_tolerance;
        });
    }

    double m_tolerance = 0.0;
    double m_cell = 0.001;
    std::vector<std::vector<host::Point3d>> m_points;
    std::unordered_map<host::ObjectId, std::size_t> m_index;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_grid;
};

bool FlexFormsIsRiserSymbol(host::ObjectId part)
{
    const int detail = KDuctCore_GetPartKindDetail(part);
    return detail >= 51 && detail <= 53;
}

}  // namespace

// Walks the group breadth first and fills parts and points in step, entry i of one belonging to
// entry i of the other. Members not reached through touching points are left out of the lists and
// the count. An early return leaves both lists empty and makes no model.
int KDuctCore_CollectPlanParts(host::ObjectId routeGroup, const host::ObjectIdList& routeParts,
                               host::ObjectIdList& parts, std::vector<host::Point3d>& points)
{
    parts.clear();
    points.clear();
    host::ObjectIdList members;
    if (routeGroup.IsNull() || routeParts.empty() ||
        RootComn_GetGroupMember(routeGroup, members) != 0)
        return 0;
    const FlexFormsGroupPoints group(members);
    // routeParts only supplies the start: its first id that belongs to the group.
    const auto first = std::find_if(routeParts.begin(), routeParts.end(),
                                    [&](host::ObjectId id) { return group.IndexOf(id) >= 0; });
    if (first == routeParts.end())
        return 0;
    // Route order: from the first part, each member reached from the ones before it.
    std::vector<bool> seen(members.size(), false);
    std::deque<std::size_t> open{static_cast<std::size_t>(group.IndexOf(*first))};
    seen[open.front()] = true;
    std::vector<std::size_t> touching;
    while (!open.empty()) {
        const std::size_t index = open.front();
        open.pop_front();
        const host::ObjectId part = members[index];
        parts.push_back(part);
        points.push_back(FlexFormsPartEnd(part));
        KDuctCore_Make3DModel(part, 0, 0);
        group.Touching(index, touching);
        for (const std::size_t next : touching)
            if (!seen[next]) {
                // Marked when queued, not when taken, or a member touching two earlier ones could
                // be queued twice. In a chain A-B-C started at B, B comes first, then A and C in
                // the order of B's points.
                seen[next] = true;
                open.push_back(next);
            }
    }
    return static_cast<int>(parts.size());
}

// The last count parts are tested, or the whole list when count is 0, negative or not below the
// size. With 5 parts and count 2 the tests run on positions 3 and 4.
void KDuctCore_HideAtRiserSymbols(int /*riserPreviewFlag*/, int count,
                                  const host::ObjectIdList& routeParts)
{
    const std::size_t size = routeParts.size();
    const std::size_t from = count <= 0 || static_cast<std::size_t>(count) >= size
                                 ? 0
                                 : size - static_cast<std::size_t>(count);
    // Starting no lower than 1 keeps i - 1 in the list; the first part is not tested itself, only
    // hidden as the neighbour of the second.
    for (std::size_t i = std::max<std::size_t>(from, 1); i < size; ++i) {
        if (!FlexFormsIsRiserSymbol(routeParts[i]))
            continue;
        (void)KxceComn_AutoHideEntity(routeParts[i - 1]);
        (void)KxceComn_AutoHideEntity(routeParts[i]);
    }
}

host::ObjectId KDuctCore_MergeThroughSymbol(KDuctLineMaker maker, host::ObjectId pieceA,
                                            host::ObjectId pieceB, host::ObjectId& replaced,
                                            const host::Point3d& start, const host::Point3d& end,
                                            int /*flag*/, int kind)
{
    for (const host::ObjectId piece : {pieceA, pieceB}) {
        host::Point3d a;
        host::Point3d b;
        if (RuleComn_rootPoint(piece, a, b, false) != 0 ||
            !RuleComn_isDirection(a, b, start, end, true))
            continue;
        // The new piece starts at the point lying farther from end: with points at 0 and 100 on a
        // line and end at 150, the one at 0 is kept and the piece spans 150.
        const host::Point3d farEnd = a.DistanceTo(end) >= b.DistanceTo(end) ? a : b;
        // The merge keeps the piece's records and writes its new measured length.
        const host::ObjectId rebuilt = RuleComn_rootMerge(maker, piece, farEnd, end, 0, kind);
        // A failed merge ends the search without trying the other piece, and replaced stays as it
        // was.
        if (rebuilt.IsNull())
            return {};
        replaced = piece;
        return rebuilt;
    }
    return {};
}

double KDuctCore_GetEquipmentConnectHeight(host::ObjectId part)
{
    std::wstring text;
    DuctCore_GetAttrValue(part, L"S401", text);
    // S401 is read as a decimal number here, while KDuctCore_GetConnectPointLevel takes it as a
    // whole one.
    return host::WtoF(text.c_str());
}

int KDuctCore_SetPartAttr(host::ObjectId part, const std::wstring& attrId,
                          const std::wstring& value)
{
    return DuctCore_SetEntityAttr(part, attrId, value);
}
