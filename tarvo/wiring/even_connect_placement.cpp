// Ordering and spacing of evenly connected routes along one side.
#include "tarvo/wiring/even_connect_placement.h"

#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_connect_flags.h"

#include <cmath>
#include <cstddef>

namespace {

double FoldedBelowHalfTurn(double deg) { return deg >= 180.0 ? deg - 180.0 : deg; }

bool PitchFits(double length, std::size_t count, double pitch)
{
    const double span = static_cast<double>(count - 1) * pitch;
    return static_cast<long long>(length + 0.5) > static_cast<long long>(span + 0.5);
}

}  // namespace

namespace tarvo::wiring {

bool RunTogether(double aDeg, double bDeg)
{
    const double gap = std::fabs(FoldedBelowHalfTurn(aDeg) - FoldedBelowHalfTurn(bDeg));
    return gap <= 1.0 || 180.0 - gap <= 1.0;
}

}  // namespace tarvo::wiring

void PlaceEvenConnectPoints(ConnectRecordVector& records, const tarvo::wiring::SideLine& side,
                            double pitch)
{
    tarvo::duct::SortEvenBranches(records);
    const std::size_t count = records.size();
    if (count == 0)
        return;
    const double length = std::hypot(side.end.x - side.start.x, side.end.y - side.start.y);
    if (length <= 0.0)
        return;
    const double ux = (side.end.x - side.start.x) / length;
    const double uy = (side.end.y - side.start.y) / length;
    host::Point3d base = side.start;
    double step = length / static_cast<double>(count + 1);
    const bool equal =
        tarvo::wiring::EqualDivisionFlag() != 0 || pitch <= 0.0 || !PitchFits(length, count, pitch);
    if (!equal) {
        step = pitch;
        const double back = static_cast<double>(count - 1) * pitch / 2 + pitch;
        base = {(side.start.x + side.end.x) / 2 - back * ux,
                (side.start.y + side.end.y) / 2 - back * uy, side.start.z};
    }
    for (std::size_t k = 1; k <= count; ++k) {
        ConnectRecord& record = records[k - 1];
        const double along = static_cast<double>(k) * step;
        record.newPoint = {base.x + along * ux, base.y + along * uy, base.z};
        const auto ends = tarvo::wiring::ConnectPointsOfPart(record.piece, true);
        record.moved = true;
        if (ends.size() < 2)
            continue;
        host::Point3d crossing;
        record.crossing =
            IntersectSegmentsFlat(ends[0], ends[1], side.start, side.end, crossing, 0) == 0
                ? crossing
                : ends[0];
        record.moved = EvenConn_PointSide(ends[0], ends[1], record.newPoint) != 0;
    }
}
