// Connection points and insertion points for the even connection.
#include "tarvo/duct/connect/even_conn_points.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace tarvo::wiring {

// Reads connection points and insertion points from block references, returning copies that stay
// valid after the reference is closed. A part that cannot be opened gives an empty result instead
// of an error, so callers check the size or the optional before using a point.
std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId part, bool includeErased)
{
    std::vector<host::Point3d> points;
    auto reference = host::OpenForRead<host::BlockReference>(part, includeErased);
    if (!reference)
        return points;
    (void)KxComn_GetConnectPoint(reference.get(), points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

std::optional<host::Point3d> FarthestConnectPointOf(host::ObjectId part, const host::Point3d& from)
{
    const auto points = ConnectPointsOfPart(part);
    if (points.empty())
        return std::nullopt;
    const host::Point3d* farthest = &points.front();
    // The strict comparison keeps the earlier point when two are equally far.
    for (const host::Point3d& p : points)
        if (p.DistanceTo(from) > farthest->DistanceTo(from))
            farthest = &p;
    return *farthest;
}

std::optional<host::Point3d> InsertionPointOfPart(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    // An empty optional marks failure, so a part inserted at 0,0,0 remains a valid answer.
    return reference->Position();
}

}  // namespace tarvo::wiring
