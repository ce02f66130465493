// Point queries of the duct drag and fitting insertion.
#include "tarvo/duct/core/part_point_queries.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/part_record_readers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kPointTolerance = 0.5;
constexpr double kStopWithinDeg = 0.5;
constexpr int kClassSymbols = 2;    // "RB" parts
constexpr int kClassEquipment = 5;  // "KK" parts

// The angle between two directions, 0 to 180.
double AngleBetween(double firstDeg, double secondDeg)
{
    // Going the short way round needs the minimum below: 350 and 10 degrees differ by 340 here,
    // and 360 - 340 gives the real angle of 20. This relies on both angles having been brought
    // into one full turn first.
    const double apart =
        std::fabs(KXComn_AngleAptitude(firstDeg) - KXComn_AngleAptitude(secondDeg));
    return std::min(apart, 360.0 - apart);
}

// A null list counts as empty, which lets callers leave out the exclusion list.
bool Listed(const host::ObjectIdList* ids, host::ObjectId id)
{
    return ids != nullptr && std::find(ids->begin(), ids->end(), id) != ids->end();
}

}  // namespace

int DuctCore_GetConnectPointToward(host::ObjectId part, double angleDeg, host::Point3d& out)
{
    const std::vector<host::Point3d> points = tarvo::MarksOn(part, KXCONECT_LAYER);
    if (points.empty())
        return -1;
    const host::Point3d base = DuctCore_GetBlockPosition(part);
    const host::Point3d* best = nullptr;
    double bestApart = std::numeric_limits<double>::max();
    for (const host::Point3d& point : points) {
        // A point straight above, below or on the insertion point has no direction in plan, so it
        // cannot be compared with the wanted angle.
        if (std::hypot(point.x - base.x, point.y - base.y) == 0.0)
            continue;
        const double direction =
            std::atan2(point.y - base.y, point.x - base.x) * 180.0 / std::numbers::pi;
        const double apart = AngleBetween(direction, angleDeg);
        // The strict comparison keeps the earlier of two points that are equally far from the
        // wanted direction.
        if (apart < bestApart) {
            bestApart = apart;
            best = &point;
        }
        // The first point within the limit ends the search, even if a later one fits better. For a
        // wanted 90 degrees with points at 90.4 and then 90.0, the one at 90.4 is returned.
        if (apart <= kStopWithinDeg)
            break;
    }
    // No best point exists when all of them were skipped for lack of a direction; the first one is
    // returned then, still with result 0.
    out = best != nullptr ? *best : points.front();
    return 0;
}

void DuctCore_GetTwoPartLevels(host::ObjectId first, host::ObjectId second,
                               std::wstring& firstLevel, std::wstring& secondLevel)
{
    (void)DuctCore_GetLevelS401(first, &firstLevel);
    (void)DuctCore_GetLevelS401(second, &secondLevel);
    auto isRoutePart = [](host::ObjectId id) { return DuctCore_GetPartKind(id) > 0; };
    // The S401 texts read above stand unless the first part is no route part and the second is
    // one. The order of the arguments matters, as only the first level is ever refined.
    if (isRoutePart(first) || !isRoutePart(second))
        return;
    const auto port = tarvo::NearestConnection(first, DuctCore_GetBlockPosition(second));
    if (!port)
        return;
    std::wstring atPort;
    // Port numbers start at 1 and the lookup counts from 0, so port 1 is asked for as index 0. The
    // answer goes into a separate text, so firstLevel keeps its S401 value when the lookup fails.
    if (DuctCore_GetConnectPointDuctSize(first, port->number - 1, firstLevel, atPort) == 0)
        firstLevel = atPort;
}

void DuctCore_CollectPartsAtPoint(host::ObjectId group, const host::Point3d& point,
                                  host::ObjectIdList& ids, const host::ObjectIdList* exclude)
{
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(group, members) != 0)
        return;
    for (host::ObjectId member : members) {
        // The caller's ids are added to and not cleared, so repeated calls can gather parts from
        // several points without duplicates.
        if (Listed(&ids, member) || Listed(exclude, member))
            continue;
        const host::Point3d at = DuctCore_GetBlockPosition(member);
        if (at.DistanceTo(point) <= kPointTolerance)
            ids.push_back(member);
    }
}

int DuctCore_FindPartBeyond(host::ObjectId group, host::ObjectId piece, const host::Point3d& point,
                            host::ObjectIdList& out)
{
    // Clearing first means that -1 comes with an empty list and not with results of an earlier
    // call.
    out.clear();
    host::ObjectIdList symbols;
    int count = 0;
    (void)RootComn_GetConnectBlock5(group, piece, point, symbols, &count, kClassSymbols, 0);
    // The search takes two steps, from the piece to the symbols at the point and from each symbol
    // to its equipment. The first symbol with equipment decides: all of its equipment is returned
    // and later symbols are not looked at.
    for (host::ObjectId symbol : symbols) {
        host::ObjectIdList equipment;
        if (RootComn_GetConnectBlock3(group, symbol, equipment, &count, kClassEquipment, 0) == 0 &&
            !equipment.empty()) {
            out = equipment;
            return 0;
        }
    }
    return -1;
}
