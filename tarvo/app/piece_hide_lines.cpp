// Joining the hidden-line members of an exploded route piece into one outline.
#include "tarvo/app/piece_hide_lines.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <algorithm>
#include <deque>

namespace {

constexpr double kPointTolerance = 0.1;

bool SegmentHolds(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    const double lengthSqrd = dx * dx + dy * dy + dz * dz;
    double t = 0.0;
    if (lengthSqrd > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / lengthSqrd, 0.0,
                       1.0);
    const host::Point3d foot{a.x + t * dx, a.y + t * dy, a.z + t * dz};
    return foot.DistanceTo(p) <= kPointTolerance;
}

}  // namespace

bool CombinePieceHideLines(std::vector<std::unique_ptr<host::Entity>>& members,
                           const host::Point3d& c1, const host::Point3d& c2)
{
    std::deque<host::Point3d> points;
    std::vector<std::size_t> removals;
    bool centreLine = false;
    for (std::size_t i = members.size(); i-- > 0;) {
        const host::Entity* member = members[i].get();
        if (!member)
            continue;
        if (const auto* line = dynamic_cast<const host::Line*>(member)) {
            if (line->Layer() == KXCENTERLINE_LAYER)
                centreLine = true;
            if (line->Layer() != KXHIDE_LAYER)
                continue;
            const auto start = line->StartPoint();
            const auto end = line->EndPoint();
            if (start && end) {
                if (SegmentHolds(*start, *end, c1) && !points.empty()) {
                    points.push_front(*end);
                    points.push_front(*start);
                } else if (SegmentHolds(*start, *end, c2)) {
                    points.push_back(*start);
                    points.push_back(*end);
                }
            }
            removals.push_back(i);
        } else if (dynamic_cast<const host::Polyline*>(member) && member->Layer() == KXHIDE_LAYER) {
            points.clear();
            break;
        }
    }
    if (points.size() != 4)
        return centreLine;

    // removals runs from the back, so erasing in its order keeps the other indexes valid.
    for (const std::size_t i : removals)
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
    const bool secondLeft = RuleComn_isSide(c1, c2, points[1]) == 2;
    const bool fourthLeft = RuleComn_isSide(c1, c2, points[3]) == 2;
    const host::Point3d corners[] = {
        secondLeft ? points[1] : points[0], fourthLeft ? points[3] : points[2],
        fourthLeft ? points[2] : points[3], secondLeft ? points[0] : points[1]};
    auto outline = std::make_unique<host::Polyline>();
    for (int k = 0; k < 4; ++k)
        (void)outline->AddVertexAt(k, {corners[k].x, corners[k].y});
    (void)outline->SetClosed(true);
    (void)outline->SetLayer(KXHIDE_LAYER);
    members.push_back(std::move(outline));
    return centreLine;
}
