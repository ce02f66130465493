// Joining a drawn branch to a route piece at another height.
#include "tarvo/duct/connect/height_join.h"

#include "hostutil/commands.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/part_position_reads.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "host/base/numbers.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvo::duct {
namespace {

// Decides whether a branch drawn from a port can be joined to a route piece at another height, and
// delegates the geometry and the drawing to a registered planner and builder.
// DuctCore_JoinBranchAtHeight gathers port, target point, heights and directions into a request,
// checks that the level change fits, then calls the planner and after it the builder. The planning
// values are shared state: the join sets the run before the planner reads it, and the planner
// leaves the elbow angle there for the builder. The checks that return false for an unsuitable
// case come before the group copy and the builder.
constexpr double kShortestRun = 600.0;

struct HeightJoinHandovers {
    HeightJoinPlanner planner = nullptr;
    PlannedBranchBuilder builder = nullptr;
    LevelChangePlanning values;

    static HeightJoinHandovers& Get()
    {
        // Built on first use and kept for the process, so registered functions and planning values
        // persist from one join to the next until ResetHeightJoin.
        static HeightJoinHandovers handovers;  // main thread only
        return handovers;
    }
};

double Attribute(host::ObjectId id, const wchar_t* attributeId)
{
    std::wstring text;
    KxceComn_GetAttValue(text, attributeId, nullptr, id);
    return host::WtoF(text);
}

// An id that does not open and an object that opens but is erased both count as unusable.
bool IsUsable(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id, true);
    return object && !object->IsErased();
}

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return KXComn_AngleAptitude(RootComn_Get2PointAngle(to, from));
}

int WholeFolded(double deg)
{
    // The closing % 360 makes a full circle equal to zero, so directions of 360 and 0 do not pass
    // for a turn.
    return static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(deg))) % 360;
}

// The port height of the part's connection point at index: its S401 plus the port record's
// offset (the S401 alone when the port has no record).
double PortHeight(host::ObjectId part, int index)
{
    std::wstring level;
    KxceComn_GetAttValue(level, L"S401", nullptr, part);
    std::wstring height;
    (void)DuctCore_GetConnectPointDuctSize(part, index, level, height);
    return host::WtoF(height);
}

host::ObjectId FirstGroup(host::ObjectId id)
{
    host::ObjectIdList groups;
    // Taking front() relies on the lookup returning true only with at least one group in the list;
    // without a group the result is a null id.
    return KxceComn_GetObjectGroups(id, groups, false) ? groups.front() : host::ObjectId{};
}

void QueueReconstruction()
{
    // CMDACTIVE is non-zero while a command is running; the sender is told so along with the
    // command.
    const bool busy = host::GetVarInt(L"CMDACTIVE") != 0;
    (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", busy, true, false);
}

}  // namespace

LevelChangePlanning& LevelChangeValues() { return HeightJoinHandovers::Get().values; }

void SetHeightJoinPlanner(HeightJoinPlanner planner) { HeightJoinHandovers::Get().planner = planner; }

void SetPlannedBranchBuilder(PlannedBranchBuilder builder)
{
    HeightJoinHandovers::Get().builder = builder;
}

// Assigning a fresh object nulls both functions and returns the planning values to their defaults,
// the run to 600.
void ResetHeightJoin() { HeightJoinHandovers::Get() = {}; }

HeightJoinPlanner HeightJoinPlannerInUse() { return HeightJoinHandovers::Get().planner; }

PlannedBranchBuilder PlannedBranchBuilderInUse() { return HeightJoinHandovers::Get().builder; }

}  // namespace tarvo::duct

