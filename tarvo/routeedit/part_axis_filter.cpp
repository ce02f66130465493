// The filter of points on a route part's axis.
#include "tarvo/routeedit/part_axis_filter.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/routeedit/route_edit_shared.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSmallestTolerance = 4.0;

double PartSize(host::ObjectId part)
{
    CAttributeData attributes;
    const double diameter = host::WtoF(attributes.GetValueAttID(part, L"S120"));
    if (diameter > 0.0)
        return diameter;
    return host::WtoF(attributes.GetValueAttID(part, L"S121"));
}

bool LiesOnAxis(const host::Point3d& point, const host::Point3d& first,
                const host::Point3d& second, double tolerance)
{
    const host::Vector3d axis(second.x - first.x, second.y - first.y, 0.0);
    const host::Vector3d toPoint(point.x - first.x, point.y - first.y, 0.0);
    const double length = axis.Length();
    if (length == 0.0)
        return toPoint.Length() <= tolerance;
    const double along = toPoint.DotProduct(axis) / length;
    const double across = std::fabs(axis.x * toPoint.y - axis.y * toPoint.x) / length;
    return across <= tolerance && along >= -tolerance && along <= length + tolerance;
}

}  // namespace

void FilterPointsOnPartAxis(host::ObjectId part, const host::Point3d& /*origin*/,
                            std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> connections;
    GetRouteConnectPoints(part, connections);
    if (connections.size() < 2) {
        points.clear();
        return;
    }
    if (points.empty())
        return;
    const double tolerance = std::max(PartSize(part) / 4.0, kSmallestTolerance);
    std::erase_if(points, [&](const host::Point3d& point) {
        return !LiesOnAxis(point, connections[0], connections[1], tolerance);
    });
}
