// Rebuild of an edited route piece between its new end targets, with its notes, gaps and
// quantity carried, and the slope-elbow move's check for pieces that turned or vanished.
#include "tarvo/routeedit/edit/piece_refit.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/routeedit/edit/drag_angles.h"
#include "tarvo/routeedit/edit/duct_para_rewrites.h"
#include "tarvo/routeedit/edit/hide_switch_scope.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/piece_refit_mirror.h"
#include "tarvo/routeedit/edit/piece_refit_section.h"
#include "tarvo/routeedit/edit/rebuild/block_axes.h"
#include "tarvo/routeedit/edit/rebuild/line_snap.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/wiring_rehide.h"
#include "tarvo/common/rebuild/route_run.h"

#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvo::routeedit {
namespace {

using host::kPi;

const RouteEditPart* PartRecord(const RouteEditModel& model, unsigned index)
{
    if (index == kNoRecordIndex || index >= model.parts.size())
        return nullptr;
    return model.parts[index].get();
}

bool Contains(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Where the piece meets the part: the part's connection point nearest the piece end, its
// insertion point when it has none.
host::Point3d TargetAt(host::ObjectId part, const host::Point3d& end)
{
    if (const auto nearest = tarvo::NearestConnection(part, end))
        return nearest->point;
    return tarvo::InsertionPointOf(part);
}

// Whether the piece's length points lie beyond its joints, reaching into its fittings.
bool LengthReachesBeyondJoints(host::ObjectId piece)
{
    const std::vector<host::Point3d> joints = tarvo::ConnectPointsOf(piece);
    host::ObjectId read = piece;
    std::vector<host::Point3d> lengths;
    if (joints.size() < 2 || KxComn_GetConnectPoint(read, lengths, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        lengths.size() < 2)
        return false;
    return lengths[0].DistanceTo(lengths[1]) > joints[0].DistanceTo(joints[1]) + 0.1;
}

// The end targets taken from the route-group member the piece touches there, when one does:
// its joint and, for length points reaching into the fittings, its insertion point.
void TakeTouchingMember(host::ObjectId piece, int kind, bool reachIn, host::Point3d& target,
                        host::Point3d& reach)
{
    const host::ObjectId group = RuleComn_getGroupID(piece, kind);
    if (group.IsNull())
        return;
    host::ObjectIdList touching;
    int count = 0;
    if (RootComn_GetConnectBlock5(group, piece, target, touching, &count, 0, kind) < 0)
        return;
    for (const host::ObjectId member : touching)
        if (member != piece) {
            target = TargetAt(member, target);
            reach = reachIn ? tarvo::InsertionPointOf(member) : target;
            return;
        }
}

// The whole-degree direction, turned by 90 first when it lies below 10 or above 350, so that
// directions either side of 0 compare as they are.
int SlopeCompareAngle(double angleDeg, bool turn)
{
    double a = std::fmod(std::round(angleDeg), 360.0);
    if (a < 0.0)
        a += 360.0;
    if (turn)
        a = std::fmod(a + 90.0, 360.0);
    return static_cast<int>(a);
}

bool NearZeroTurn(double angleDeg)
{
    double a = std::fmod(std::round(angleDeg), 360.0);
    if (a < 0.0)
        a += 360.0;
    return a < 10.0 || a > 350.0;
}

// The rebuild switch is on for exactly as long as it lives.
struct RebuildRunning {
    RebuildRunning() { RouteEditStateValue().rebuildRunning = true; }
    ~RebuildRunning() { RouteEditStateValue().rebuildRunning = false; }
    RebuildRunning(const RebuildRunning&) = delete;
    RebuildRunning& operator=(const RebuildRunning&) = delete;
};

// The duct engine draws in the piece's bus-duct mode ($BD1) for as long as this lives.
struct BusDuctMode {
    explicit BusDuctMode(host::ObjectId piece) : saved(tarvo::duct::DuctEngine().BusDuctMode)
    {
        tarvo::duct::DuctEngine().BusDuctMode = DuctCore_GetBD1(piece) != 0 ? 1 : 0;
    }
    ~BusDuctMode() { tarvo::duct::DuctEngine().BusDuctMode = saved; }
    BusDuctMode(const BusDuctMode&) = delete;
    BusDuctMode& operator=(const BusDuctMode&) = delete;
    int saved;
};

}  // namespace

int ReconnectPieceEnds(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                       host::ObjectId& piece, const host::Point3d& position, double length,
                       double angleDeg, const RouteEditPart* startPart,
                       const RouteEditPart* endPart, const std::array<host::Point3d, 2>& ends)
{
    const double rad = angleDeg * kPi / 180.0;
    const host::Point3d first = position;
    const host::Point3d second =
        position + host::Vector3d(std::cos(rad) * length, std::sin(rad) * length, 0.0);
    const bool startLinked = startPart != nullptr && GetPartClass(startPart->part) != 0;
    const bool endLinked = endPart != nullptr && GetPartClass(endPart->part) != 0;

    // The piece's joints meet the linked parts' ports; a piece drawn as the route palettes draw
    // one between two fittings, its length points reaching into them, reaches their insertion
    // points again.
    host::Point3d startTarget = startLinked ? TargetAt(startPart->part, first) : first;
    host::Point3d endTarget = endLinked ? TargetAt(endPart->part, second) : second;
    const bool reachIn = LengthReachesBeyondJoints(piece);
    host::Point3d startReach =
        startLinked && reachIn ? tarvo::InsertionPointOf(startPart->part) : startTarget;
    host::Point3d endReach =
        endLinked && reachIn ? tarvo::InsertionPointOf(endPart->part) : endTarget;
    const bool exchange =
        startLinked && endLinked && first.DistanceTo(startTarget) >= second.DistanceTo(startTarget);
    OrderEndPoints(startLinked, endLinked, first, second, startTarget, endTarget);
    if (exchange)
        std::swap(startReach, endReach);
    if (!startLinked || !reachIn)
        startReach = startTarget;
    if (!endLinked || !reachIn)
        endReach = endTarget;
    const int kind = tarvo::RouteKindOf(piece);
    if (startPart == nullptr)
        TakeTouchingMember(piece, kind, reachIn, startTarget, startReach);
    if (endPart == nullptr)
        TakeTouchingMember(piece, kind, reachIn, endTarget, endReach);
    (void)SnapPointsOntoLine(first, second, startTarget, endTarget);
    (void)SnapPointsOntoLine(first, second, startReach, endReach);
    (void)RootReplaceBlockByKind(kind, piece, startTarget, endTarget, startReach, endReach);
    {
        // No automatic hiding while the far fitting is turned and the piece rebuilt to meet it.
        HideSwitchOff off;
        RepairMirroredPieceEnds(parts, piece, startPart, endPart, ends, angleDeg,
                                first + (second - first) / 2.0);
    }
    return 0;
}

int RefitMovedPiece(RouteEditModel& model, CDrag& drag, unsigned index)
{
    if (index >= model.pieces.size())
        return -1;
    RouteEditPiece& record = *model.pieces[index];
    const auto* preview =
        host::Cast<host::BlockReference>(drag.At(static_cast<int>(record.previewIndex)));
    if (preview == nullptr)
        return -1;
    double connectDistance = 0.0, connectAngle = 0.0, lengthDistance = 0.0, lengthAngle = 0.0;
    if (GetBlockDefinitionAxes(preview->BlockRecordId(), connectDistance, connectAngle,
                               lengthDistance, lengthAngle) != 0)
        return -1;
    // The definition's axis turned as the preview lies.
    const double direction = connectAngle + preview->RotationRad() * 180.0 / kPi;
    const host::Point3d position = preview->Position();
    const RouteEditPart* startPart = PartRecord(model, record.startPart);
    const RouteEditPart* endPart = PartRecord(model, record.endPart);
    SectionPieceRefit section(record.piece);
    if (section.Refused())
        return -1;

    double angleBefore = 0.0;
    (void)PartAngleFromConnectPoints(record.piece, angleBefore);
    RoutePieceSnapshot snapshot;
    (void)CollectRouteRun(record.piece, snapshot, nullptr);
    const int annotations = CountAnnotationEntities(snapshot.copies);

    RouteEditState& state = RouteEditStateValue();
    host::ObjectId piece = record.piece;
    {
        BusDuctMode busDuct(piece);
        RebuildRunning running;
        (void)ReconnectPieceEnds(model.parts, piece, position, connectDistance, direction,
                                 startPart, endPart, record.ends);
        if (Contains(state.splitListFirst, piece) || Contains(state.splitListSecond, piece))
            state.splitPieces.push_back(piece);
        RedrawRoutePartBetween(piece, record.ends[0], record.ends[1], snapshot.origin,
                               snapshot.copies, snapshot.linePoints, snapshot.gapPoints, nullptr,
                               nullptr, nullptr, nullptr);
        if (annotations == 0) {
            RoutePieceSnapshot again;
            (void)CollectRouteRun(piece, again, nullptr);
            const std::vector<host::Point3d> joints = tarvo::ConnectPointsOf(piece);
            if (joints.size() >= 2)
                RedrawRoutePartBetween(piece, joints[0], joints[1], again.origin, again.copies,
                                       again.linePoints, again.gapPoints, nullptr, nullptr, nullptr,
                                       nullptr);
        }
    }
    record.piece = piece;
    section.Finish(piece, connectDistance, startPart, endPart);

    if (tarvo::RouteKindOf(piece) == 3)
        RehideWiringAroundPart(model.anchor, piece);
    (void)RouteEdit_SetQuantity(piece, connectDistance, L"S304");

    // A slope-elbow move drops a piece with one linked end that turned round or shrank away.
    const bool startLinked = startPart != nullptr && GetPartClass(startPart->part) != 0;
    const bool endLinked = endPart != nullptr && GetPartClass(endPart->part) != 0;
    if (state.slopeConnectEdit && startLinked != endLinked) {
        double angleAfter = 0.0;
        (void)PartAngleFromConnectPoints(piece, angleAfter);
        const bool turn = NearZeroTurn(angleBefore) || NearZeroTurn(angleAfter);
        const std::vector<host::Point3d> joints = tarvo::ConnectPointsOf(piece);
        const double reach = joints.size() >= 2 ? joints[0].DistanceTo(joints[1]) : 0.0;
        if (SlopeCompareAngle(angleBefore, turn) != SlopeCompareAngle(angleAfter, turn) ||
            reach < 1e-10)
            state.eraseAtAccept.push_back(piece);
    }
    return 0;
}

}  // namespace tarvo::routeedit
