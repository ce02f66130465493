// The reducer shift of the duct route commit.
#include "tarvo/duct/route/route_commit_reducer.h"

#include "tarvo/duct/linked/linked_records.h"

#include "host/geom/point_vector.h"

#include <limits>
#include <vector>

int DuctCore_GetReducerShift(host::ObjectId reducer, const host::Point3d& start,
                             const host::Point3d& end, host::Vector3d& shift)
{
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(reducer);
    double nearest = std::numeric_limits<double>::infinity();
    for (const host::Point3d& point : points) {
        for (const host::Point3d& lineEnd : {start, end}) {
            const double distance = point.DistanceTo(lineEnd);
            if (distance < nearest) {
                nearest = distance;
                shift = point - lineEnd;
            }
        }
    }
    return points.empty() ? -1 : 0;
}
