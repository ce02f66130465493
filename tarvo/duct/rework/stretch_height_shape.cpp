// The shape of a stretch for its 45-degree offsets: its class, the room its first piece offers,
// the parts around its end fitting and the order of a fitting's leg points.
#include "tarvo/duct/rework/stretch_height.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"

#include <cstddef>
#include <vector>

namespace tarvo::duct::stretch_shape {
namespace {

// Answers the questions about a stretch that must be settled before an offset is built, without
// changing the drawing. The class comes from the symbol codes of the first three parts, the room
// from their positions or the stored length. The other functions find the straight pieces around a
// fitting and sort its leg points by distance from a reference point, which tells the offset
// builder which leg belongs to the picked piece.
constexpr int kElbowCode = 3;
constexpr int kTeeCode = 4;

// Negative classes mark a stretch whose shape does not fit, the others one that does; 0 covers
// both the single end fitting and the stretch with an elbow third.
constexpr int kSkipped = -1;
constexpr int kEmpty = -2;
constexpr int kNoEndFitting = -3;
constexpr int kNoPieceSecond = -4;
constexpr int kNoFittingThird = -5;
constexpr int kLongStretch = 0;
constexpr int kPieceOnly = 1;
constexpr int kTeeThird = 2;

}  // namespace
}  // namespace tarvo::duct::stretch_shape


int DuctCore_ClassifyStretch(int skip, host::ObjectIdList listA, int& count, int& firstCode,
                             int& secondCode, int& thirdCode)
{
    // The outputs are filled before the skip test, so the caller gets count and codes even with
    // result -1.
    count = static_cast<int>(listA.size());
    firstCode = count > 0 ? GetPartSymbolCode(listA[0]) : 0;
    secondCode = count > 1 ? GetPartSymbolCode(listA[1]) : 0;
    thirdCode = count > 2 ? GetPartSymbolCode(listA[2]) : 0;
    if (skip != 0)
        return tarvo::duct::stretch_shape::kSkipped;
    if (count == 0)
        return tarvo::duct::stretch_shape::kEmpty;
    // The tests run in route order and the first misfit decides: a stretch wrong in both its first
    // and second part gives -3, not -4.
    if (firstCode != tarvo::duct::stretch_shape::kElbowCode && firstCode != tarvo::duct::stretch_shape::kTeeCode)
        return tarvo::duct::stretch_shape::kNoEndFitting;
    if (count == 1)
        return tarvo::duct::stretch_shape::kLongStretch;
    if (!tarvo::duct::IsStraightPieceCode(secondCode))
        return tarvo::duct::stretch_shape::kNoPieceSecond;
    if (count == 2)
        return tarvo::duct::stretch_shape::kPieceOnly;
    // Codes 3, straight, 3 give 0; 3, straight, 4 give 2.
    if (thirdCode == tarvo::duct::stretch_shape::kElbowCode)
        return tarvo::duct::stretch_shape::kLongStretch;
    if (thirdCode == tarvo::duct::stretch_shape::kTeeCode)
        return tarvo::duct::stretch_shape::kTeeThird;
    return tarvo::duct::stretch_shape::kNoFittingThird;
}

double DuctCore_GetStretchRoom(host::ObjectIdList listA, int count)
{
    // count is passed separately from the list, so both are tested before indexing. A count of 3
    // with a list of two parts matches neither case and gives 0.0.
    if (count >= 3 && listA.size() >= 3)
        return RuleComn_getInsertPos(listA[0]).DistanceTo(RuleComn_getInsertPos(listA[2]));
    if (count == 2 && listA.size() >= 2)
        return host::WtoF(tarvo::duct::PartAttr(listA[1], L"S304"));
    return 0.0;
}

void DuctCore_CollectConnectedParts(host::ObjectId part, const host::ObjectIdList& candidates,
                                    host::ObjectIdList& found)
{
    using namespace tarvo::duct;
    // Going point by point makes the order of found follow the fitting's connection points; a
    // piece connected at two of them is still listed once.
    for (const host::Point3d& point : tarvo::ConnectPointsOf(part)) {
        host::ObjectIdList connected;
        int count = 0;
        (void)RootComn_GetConnectBlock7(candidates, part, point, connected, &count,
                                        kStraightPieceClass, kDuctRouteKind);
        IdArray_AppendUnique(found, connected);
    }
}

void DuctCore_OrderTwoLegPoints(const std::vector<host::Point3d>& reference,
                                const std::vector<host::Point3d>& connectPoints,
                                host::Point3d& farPoint, host::Point3d& nearPoint)
{
    if (connectPoints.size() < 2)
        return;
    const host::Point3d& a = connectPoints[0];
    const host::Point3d& b = connectPoints[1];
    // The strict comparison leaves a tie with the first point as far. With the reference at (0,0)
    // and points at (100,0) and (400,0), the second is far and the first near.
    const bool secondFarther =
        !reference.empty() && b.DistanceTo(reference[0]) > a.DistanceTo(reference[0]);
    farPoint = secondFarther ? b : a;
    nearPoint = secondFarther ? a : b;
}

void DuctCore_OrderThreeLegPoints(const std::vector<host::Point3d>& reference,
                                  const std::vector<host::Point3d>& connectPoints,
                                  host::Point3d& first, host::Point3d& second,
                                  host::Point3d& nearest)
{
    if (connectPoints.size() < 3)
        return;
    // Index 2 stands when there is no reference, which gives the stored order.
    std::size_t nearestAt = 2;
    if (!reference.empty()) {
        nearestAt = 0;
        for (std::size_t i = 1; i < 3; ++i) {
            // Strictly less, so an earlier point keeps its place on a tie: distances 5, 2, 2
            // choose index 1 and leave 0 and 2 as first and second.
            if (connectPoints[i].DistanceTo(reference[0]) <
                connectPoints[nearestAt].DistanceTo(reference[0]))
                nearestAt = i;
        }
    }
    // Exactly two points are left after the nearest is skipped, so both reads below are in range.
    std::vector<host::Point3d> others;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i != nearestAt)
            others.push_back(connectPoints[i]);
    }
    first = others[0];
    second = others[1];
    nearest = connectPoints[nearestAt];
}
