// The reducer shift of the duct route commit.
#include "tarvo/duct/route/route_commit_reducer.h"

#include "tarvo/duct/linked/linked_records.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <limits>
#include <optional>
#include <vector>

// Tries each connect point against both line ends and keeps the vector from the closest end to its
// point, so adding shift to the line puts that end on the reducer. On a tie the first pair found
// stays. With no connect points it returns -1 and leaves shift unwritten.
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

namespace {

// Whether the route piece runs along the reducer's direction (whole degrees, either way).
bool PieceRunsAlongReducer(host::ObjectId piece, int reducerAngle)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return false;
    // Drawing direction doesn't matter: for a reducer at 350, a piece at 350 or at (350 + 180) %
    // 360 = 170 matches, but one at 349 does not.
    const int along = RuleComn_getIntAngle(start, end);
    return along == reducerAngle || along == (reducerAngle + 180) % 360;
}

}  // namespace

// Returns the index of the route piece to join and moves line onto the reducer; start and end
// receive the line's final ends even if no shift was found.
int DuctCore_AlignReducerJoin(host::ObjectId block, const host::ObjectIdList& route,
                              host::Line& line, host::Point3d& start, host::Point3d& end)
{
    std::optional<std::size_t> last;
    std::optional<std::size_t> before;
    // Walks backwards, so with RT pieces at 1, 3 and 4, last is 4 and before is 3. Testing i
    // before the decrement keeps the unsigned index from wrapping on an empty route.
    for (std::size_t i = route.size(); i-- > 0;) {
        if (!tarvo::duct::NameBegins(tarvo::duct::PartNameOf(route[i]), L"RT"))
            continue;
        if (!last)
            last = i;
        else {
            before = i;
            break;
        }
    }
    // 0 also comes back when no RT piece exists, so callers can't tell that from a match at index
    // 0.
    int index = last ? static_cast<int>(*last) : 0;
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(block);
    if (points.size() >= 2 && last && before) {
        const int reducerAngle = RuleComn_getIntAngle(points[0], points[1]);
        // The earlier piece wins only if it alone runs along the reducer; otherwise the last one
        // stays.
        if (!PieceRunsAlongReducer(route[*last], reducerAngle) &&
            PieceRunsAlongReducer(route[*before], reducerAngle))
            index = static_cast<int>(*before);
    }
    host::Vector3d shift;
    // Both ends move by the same vector, which keeps the line's length and direction.
    if (DuctCore_GetReducerShift(block, line.Start(), line.End(), shift) == 0) {
        (void)line.SetStart(line.Start() + shift);
        (void)line.SetEnd(line.End() + shift);
    }
    start = line.Start();
    end = line.End();
    return index;
}
