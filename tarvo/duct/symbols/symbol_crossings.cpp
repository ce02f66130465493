// Crossing helpers of the route-end and level-change symbols.
#include "tarvo/duct/symbols/symbol_crossings.h"

#include "tarvo/common/routines/route_part_geometry.h"

#include "kxcomn/data/curve_intersections.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <array>
#include <utility>
#include <vector>


void DuctCore_IntersectQuadEdges(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& q1, const host::Point3d& q2,
                                 const host::Point3d& q3, const host::Point3d& q4, int& edge,
                                 host::Point3d& point)
{
    constexpr int kWithinBoth = 0;
    const std::array<std::pair<const host::Point3d*, const host::Point3d*>, 4> edges = {
        {{&q1, &q2}, {&q2, &q3}, {&q3, &q4}, {&q4, &q1}}};
    edge = -1;
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        host::Point3d crossing;
        if (IntersectSegmentsFlat(start, end, *edges[i].first, *edges[i].second, crossing,
                                  kWithinBoth) == 0) {
            edge = i;
            point = crossing;
            return;
        }
    }
}

int DuctCore_IntersectCircleFirst(const host::Point3d& start, const host::Point3d& end,
                                  const host::Point3d& centre, double radius,
                                  host::Point3d& point)
{
    constexpr int kNeitherExtended = 0;
    std::vector<host::Point3d> crossings;
    const int result =
        RootComn_IntersectionCircleAndLine(centre, radius, start, end, crossings, kNeitherExtended);
    if (result != 0)
        return result;
    if (crossings.empty())
        return -1;
    point = crossings.front();
    return 0;
}

int DuctCore_MakeCurrentPropsLine(std::unique_ptr<host::Line>& line, const host::Point3d& start,
                                  const host::Point3d& end)
{
    line = std::make_unique<host::Line>(start, end);
    line->SetDatabaseDefaults();
    return 0;
}
