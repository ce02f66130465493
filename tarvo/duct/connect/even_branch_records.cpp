// Order, sort and spacing of even-connection branches.
#include "tarvo/duct/connect/even_branch_records.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/connect/even_connect_mode.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// Puts branch records in order across an equipment, then gives them new points along one of its
// side lines. The ordering has to run before the spacing, because SpaceEvenBranches sorts the
// records itself and that sort keeps category 2 in the order it finds. The DuctCore_ forms gather
// points, mode and customer setting and hand them to the pure forms. Records are changed in place,
// and the ordering can return a shorter or empty list.
void ConnectRecordVector_Free(ConnectRecordVector& records) { records.clear(); }

namespace tarvo::duct {
namespace {

// Takes 0 to 359: one subtraction is made, so 270 gives 90 but 540 would stay at 360.
int FoldHalfTurn(int deg) { return deg >= 180 ? deg - 180 : deg; }

// Whether `later` must come before `earlier` in the exchange sort.
bool MustComeFirst(const ConnectRecord& later, const ConnectRecord& earlier)
{
    // Category outranks length: a category 1 record of length 90 still precedes a category 2
    // record of length 10.
    if (later.category != earlier.category)
        return later.category < earlier.category;
    if (later.category == 1)
        return later.length < earlier.length;
    if (later.category == 3)
        return later.length > earlier.length;
    return false;
}

}  // namespace

bool IsParallelForEvenConnect(int aDeg, int bDeg)
{
    return std::abs(FoldHalfTurn(aDeg) - FoldHalfTurn(bDeg)) <= 1;
}

void OrderBranchesAcross(const host::Point3d& insertion, ConnectRecordVector& records,
                         const std::vector<PieceEnds>& ends)
{
    if (records.empty())
        return;
    // The first piece sets the outward direction for the whole list, so without its two ends
    // nothing can be placed.
    if (ends.empty() || ends[0].size() < 2) {
        records.clear();
        return;
    }
    const host::Point3d origin{insertion.x, insertion.y, 0.0};
    const PieceEnds& first = ends[0];
    const bool firstNearer = origin.DistanceTo(first[0]) <= origin.DistanceTo(first[1]);
    const host::Point3d& nearEnd = firstNearer ? first[0] : first[1];
    const host::Point3d& farEnd = firstNearer ? first[1] : first[0];
    // The angle runs from the second argument to the first, here from the near end away from the
    // equipment.
    const double outwardDeg = RootComn_Get2PointAngle(farEnd, nearEnd);
    host::Point3d acrossEnd;
    RootComn_PointRotation2(origin, 100.0, outwardDeg + 90.0, acrossEnd);

    struct Placed {
        ConnectRecord record;
        double x;
    };
    std::vector<Placed> placed;
    placed.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i >= ends.size() || ends[i].size() < 2)
            continue;
        host::Point3d crossing;
        if (IntersectSegmentsFlat(origin, acrossEnd, ends[i][0], ends[i][1], crossing, 3) != 0)
            crossing = host::Point3d::kOrigin;
        // Turns the crossing so that outward becomes 90 degrees and left to right runs along x.
        // With outward 0 the turn is +90: a crossing 5 above the origin lands at x - 5 and sorts
        // first.
        RootComn_2PointRotation(origin, crossing, KXComn_AngleAptitude(-(outwardDeg - 90.0)));
        placed.push_back({records[i], crossing.x});
    }
    // Repeatedly the smallest x, the earlier of equals: a stable sort by x.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.x < b.x; });
    records.clear();
    for (const Placed& p : placed)
        records.push_back(p.record);
}

