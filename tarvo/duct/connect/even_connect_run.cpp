// The direct even connection.
#include "tarvo/duct/connect/even_connect_run.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/connect/even_branch_collect.h"
#include "tarvo/duct/connect/even_connect_guard.h"
#include "tarvo/duct/connect/even_connect_mode.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/state/duct_cancel_request.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_conn_sides.h"
#include "tarvo/duct/connect/extended_connect_points.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/geom/matrix.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

// Spreads the branches of one equipment in two phases. Planning checks the preconditions and works
// out a new point for each branch; it can refuse at any step, as nothing has been erased yet. The
// run then erases all branches under the guard and brings them back one by one, re-routing each
// with KX_REJOB1. Once the guard has restored the equipment, the connection points, the hiding and
// the 3D drawing are brought up to date. The sign of the pitch travels through the shared mode,
// set in planning and written into each branch's record.
constexpr int kChangedKind = 2;

// The side the piece runs into: its segment moved onto the equipment's axis, else the segment
// between its ends nearest and farthest from the insertion point.
int CrossedSideOf(const host::Point3d& insertion, const std::vector<host::Point3d>& ends,
                  const wiring::OutlineSides& sides)
{
    // Reads ends[0] and ends[1] unchecked; the caller has made sure that there are exactly two.
    const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
    const int side = EvenConn_FindCrossedSide(moved[0], moved[1], sides);
    if (side >= 0)
        return side;
    // The segment is passed from the nearer end to the farther one. With the insertion point at
    // (0,0) and ends (500,0) and (200,0), 500 <= 200 is false, so it runs from (200,0) to (500,0).
    // At equal distances the first end counts as the nearer.
    const bool firstNearer = insertion.DistanceTo(ends[0]) <= insertion.DistanceTo(ends[1]);
    return EvenConn_FindCrossedSide(firstNearer ? ends[0] : ends[1],
                                    firstNearer ? ends[1] : ends[0], sides);
}

std::optional<host::Matrix3d> InverseBlockTransform(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    if (!reference)
        return std::nullopt;
    return reference->BlockTransform().Inverse();
}

// What steps 1 to 13 of a run decide, before the drawing is touched.
struct EvenConnectPlan {
    ConnectRecordVector records;
    host::Matrix3d worldToBlock;  // inverse of the equipment's block transform
    // Set when there is no other branch to spread against. It keeps this success apart from a
    // refusal, which is an empty optional; records may not be used for a run then.
    bool nothingToDo = false;
};

std::optional<EvenConnectPlan> PlanEvenConnect(host::ObjectId equipment, host::ObjectId piece,
                                               double pitch)
{
    if (!IsEvenConnectEquipment(equipment))
        return std::nullopt;
    host::Point3d freeEnd;
    unsigned endIndex = 0;
    if (!DuctCore_GetBranchFreeEnd(equipment, piece, freeEnd, &endIndex))
        return std::nullopt;
    host::ObjectId other;
    // Equipment found at the free end refuses the run: the piece would then lead to another
    // equipment and not to a route.
    if (DuctCore_FindEquipmentAtPoint(piece, freeEnd, other))
        return std::nullopt;
    // Must be set before the spacing, which reads it, and before the records are written. It stays
    // changed even if a later step refuses.
    EvenConnectMode() = EvenConnectModeOf(pitch);
    // Taken while the equipment is still in the drawing, because the guard erases it for the run.
    const auto worldToBlock = InverseBlockTransform(equipment);
    if (!worldToBlock)
        return std::nullopt;
    host::ObjectIdList branches;
    if (!DuctCore_CollectEquipmentBranches(equipment, piece, branches))
        return std::nullopt;
    EvenConnectPlan plan;
    plan.worldToBlock = *worldToBlock;
    if (branches.empty()) {
        plan.nothingToDo = true;
        return plan;
    }
    const auto ends = wiring::ConnectPointsOfPart(piece);
    if (ends.size() != 2)
        return std::nullopt;
    // One whole-degree value serves both the outline and the filter, so both judge the branches by
    // the same direction.
    const int directionDeg = WholeDirectionDeg(ends[0], ends[1]);
    wiring::OutlineSides sides;
    if (!EvenConn_GetOutlineSides(equipment, directionDeg, sides))
        return std::nullopt;
    const host::Point3d insertion =
        wiring::InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    const int side = CrossedSideOf(insertion, ends, sides);
    if (side < 0)
        return std::nullopt;
    DuctCore_FilterEvenBranches(equipment, branches, directionDeg, sides[side]);
    if (branches.empty()) {
        plan.nothingToDo = true;
        return plan;
    }
    // The picked piece gets its record here, apart from the collected branches, since it takes a
    // place in the spacing like them.
    ConnectRecord own;
    own.piece = piece;
    own.endIndex = endIndex;
    if (DuctCore_TraceBranchToRoute(plan.records, equipment, piece, freeEnd, own.length,
                                    own.junction, own.mainPiece)) {
        own.category = EvenConn_GetBranchSide(equipment, piece, own.mainPiece);
    } else {
        // Without a traced route the record is rebuilt, so nothing the trace may have left in the
        // junction or main piece is kept, only the length. Both ids are then null, which the run's
        // loops tolerate.
        own = ConnectRecord{piece, {}, {}, own.length, 2, {}, endIndex, {}, false};
    }
    plan.records.push_back(own);
    if (!DuctCore_MakeEvenBranchRecords(equipment, branches, plan.records))
        return std::nullopt;
    // The order across the side is settled before the spacing, which gets no equipment and so
    // could not work it out itself.
    DuctCore_OrderBranchesAcross(equipment, plan.records);
    DuctCore_SpaceEvenBranches(plan.records, sides[side], pitch);
    return plan;
}