bool DuctCore_JoinBranchAtHeight(dragdata* drag, const host::ObjectIdList& objects,
                                 host::ObjectId target)
{
    using namespace tarvo::duct;
    if (objects.size() != 2 || target.IsNull() || !IsUsable(target))
        return false;
    LevelChangePlanning& values = LevelChangeValues();
    // The run survives from the previous join and is only ever raised below, so without this reset
    // one large diameter would lengthen the run of later joins.
    values.run = kShortestRun;

    HeightJoinRequest request;
    request.part = objects[0];
    request.drawnPiece = objects[1];
    request.target = target;
    const auto insertion = tarvo::wiring::InsertionPointOfPart(request.part);
    if (!insertion)
        return false;
    // Working copies go into the call, so the request keeps the drawn piece's id whatever the call
    // does with its arguments.
    host::ObjectId drawn = request.drawnPiece;
    host::Point3d from = *insertion;
    if (KxComn_GetNearConnectPoint(drawn, from, request.port, nullptr) != 0)
        return false;
    int pointCount = 0;
    const int portIndex = RootComn_GetConnectPointNo(request.part, request.port, pointCount);
    values.portDirectionDeg = DirectionDeg(*insertion, request.port);
    request.portDirectionDeg = values.portDirectionDeg;
    // A negative port index, meaning the port was not matched to a connection point, falls back to
    // point 0 for the height.
    request.portHeight = PortHeight(request.part, std::max(portIndex, 0));
    request.targetHeight = DuctCore_GetDuctCenterHeight(target);

    const auto targetEnds = tarvo::wiring::ConnectPointsOfPart(target);
    // The first two connection points define the target's line, onto which the port is projected
    // next.
    if (targetEnds.size() < 2)
        return false;
    if (DuctCore_PerpendicularDistance(targetEnds[0], targetEnds[1], request.port,
                                       request.targetPoint, 3) < 0)
        return false;
    if (request.portHeight == request.targetHeight)
        return false;  // nothing to rise or drop: an ordinary connection

    values.targetDirectionDeg = DirectionDeg(request.port, request.targetPoint);
    request.targetDirectionDeg = values.targetDirectionDeg;
    request.turns = WholeFolded(values.portDirectionDeg) != WholeFolded(values.targetDirectionDeg);
    const double diameter = Attribute(request.drawnPiece, L"S120");
    // Large diameters need more than the minimum: 200 gives 500, so 600 stays; 300 gives 700,
    // which replaces it.
    values.run = std::max(values.run, 2 * diameter + 100);

    if (request.turns) {
        host::Point3d ahead;
        // A turning branch first runs straight on, so the target point is taken again from a point
        // ahead of the port: diameter 200 and run 600 put it 900 away. The direction stored above
        // still refers to the first target point.
        RootComn_PointRotation2({request.port.x, request.port.y, 0.0},
                                diameter + 100 + values.run, values.portDirectionDeg, ahead);
        if (DuctCore_PerpendicularDistance(targetEnds[0], targetEnds[1], ahead,
                                           request.targetPoint, 3) < 0)
            return false;
    } else {
        std::wstring width;
        KxceComn_GetAttValue(width, L"S121", nullptr, target);
        const double targetWidth =
            width.empty() ? Attribute(target, L"S120") : host::WtoF(width);
        // Room in plan from the port to the target's near side, less 60: distance 900 and width
        // 300 leave 900 - 150 - 60 = 690, enough for a run of 600 but not for 700.
        const double room = std::hypot(request.port.x - request.targetPoint.x,
                                       request.port.y - request.targetPoint.y) -
                            targetWidth / 2 - 60;
        if (values.run > room)
            return false;  // no room for the level change
    }

    const HeightJoinPlanner planner = HeightJoinPlannerInUse();
    if (planner == nullptr)
        return false;
    HeightJoinPlan plan;
    // The refusal counts as handled: true keeps the caller from connecting the two heights as an
    // ordinary joint after the message.
    if (planner(request, plan) == -1) {
        (void)host::ShowMessageBox({}, tarvo::LoadText(tarvo::res::kHeightDifferenceTooSmall),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
        return true;
    }
    const PlannedBranchBuilder builder = PlannedBranchBuilderInUse();
    if (builder == nullptr)
        return false;
    // Both groups are looked up before the builder runs, because it replaces the drawn piece. The
    // copy needs both; a piece or target without a group skips it.
    const host::ObjectId pieceGroup = FirstGroup(request.drawnPiece);
    const host::ObjectId targetGroup = FirstGroup(target);
    if (!pieceGroup.IsNull() && !targetGroup.IsNull())
        (void)RootComn_GroupMemberCopy(pieceGroup, targetGroup);
    if (!builder(drag, objects, request, plan))
        return false;
    // The builder has used the angle by now; clearing it keeps it from carrying over into the next
    // join.
    values.elbowAngleDeg = 0.0;
    (void)KxceComn_AutoHideEntity(objects[0]);
    (void)KxceComn_AutoHideEntity(objects[1]);
    tarvo::rebuild::RefreshPartAfterEdit(objects[0]);  // the part's notes and signs follow its new branch
    QueueReconstruction();
    return true;
}
