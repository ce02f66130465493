// The even connection of wiring routes to equipment.
#include "tarvo/wiring/wiring_even_connect.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/connect/even_connect_guard.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/wiring/equipment_side_lines.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/wiring/even_connect_after_command.h"
#include "tarvo/duct/connect/even_connect_flags.h"
#include "tarvo/wiring/even_connect_placement.h"
#include "tarvo/wiring/even_connect_records.h"
#include "tarvo/duct/connect/extended_connect_points.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Gathers the routes that meet one side of the equipment into ConnectRecords, places their new
// ends and re-routes them one at a time through the host's command loop. WiringEvenConnect goes
// through its refusals and early returns before any route is taken away, then holds an
// EvenConnectRunGuard while the routes are erased, brought back and handed to RerouteWiring.
// RerouteWiring passes its target through the shared RouteEditPreset and RouteEditAutoFlag, so
// both have to be set before the command runs. Extended connection points and hidden lines follow
// once the guard has gone.
bool WiringS501Taken(host::ObjectId equipment)
{
    std::wstring value;
    KxceComn_GetAttValue(value, L"S501", nullptr, equipment);
    return !value.empty() && (value.front() == L'E' || value.front() == L'e');
}

// Re-routes one route with KX_REJOB1 from the preset pick; the point goes as an answer of its
// own, from finite numbers in the C locale's notation. True when the command ended normally.
bool RerouteWiring(const ConnectRecord& record)
{
    // A coordinate that is not finite would put text such as nan or inf into the command's answer,
    // so it is refused before the shared preset is touched.
    if (!std::isfinite(record.newPoint.x) || !std::isfinite(record.newPoint.y))
        return false;
    auto& preset = tarvo::routeedit::RouteEditPreset();
    preset.mode = 1;
    preset.object = record.piece;
    preset.point = record.newPoint;
    // The flag is up just for the length of the command. It is lowered before the result is
    // returned, so a command that failed clears it too.
    tarvo::wiring::RouteEditAutoFlag() = 1;
    const std::vector<std::wstring> tokens = {
        L"KX_REJOB1", host::Format(L"%lf,%lf", record.newPoint.x, record.newPoint.y)};
    const bool ended = host::RunCommandTokens(tokens) == host::Status::Ok;
    tarvo::wiring::RouteEditAutoFlag() = 0;
    return ended;
}

void WriteWiringSpreadRecord(host::ObjectId route, double pitch)
{
    // Element 0 is the equal division flag, element 1 the pitch: pitch 50 gives "0" and
    // "50.000000", pitch 0 gives "1" and "0.000000".
    const host::StringList items = {host::Format(L"%d", pitch <= 0.0 ? 1 : 0),
                                    host::Format(L"%f", pitch)};
    (void)hostutil::WriteXDataStrings(route, L"KX_EVENCONNECT", items, true);
}

}  // namespace

namespace tarvo::wiring {

bool WiringEvenConnect(host::ObjectId equipment, host::ObjectId route, int /*unused*/, double pitch,
                       bool skipS501)
{
    if (!skipS501 && !WiringS501Taken(equipment))
        return false;
    host::Point3d farPoint;
    unsigned endIndex = 0;
    if (!GetRouteFarEnd(equipment, route, farPoint, endIndex))
        return false;
    host::ObjectId other;
    if (FindEquipmentAtPoint(route, farPoint, other))
        return false;
    EqualDivisionFlag() = pitch <= 0.0 ? 1 : 0;
    std::optional<host::Matrix3d> worldToBlock;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return false;
        worldToBlock = reference->BlockTransform().Inverse();
    }
    host::ObjectIdList siblings;
    if (!CollectSiblingRoutes(equipment, route, siblings))
        return false;
    // A route without siblings counts as success, but EvenConnectDoneFlag keeps its value because
    // nothing was spread.
    if (siblings.empty())
        return true;
    const auto ends = ConnectPointsOfPart(route);
    if (ends.size() != 2)
        return false;
    const double angle = RootComn_Get2PointAngle(ends[1], ends[0]);
    OutlineSides sides;
    if (!GetEquipmentSideLines(equipment, angle, sides))
        return false;
    const host::Point3d insertion = InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
    const int side = EvenConn_FindCrossedSide(moved[0], moved[1], sides);
    // The number indexes sides from here on, so a negative one has to end the run.
    if (side < 0)
        return false;
    // The list is narrowed in place, which is why it can be empty now although it was not above.
    FilterParallelRoutesExcept(equipment, siblings, {}, {}, angle, sides[side]);
    if (siblings.empty())
        return true;
    // The given route's own record: its turn at the first corner, straight on when none is found.
    ConnectRecordVector records(1);
    records[0].piece = route;
    records[0].endIndex = endIndex;
    double length = 0.0;
    host::ObjectId corner, next;
    if (FollowRouteToCorner({}, equipment, route, farPoint, length, corner, next)) {
        records[0].category = GetTurnSide(equipment, route, next);
        records[0].junction = corner;
        records[0].mainPiece = next;
    }
    // Set outside the test, so a route without a corner also takes the length FollowRouteToCorner
    // left.
    records[0].length = length;
    // This is the last refusal; after it the routes are taken apart and the run goes through to
    // the end.
    if (!BuildSiblingRecords(equipment, siblings, records))
        return false;
    PlaceEvenConnectPoints(records, sides[side], pitch);
    bool everyRouteMoved = true;
    {
        duct::EvenConnectRunGuard guard(equipment);
        for (const ConnectRecord& record : records) {
            (void)KxceComn_UndoHide(record.piece);
            if (!record.mainPiece.IsNull())
                (void)KxceComn_UndoHide(record.mainPiece);
            guard.Erase(record.piece);
            if (!record.junction.IsNull())
                guard.Erase(record.junction);
        }
        // The routes come back one by one. With three records, the second is re-routed while the
        // first is back and the third is still erased, so the command cannot meet the third at its
        // old place.
        for (const ConnectRecord& record : records) {
            guard.Unerase(record.piece);
            if (!record.junction.IsNull())
                guard.Unerase(record.junction);
            // A route the route-edit command could not re-route keeps no record of a spreading
            // it did not get.
            if (record.moved && !RerouteWiring(record))
                everyRouteMoved = false;
            else
                WriteWiringSpreadRecord(record.piece, pitch);
        }
    }
    host::ObjectIdList pieces;
    std::vector<unsigned> endIndexes;
    for (const ConnectRecord& record : records) {
        pieces.push_back(record.piece);
        endIndexes.push_back(record.endIndex);
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // The BE and E options of UNDO around this call make its changes a single undo step.
    UpdateExtendedConnectPoints(equipment, pieces, endIndexes,
                                worldToBlock.value_or(host::Matrix3d::Identity()));
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    for (const ConnectRecord& record : records)
        (void)KxceComn_HideUnderObject(equipment, record.piece, nullptr, false);
    EvenConnectDoneFlag() = 1;
    return everyRouteMoved;
}

}  // namespace tarvo::wiring
