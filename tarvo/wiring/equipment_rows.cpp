// The order, directions and rows of the equipment wired by the standard-equipment wiring.
#include "tarvo/wiring/equipment_rows.h"

#include "tarvo/wiring/wiring_support.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace tarvo::wiring {
namespace {

constexpr double kRowYTolerance = 0.1;
constexpr double kRowHitRadius = 0.625;

// The tolerant comparisons below are not strict weak orders, so the lists are sorted by
// insertion: stable, and well defined for any comparison (the lists are small).
template <typename T, typename Less>
void InsertionSortEquipment(std::vector<T>& items, Less less)
{
    // Each item moves left past the neighbours it is less than and stops at the first one it is
    // not less than, so equal items keep their order.
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t at = i;
        while (at > 0 && less(item, items[at - 1])) {
            items[at] = items[at - 1];
            --at;
        }
        items[at] = item;
    }
}

// The tolerance makes the order intransitive: of the Y values 0, 0.08 and 0.16, neighbours compare
// by X, but the first and the last compare by Y.
bool LowerEquipmentFirst(const EquipmentPoint& a, const EquipmentPoint& b)
{
    if (std::fabs(a.point.y - b.point.y) <= kRowYTolerance)
        return a.point.x < b.point.x;
    return a.point.y < b.point.y;
}

struct RowHit {
    int item = 0;
    host::Point3d point;
    bool byY = false;
};

// The cross product of the offset with the unit direction gives the distance. For direction 0
// through the origin, the point (5, 0.5) is 0.5 away and so within kRowHitRadius.
double DistanceFromRowLine(const host::Point3d& origin, double direction, const host::Point3d& p)
{
    const double radians = WiringDegToRad(direction);
    const double ux = std::cos(radians);
    const double uy = std::sin(radians);
    return std::fabs((p.x - origin.x) * uy - (p.y - origin.y) * ux);
}

// points[first] must hold a point, and used must have one flag per point. Flags are set only for
// parts that go into the row.
std::optional<EquipmentRow> CollectEquipmentRow(
    const std::vector<std::optional<host::Point3d>>& points, double direction,
    const EquipmentRowMode& mode, int first, std::vector<int>& used)
{
    const host::Point3d& origin = *points[static_cast<std::size_t>(first)];
    std::vector<RowHit> hits;
    for (std::size_t j = 0; j < points.size(); ++j) {
        if (static_cast<int>(j) == first || used[j] != 0 || !points[j])
            continue;
        RowHit hit{static_cast<int>(j), *points[j], false};
        // In free mode a part off the line is kept as well and is marked for ordering by the row
        // axis; in ray mode it is left for a later row.
        if (DistanceFromRowLine(origin, direction, *points[j]) > kRowHitRadius) {
            if (!mode.freeMode)
                continue;
            hit.byY = mode.rowAngle == 90;
        }
        // The starting part enters the row together with its first companion, so a part standing
        // alone leaves hits empty and its own flag at 0.
        if (hits.empty()) {
            hits.push_back({first, origin, false});
            used[static_cast<std::size_t>(first)] = 1;
        }
        hits.push_back(hit);
        used[j] = 1;
    }
    if (hits.empty())
        return std::nullopt;
    InsertionSortEquipment(hits, [](const RowHit& a, const RowHit& b) {
        return CompareRowPoints({a.point.x, a.point.y, a.byY}, {b.point.x, b.point.y, b.byY}) < 0;
    });
    EquipmentRow row;
    for (const RowHit& hit : hits) {
        row.items.push_back(hit.item);
        row.points.push_back(hit.point);
    }
    return row;
}

}  // namespace

// The first sort finds the base part, the second orders by distance from it. Points (0, 0), (10,
// 1) and (0, 3) come out as (0, 0), (0, 3), (10, 1). Equal distances keep the lower-first order
// because the sort is stable.
std::vector<EquipmentPoint> OrderEquipmentForWiring(std::vector<EquipmentPoint> parts)
{
    InsertionSortEquipment(parts, &LowerEquipmentFirst);
    if (parts.empty())
        return parts;
    const host::Point3d base = parts.front().point;
    InsertionSortEquipment(parts, [&base](const EquipmentPoint& a, const EquipmentPoint& b) {
        return a.point.DistanceTo(base) < b.point.DistanceTo(base);
    });
    return parts;
}

// Cutting instead of rounding keeps the result below 360: 359.9996 gives 359.999, where rounding
// would give 360.
double TruncateToThousandths(double degrees)
{
    return std::trunc(degrees * 1000.0) / 1000.0;
}

std::vector<double> EquipmentDirections(const std::vector<EquipmentPoint>& ordered)
{
    std::vector<double> directions;
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        const host::Point3d& base = ordered.front().point;
        const host::Point3d& p = ordered[i].point;
        // atan2 gives -180 to 180, so a part straight below the base comes out as -90 and is
        // stored as 270. A part on the same point as the base gives 0.
        double degrees = WiringRadToDeg(std::atan2(p.y - base.y, p.x - base.x));
        if (degrees < 0)
            degrees += 360.0;
        const double angle = TruncateToThousandths(degrees);
        if (FindDoubleFrom(directions, angle, 0) < 0)
            directions.push_back(angle);
    }
    InsertionSortEquipment(directions, [](double a, double b) { return a < b; });
    return directions;
}

std::vector<EquipmentRow> BuildEquipmentRows(const std::vector<std::optional<host::Point3d>>& points,
                                             double direction, const EquipmentRowMode& mode,
                                             std::vector<int>& used)
{
    used.assign(points.size(), 0);
    while (direction >= 360.0)
        direction -= 360.0;
    std::vector<EquipmentRow> rows;
    // Parts collected by an earlier row are passed over, so a part belongs to at most one row, and
    // the rows follow the order of their starting parts.
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (used[k] != 0 || !points[k])
            continue;
        if (auto row = CollectEquipmentRow(points, direction, mode, static_cast<int>(k), used))
            rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace tarvo::wiring
