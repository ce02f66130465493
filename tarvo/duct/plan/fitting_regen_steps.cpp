// The refill, read-back and turn steps of the fitting block regenerators.
#include "tarvo/duct/plan/fitting_regen_steps.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cassert>
#include <vector>

namespace tarvo::duct::plan {

int RefillAndReadEnds(host::BlockRecord& record, const KXGroup* groups,
                      std::span<const std::size_t> order, std::span<host::Point3d* const> ends,
                      bool& endsRead)
{
    std::vector<host::Point3d> points;
    const int status = DuctCore_AppendGroupsToBlock(record, groups, points);
    assert(order.size() == ends.size() && "one point number per end");
    // The refill hands back only the connection points it reused; a block filled for the first
    // time (or short of points) holds the new ones after them, in the list's order, so the ends
    // are read from the block itself.
    if (status == 0 && points.size() < ends.size())
        points = BlockConnectPoints(record);
    endsRead = points.size() >= ends.size();
    if (endsRead)
        for (std::size_t i = 0; i < ends.size(); ++i)
            *ends[i] = points[order[i]];
    return status;
}

void TurnEnds(std::span<host::Point3d* const> ends, const host::Point3d& centre, double angleDeg)
{
    if (angleDeg == 0.0)
        return;
    for (host::Point3d* end : ends)
        (void)RootComn_2PointRotation(centre, *end, angleDeg);
}

void ResetBlockOrigin(host::BlockRecord& record)
{
    (void)record.SetOrigin(host::Point3d());
}

}  // namespace tarvo::duct::plan
