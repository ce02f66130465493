/*
 * Derives the rise of an S-offset from the heights of the rectangular pieces at its ends, giving
 * either one value per connection point or nothing, so that the caller can pair the values with
 * its ports by index.
 */
#include "AddIn/KXIfc/values/offset_rise_ports.h"

#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/route_point_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/text.h"

namespace kxifc {

namespace {

// The section centre of the rectangular piece other than the part touching the point.
std::optional<double> CentreOfPieceAt(host::ObjectId piece, const host::Point3d& at)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(at, piece, touching, 1, 2);
    // The first rectangular neighbour in the list decides: S401 2500 with S122 300 gives 2650.
    for (const host::ObjectId& id : touching)
        if (id != piece && AttrText(id, L"S016") == L"KAKU")
            return AttrNumber(id, L"S401") + AttrNumber(id, L"S122") / 2;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<double>> OffsetRiseOfPorts(host::ObjectId piece)
{
    if (!host::EqualCaseless(FittingCode(piece), L"LJD11E"))
        return std::nullopt;
    const PointList points = route_parts::PieceConnectPoints(piece);
    if (points.size() < 2)
        return std::nullopt;
    if (route_parts::DuctParaValue(piece, L"Z2") != 0)
        return std::nullopt;  // its own offset stands
    std::vector<double> rises;
    std::optional<double> first;
    for (const host::Point3d& at : points) {
        // One point without a neighbour drops the whole result, as a gap would shift the later
        // values.
        const std::optional<double> centre = CentreOfPieceAt(piece, at);
        if (!centre)
            return std::nullopt;
        if (!first)
            first = centre;
        // Centres 2650 and 2850 give 0 and 200; a lower second end gives a negative rise.
        rises.push_back(*centre - *first);
    }
    return rises;
}

}  // namespace kxifc
