// Connection points by direction and by coincidence.
#include "tarvo/routeedit/rework/connect_point_lookups.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/angle_routines.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <string>

namespace {

// Looks up connection marks by direction from a block's position or by equality with given points,
// stopping at the first hit. Directions pass through this helper before they are compared; it
// normalises twice because rounding can leave the turn again, as when 359.9996 becomes 360.
double RoundedDirectionInOneTurn(double angleDeg)
{
    return KXComn_AngleAptitude(DuctCore_Round3(KXComn_AngleAptitude(angleDeg)));
}

}  // namespace

int RouteEdit_GetConnectPointByAngle(host::ObjectId reference, double angleDeg,
                                     host::Point3d& point, const wchar_t* layer)
{
    host::Point3d position;
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        if (!opened)
            return -1;
        position = opened->Position();
    }
    const std::wstring onLayer = layer != nullptr ? std::wstring(layer) : std::wstring(KXCONECT_LAYER);
    const double wanted = RoundedDirectionInOneTurn(angleDeg);
    // Accepting the opposite makes the test one for a line, not a ray: 270 gives 450, which is 90
    // within one turn.
    const double opposite = RoundedDirectionInOneTurn(angleDeg + 180.0);
    for (const host::Point3d& candidate : tarvo::MarksOn(reference, onLayer)) {
        const double direction = RoundedDirectionInOneTurn(
            host::RadToDeg(std::atan2(candidate.y - position.y, candidate.x - position.x)));
        // Exact comparison works because all three values went through the same rounding. A mark
        // lying on the position itself has atan2(0, 0) = 0 and so counts as direction 0.
        if (direction == wanted || direction == opposite) {
            point = candidate;
            return 0;
        }
    }
    return -2;
}

int RouteEdit_FindPointOnConnectPoints(host::ObjectId part, const std::vector<host::Point3d>& points)
{
    const std::vector<host::Point3d> connectPoints = tarvo::MarksOn(part, KXCONECT_LAYER);
    // The caller's points form the outer loop, so their order decides the result, not the order of
    // the marks.
    for (std::size_t i = 0; i < points.size(); ++i)
        for (const host::Point3d& connectPoint : connectPoints)
            if (points[i].IsEqualTo(connectPoint))
                return static_cast<int>(i);
    return -1;
}
