// The swap of hidden crossings.
#include "tarvo/routeedit/hidden/hide_change.h"

#include "tarvo/common/routines/document_focus.h"
#include "tarvo/routeedit/edit/hidden_stretch_quads.h"
#include "tarvo/routeedit/hidden/hide_picks.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// In drawing units, measured in plan; a distance of exactly 0.5 still counts as on the axis.
constexpr double kCrossingOnAxisSlack = 0.5;

struct ChangeAxis {
    host::Point3d start, end;
};

std::optional<ChangeAxis> ChangeAxisOf(host::ObjectId id)
{
    ChangeAxis axis;
    if (RuleComn_rootPoint(id, axis.start, axis.end, false) != 0)
        return std::nullopt;
    return axis;
}

// Whether p lies on the segment within the slack, in plan.
bool IsOnChangeAxis(const ChangeAxis& axis, const host::Point3d& p)
{
    const double dx = axis.end.x - axis.start.x, dy = axis.end.y - axis.start.y;
    const double length2 = dx * dx + dy * dy;
    // t is the position of p's foot along the axis, 0 at the start and 1 at the end. An axis
    // without length in plan takes 0, which avoids the division and measures from its start.
    double t = length2 > 0.0 ? ((p.x - axis.start.x) * dx + (p.y - axis.start.y) * dy) / length2
                             : 0.0;
    // Clamping makes the ends count as nearest points. On an axis from (0,0) to (10,0), the point
    // (10.2,0.3) gives t = 1.02, clamped to 1, and lies 0.36 from the end, so it holds; (10.6,0)
    // does not.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(axis.start.x + t * dx - p.x, axis.start.y + t * dy - p.y) <=
           kCrossingOnAxisSlack;
}

// Whether the box of some four-corner area of quads strictly holds p.
bool StretchHolds(const std::vector<host::Point3d>& quads, const host::Point3d& p)
{
    // Corners come in fours; a leftover group of fewer is ignored. The box is parallel to the
    // axes, so for a turned area it is larger than the area itself.
    for (std::size_t at = 0; at + 4 <= quads.size(); at += 4) {
        host::Extents3d box(quads[at], quads[at + 1]);
        box.AddPoint(quads[at + 2]);
        box.AddPoint(quads[at + 3]);
        if (RuleComn_PtInRect(box, p) == 1)
            return true;
    }
    return false;
}

const host::CodedList& HideChangeFilter()
{
    // Static because its address is handed to the selection call; it is built once, on first use.
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

}  // namespace

std::vector<std::pair<host::ObjectId, host::ObjectId>> HiddenCrossingPairs(
    const host::ObjectIdList& ids)
{
    std::vector<std::pair<host::ObjectId, host::ObjectId>> pairs;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Starting at i + 1 meets each pair of positions once and never pairs a position with
        // itself.
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            const host::ObjectId p = ids[i], q = ids[j];
            std::vector<host::Point3d> quadsP, quadsQ;
            const bool hasP = GetHiddenStretchQuads(p, quadsP) == 0;
            const bool hasQ = GetHiddenStretchQuads(q, quadsQ) == 0;
            if (!hasP && !hasQ)
                continue;
            const std::optional<ChangeAxis> axisP = ChangeAxisOf(p), axisQ = ChangeAxisOf(q);
            if (!axisP || !axisQ)
                continue;
            host::Point3d crossing;
            if (RootComn_IntersectionLineAndLine(axisP->start, axisP->end, axisQ->start,
                                                 axisQ->end, crossing) != 0)
                continue;
            // Lying on one of the two pieces is enough; a crossing off both is dropped.
            if (!IsOnChangeAxis(*axisP, crossing) && !IsOnChangeAxis(*axisQ, crossing))
                continue;
            // One entry at most per pair: when both pieces have a stretch over the crossing, p,
            // the earlier in the selection, is taken as hidden.
            if (hasP && StretchHolds(quadsP, crossing))
                pairs.emplace_back(p, q);
            else if (hasQ && StretchHolds(quadsQ, crossing))
                pairs.emplace_back(q, p);
        }
    }
    return pairs;
}

std::size_t SwapHiddenCrossings(const host::ObjectIdList& ids)
{
    // The full list is made before the first swap, because swapping changes the hidden stretches
    // the search reads. Searching between swaps could find a swapped pair again and turn it back.
    const auto pairs = HiddenCrossingPairs(ids);
    for (const auto& [hidden, upper] : pairs)
        HideLowerUnderUpper(hidden, upper);
    return pairs.size();
}

void HideChangeCommand()
{
    tarvo::PostActivateToDocument();
    auto set = host::SelectionSet::Select(L"", &HideChangeFilter());
    if (!set)
        return;
    // A single selected piece forms no pair, so nothing changes.
    const host::ObjectIdList ids = set->Ids();
    if (!ids.empty())
        (void)SwapHiddenCrossings(ids);
}
