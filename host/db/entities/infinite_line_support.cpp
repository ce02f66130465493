// Shared rules of construction lines and rays.
#include "host/db/entities/infinite_line_support.h"

#include <algorithm>

#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/line.h"

namespace host::geometry {

// Moves a base point with its direction, and turns split parameters into line pieces: SortedCuts
// yields the ascending list that AppendLinesBetween walks pair by pair. The transform writes its
// outputs only after the direction passes, so a failure changes neither.
Status TransformBaseAndDirection(const Matrix3d& m, Point3d& base, Vector3d& direction)
{
    const Vector3d moved = m * direction;
    if (moved.IsZeroLength())
        return Status::NotApplicable;
    base = m * base;
    direction = moved.Normal();
    return Status::Ok;
}

std::vector<double> SortedCuts(const std::vector<double>& params, double floor)
{
    const double tol = GetTolerance().equalPoint;
    std::vector<double> cuts;
    for (double p : params) {
        if (p > floor + tol)
            cuts.push_back(p);
    }
    std::sort(cuts.begin(), cuts.end());
    // Needs the sorted order, as b - a is not made absolute. With floor 0 and tol 0.1, {5, 0.05,
    // 2.05, 2} gives {2, 5}.
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [tol](double a, double b) { return b - a <= tol; }),
               cuts.end());
    return cuts;
}

void AppendLinesBetween(const Entity& source, const Point3d& base, const Vector3d& direction,
                        const std::vector<double>& cuts,
                        std::vector<std::unique_ptr<Entity>>& parts)
{
    // Writing i + 1 keeps the unsigned test right for an empty list; fewer than two cuts add
    // nothing.
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        auto line =
            std::make_unique<Line>(base + direction * cuts[i], base + direction * cuts[i + 1]);
        CopyEntityProperties(source, *line);
        parts.push_back(std::move(line));
    }
}

}  // namespace host::geometry
