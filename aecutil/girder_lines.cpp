// The shared line tests of the girder measurement.
#include "aecutil/girder_lines.h"

#include "host/db/entities/intersections.h"

#include <cmath>
#include <vector>

namespace aecutil::girder {

bool IsLevel(const host::Line& line)
{
    return std::abs(std::abs(line.Start().z) - std::abs(line.End().z)) <= kTolerance;
}

bool IsVertical(const host::Line& line)
{
    // The plan position must match exactly, while the heights must differ by more than the
    // tolerance, so no line is both level and vertical.
    return line.Start().x == line.End().x && line.Start().y == line.End().y && !IsLevel(line);
}

std::optional<host::Point3d> PlanCrossing(const host::Line& line, const host::Point3d& start,
                                          const host::Point3d& end)
{
    const host::Line axis(start, end);
    // Both lines are extended, so the crossing may lie beyond their drawn ends. A failed
    // intersection is treated like parallel lines.
    std::vector<host::Point3d> points;
    if (host::IntersectWithProjected(line, axis, host::Intersect::ExtendBoth, host::Vector3d::kZAxis,
                                     points) != host::Status::Ok ||
        points.empty())
        return std::nullopt;
    return points.front();
}

}  // namespace aecutil::girder
