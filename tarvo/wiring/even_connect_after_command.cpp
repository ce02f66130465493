// The follow-up of evenly connected wiring routes after a host command.
#include "tarvo/wiring/even_connect_after_command.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/equipment_side_lines.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_connect_flags.h"
#include "tarvo/duct/connect/even_connect_follow_up.h"
#include "tarvo/wiring/even_connect_placement.h"
#include "tarvo/wiring/even_connect_records.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Both elements are needed.
std::optional<tarvo::wiring::EvenConnectValues> StoredSpreadOf(host::ObjectId route)
{
    const auto items = tarvo::wiring::EvenConnectRecordItems(route);
    if (!items || items->size() < 2)
        return std::nullopt;
    return tarvo::wiring::EvenConnectValues{host::WtoI((*items)[0]), host::WtoF((*items)[1])};
}

bool TakesWiringSpread(host::ObjectId equipment)
{
    std::wstring value;
    KxceComn_GetAttValue(value, L"S501", nullptr, equipment);
    return !value.empty() && (value.front() == L'E' || value.front() == L'e');
}

bool Listed(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

double RouteAngle(const host::Point3d& first, const host::Point3d& second)
{
    return RootComn_Get2PointAngle(second, first);
}

// The equal-division flag is set from the record before the points are placed.
bool PlacedSiblingRecords(host::ObjectId equipment, const host::ObjectIdList& siblings,
                          const tarvo::wiring::SideLine& side,
                          const tarvo::wiring::EvenConnectValues& stored,
                          ConnectRecordVector& records)
{
    using namespace tarvo::wiring;
    if (!BuildSiblingRecords(equipment, siblings, records))
        return false;
    EqualDivisionFlag() = stored.mode;
    PlaceEvenConnectPoints(records, side, stored.pitch);
    return true;
}

}  // namespace

namespace tarvo::wiring {

void FilterParallelRoutesExcept(host::ObjectId equipment, host::ObjectIdList& routes,
                                const host::ObjectIdList& changed, const host::ObjectIdList& queued,
                                double angleDeg, const SideLine& side)
{
    const host::Point3d insertion = InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    for (std::size_t i = routes.size(); i-- > 0;) {
        bool keep = !Listed(changed, routes[i]) && !Listed(queued, routes[i]);
        const auto ends = ConnectPointsOfPart(routes[i], true);
        keep = keep && ends.size() == 2 &&
               RunTogether(RootComn_Get2PointAngle(ends[1], ends[0]), angleDeg);
        if (keep) {
            const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
            host::Point3d crossing;
            keep = IntersectSegmentsFlat(moved[0], moved[1], side.start, side.end, crossing, 0) == 0;
        }
        if (!keep)
            routes.erase(routes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

namespace {

constexpr EvenConnectSteps kWiringSteps{&StoredSpreadOf,        &TakesWiringSpread,
                                        &CollectSiblingRoutes,  &RouteAngle,
                                        &GetEquipmentSideLines, &FilterParallelRoutesExcept,
                                        &PlacedSiblingRecords};

}  // namespace

void QueueWiringEvenConnectJobs(const host::ObjectIdList& changed)
{
    QueueEvenConnectJobs(changed, kWiringSteps);
}

void EvenConnectAfterCommand(const host::ObjectIdList& changed)
{
    FollowUpEvenConnect(changed, kWiringSteps);
}

}  // namespace tarvo::wiring