void SortEvenBranches(ConnectRecordVector& records)
{
    std::vector<ConnectRecord> middleOnEntry;
    for (const ConnectRecord& record : records)
        if (record.category == 2)
            middleOnEntry.push_back(record);
    // Exchanges over a distance are not stable: categories 2a, 2b, 1c become 1c, 2b, 2a, which the
    // write-back below turns into 1c, 2a, 2b.
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t j = i + 1; j < records.size(); ++j)
            if (MustComeFirst(records[j], records[i]))
                std::swap(records[i], records[j]);
    if (middleOnEntry.size() < 2)
        return;
    // The exchanges may have carried one category-2 record past another; they keep the order
    // they had across the equipment.
    std::size_t next = 0;
    for (ConnectRecord& record : records)
        if (record.category == 2)
            record = middleOnEntry[next++];
}

void SpaceEvenBranches(ConnectRecordVector& records, const tarvo::wiring::SideLine& side,
                       double pitch, int mode, bool ormund)
{
    // Points are handed out by index, so the sort has to come before them.
    SortEvenBranches(records);
    const std::size_t count = records.size();
    if (count == 0)
        return;
    const double n = static_cast<double>(count);
    const host::Point3d start{side.start.x, side.start.y, side.start.z};
    const double length = std::hypot(side.end.x - side.start.x, side.end.y - side.start.y);
    const int directionDeg = WholeDegreeAngle(RootComn_Get2PointAngle(side.end, side.start));

    // A pitch needs two records and a run shorter than the side. With length 1000 and 3 records,
    // pitch 500 reaches 1000 / 2 and falls back; equal steps then give 250, 500 and 750.
    if (mode > 0 && (count == 1 || pitch >= length / (n - 1)))
        mode = ormund ? -1 : 0;
    host::Point3d cursor = start;
    double firstStep = 0.0;
    double step = 0.0;
    if (mode == 0) {
        firstStep = step = length / (n + 1);
    } else if (mode < 0) {
        // Leaves half a step free at either end: length 900 and 3 records give 150, 450 and 750.
        firstStep = length / (2 * n);
        step = length / n;
    } else if (std::floor((n - 1) * pitch + 0.5) < std::floor(length + 0.5)) {
        const host::Point3d middle{(side.start.x + side.end.x) / 2,
                                   (side.start.y + side.end.y) / 2, side.start.z};
        // Starts one pitch before the first point, since the loop steps before it stores. With
        // length 1000, 3 records and pitch 200 the cursor starts at 100 and the points fall at
        // 300, 500 and 700.
        RootComn_PointRotation2(middle, (n - 1) * pitch / 2 + pitch, directionDeg + 180.0,
                                cursor);
        firstStep = step = pitch;
    } else {
        firstStep = step = length / (2 * n);
    }
    for (std::size_t i = 0; i < count; ++i) {
        host::Point3d next;
        RootComn_PointRotation2(cursor, i == 0 ? firstStep : step, directionDeg, next);
        records[i].newPoint = next;
        cursor = next;
    }
}

}  // namespace tarvo::duct

void DuctCore_OrderBranchesAcross(host::ObjectId equipment, ConnectRecordVector& records,
                                  const tarvo::wiring::SideLine* /*side*/)
{
    host::Point3d insertion;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return;
        insertion = reference->Position();
    }
    std::vector<tarvo::duct::PieceEnds> ends;
    ends.reserve(records.size());
    // A piece without points still adds an empty entry, so that ends[i] keeps belonging to
    // records[i].
    for (const ConnectRecord& record : records)
        ends.push_back(tarvo::wiring::ConnectPointsOfPart(record.piece));
    tarvo::duct::OrderBranchesAcross(insertion, records, ends);
}

void DuctCore_SpaceEvenBranches(ConnectRecordVector& records, const tarvo::wiring::SideLine& side,
                                double pitch)
{
    const bool ormund = tarvo::Settings().ormundCustomer;
    // The spacing may change the mode for itself; the engine's value stays as it was.
    const int mode = tarvo::duct::EvenConnectMode();
    tarvo::duct::SpaceEvenBranches(records, side, pitch, mode, ormund);
}