// Re-routes one branch with KX_REJOB1 from the preset; true when the command ended normally.
bool RerouteBranch(const ConnectRecord& record)
{
    auto& preset = routeedit::RouteEditPreset();
    // The preset is shared state and is filled anew for each branch, before the command that reads
    // it starts. firstMode and secondMode stay at 1 between branches; EvenConnect clears them at
    // the end.
    preset.mode = 1;
    preset.object = record.piece;
    preset.point = record.newPoint;
    preset.firstMode = 1;
    preset.secondMode = 1;
    // Name and point go as separate answers, the point in the C locale's notation.
    const std::vector<std::wstring> tokens = {
        L"KX_REJOB1", host::Format(L"%lf,%lf", record.newPoint.x, record.newPoint.y)};
    // A new point of (1250.5, 300) goes out as "1250.500000,300.000000"; its height is not part of
    // the answer. Any status other than Ok counts as not re-routed.
    return host::RunCommandTokens(tokens) == host::Status::Ok;
}

// The entry's mode and flag are the callers' and not read: the pitch decides the spacing.
bool RegisteredEvenConnect(host::ObjectId equipment, host::ObjectId piece, int /*mode*/,
                           double pitch, int /*flag*/)
{
    return EvenConnect(equipment, piece, pitch);
}

void WriteEvenConnectRecord(host::ObjectId piece, double pitch)
{
    // The mode comes first and the pitch second, the order in which the continuation's jobs take
    // them. A pitch of -1 is stored as "-1" and "-1.000000".
    const host::StringList items = {host::Format(L"%d", EvenConnectMode()),
                                    host::Format(L"%f", pitch)};
    (void)hostutil::WriteXDataStrings(piece, L"KX_EVENCONNECT", items, true);
}

}  // namespace

bool IsEvenConnectEquipment(host::ObjectId equipment)
{
    std::wstring s501;
    KxceComn_GetAttValue(s501, L"S501", nullptr, equipment);
    return !s501.empty() && (s501[0] == L'A' || s501[0] == L'a');
}

bool EvenConnect(host::ObjectId equipment, host::ObjectId piece, double pitch)
{
    // The plan is complete before the guard exists, so a refusal has nothing to put back.
    const auto plan = PlanEvenConnect(equipment, piece, pitch);
    if (!plan)
        return false;
    if (plan->nothingToDo)
        return true;
    bool everyBranchMoved = true;
    {
        // The inner scope is needed: the guard's destructor has to bring the equipment back before
        // the steps that follow it use the equipment.
        EvenConnectRunGuard guard(equipment);
        // All branches are erased before the first is re-routed, and the hiding is undone while
        // the pieces are still there. A main piece is null when no route was traced.
        for (const ConnectRecord& record : plan->records) {
            (void)KxceComn_UndoHide(record.piece);
            if (!record.mainPiece.IsNull())
                (void)KxceComn_UndoHide(record.mainPiece);
            guard.Erase(record.piece);
            guard.Erase(record.junction);
        }
        // With records A, B and C, A is already back when B is re-routed, while C and the
        // equipment are still erased, so B does not meet C at its old place. A failure does not
        // stop the loop; the remaining branches still get their turn.
        for (const ConnectRecord& record : plan->records) {
            guard.Unerase(record.piece);
            guard.Unerase(record.junction);
            // A branch the route-edit command could not re-route keeps no record of a spacing
            // it did not get.
            if (RerouteBranch(record))
                WriteEvenConnectRecord(record.piece, pitch);
            else
                everyBranchMoved = false;
        }
    }
    // The marked connection points of the equipment are updated inside one undo group.
    host::ObjectIdList pieces;
    // Filled in step with pieces: entry i of both lists describes one branch.
    std::vector<unsigned> endIndexes;
    for (const ConnectRecord& record : plan->records) {
        pieces.push_back(record.piece);
        endIndexes.push_back(record.endIndex);
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // The matrix from the plan still applies, as the run erases and unerases the equipment without
    // moving it.
    wiring::UpdateExtendedConnectPoints(equipment, pieces, endIndexes, plan->worldToBlock);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    // Renews the hiding that was undone before the erasing, now that the branches have been routed
    // and the equipment and the hidden-line switch are back.
    for (const ConnectRecord& record : plan->records)
        (void)KxceComn_HideUnderObject(equipment, record.piece, nullptr, false);
    DuctCore_Draw3DInPlan(equipment, kChangedKind, 1);
    // RerouteBranch left both modes at 1; they are cleared on this one path, which every run that
    // touched the preset reaches, so a later route edit does not find them set.
    auto& preset = routeedit::RouteEditPreset();
    preset.firstMode = 0;
    preset.secondMode = 0;
    DuctCancelRequest() = 1;
    return everyBranchMoved;
}

void InstallEvenConnect()
{
    // The adapter is registered and not EvenConnect itself, because the entry passes a mode and a
    // flag that EvenConnect has no parameters for.
    SetEvenConnectRoutine(&RegisteredEvenConnect);
}

}  // namespace tarvo::duct
