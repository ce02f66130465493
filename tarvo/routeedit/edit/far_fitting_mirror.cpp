// Far-fitting mirror carry-over of a rebuilt pipe or duct piece.
#include "tarvo/routeedit/edit/far_fitting_mirror.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>

namespace tarvo::routeedit {
namespace {

using host::kPi;

// Whether the direction lies 90 degrees or more from the mirror axis (both below 180).
bool AcrossAxis(int direction, double axis)
{
    // A direction of 120 against an axis of 20 differs by 100 and counts as across; 60 against 20
    // differs by 40 and does not.
    return std::abs(static_cast<double>(direction) - axis) >= 90.0;
}

// A bend or tee the far-end repair turns: tees always; a pipe bend; a duct bend of a right
// angle.
bool Qualifies(host::ObjectId part, int kind)
{
    switch (GetPartClass(part)) {
        case 3:
        case 6:
            return true;
        case 2:
        case 5:
        case 13:
        case 14:
            // The gap is compared exactly, so a duct bend of 89.5 is left alone, while a pipe bend
            // qualifies at any angle.
            return kind == 1 || (kind == 2 && GetArmAngleGap(part) == 90.0);
        default:
            return false;
    }
}

}  // namespace

bool HasMirroredEnd(const RouteEditPart* record)
{
    // Null is accepted, so callers can pass an end that has no moved part.
    return record != nullptr && (record->mirrorFlags[0] != 0 || record->mirrorFlags[1] != 0);
}

bool PieceCrossesMirrorAxis(host::ObjectId piece, const RouteEditPart& mirrored)
{
    const std::vector<host::Point3d> joints = tarvo::ConnectPointsOf(piece);
    if (joints.size() < 2)
        return false;
    const double run = std::atan2(joints[1].y - joints[0].y, joints[1].x - joints[0].x);
    int direction = tarvo::duct::WholeDegreeAngle(run * 180.0 / kPi);
    // Folds opposite directions together, so the order of the joints does not matter: 270 becomes
    // 90.
    while (direction >= 180)
        direction -= 180;
    // Each flag has its own axis, and the angle of an unset flag is not read.
    return (mirrored.mirrorFlags[0] != 0 && AcrossAxis(direction, mirrored.mirrorAxisAngles[0])) ||
           (mirrored.mirrorFlags[1] != 0 && AcrossAxis(direction, mirrored.mirrorAxisAngles[1]));
}

// Finds the fitting at the end away from the mirrored part, turns and mirrors it, then joins the
// piece to it again. The result is true once such a fitting was found, even if the piece was not
// redrawn.
bool RepairFarFittingMirror(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                            host::ObjectId& piece, const RouteEditPart* startPart,
                            const RouteEditPart* endPart, const std::array<host::Point3d, 2>& ends)
{
    const int kind = tarvo::RouteKindOf(piece);
    if ((kind != 1 && kind != 2) || (!HasMirroredEnd(startPart) && !HasMirroredEnd(endPart)))
        return false;
    // When both ends are mirrored the start wins, and the fitting at ends[1] is the one repaired.
    const bool mirroredAtStart = HasMirroredEnd(startPart);
    const RouteEditPart& m = mirroredAtStart ? *startPart : *endPart;
    // This test also fails for a piece with fewer than two connection points, which is what
    // permits the indexing of joints below.
    if (!PieceCrossesMirrorAxis(piece, m))
        return false;
    const std::vector<host::Point3d> joints = tarvo::ConnectPointsOf(piece);
    const double run = std::atan2(joints[1].y - joints[0].y, joints[1].x - joints[0].x);

    // The fitting at the stored end away from the mirrored one.
    const host::Point3d farEnd = mirroredAtStart ? ends[1] : ends[0];
    const host::ObjectId group = RuleComn_getGroupID(piece, kind);
    host::ObjectIdList touching;
    int count = 0;
    if (group.IsNull() ||
        RootComn_GetConnectBlock5(group, piece, farEnd, touching, &count, 2, kind) < 0)
        return false;
    host::ObjectId fitting;
    for (const host::ObjectId candidate : touching)
        if (candidate != piece && Qualifies(candidate, kind)) {
            fitting = candidate;
            break;
        }
    // A fitting with its own moved-part record is left out, so that it is not changed here as
    // well. Every entry of parts must hold a record.
    if (fitting.IsNull() || std::any_of(parts.begin(), parts.end(), [&](const auto& record) {
            return record->part == fitting;
        }))
        return false;

    // Reduces the run to a whole-degree line direction from 0 to below 180: -45 becomes 315 and
    // then 135.
    const double rounded = std::floor(run * 180.0 / kPi + 0.5);
    double a = rounded < 0.0 ? rounded + 360.0 : rounded;
    if (a >= 360.0)
        a -= 360.0;
    if (a >= 180.0)
        a -= 180.0;
    if (auto far = host::OpenForWrite<host::BlockReference>(fitting)) {
        const double r = tarvo::duct::WholeDegreeAngle(far->RotationRad() * 180.0 / kPi);
        // For this link kind the new rotation depends on the piece alone: a direction of 135 gives
        // 270, whatever the fitting had before.
        if (kind == 2 && DuctCore_GetLinkKind(fitting) == 0) {
            (void)far->SetRotationRad(2.0 * a * kPi / 180.0);
        } else {
            const double folded = r >= 180.0 ? r - 180.0 : r;
            // Turns the fitting by half a circle only when it and the piece lie in different
            // halves of the 0 to 180 range. With the piece at 135, a rotation of 30 becomes 210
            // and 200 becomes 20, while 300 folds to 120 and stays.
            if ((a >= 90.0) != (folded >= 90.0)) {
                double turned = r + 180.0;
                if (turned >= 360.0)
                    turned -= 360.0;
                (void)far->SetRotationRad(turned * kPi / 180.0);
            }
        }
        host::Scale3d scale = far->ScaleFactors();
        // The sign is flipped, not set, so a second pass over the same fitting would undo the
        // mirroring.
        scale.sx = -scale.sx;
        (void)far->SetScaleFactors(scale);
    }
    // Runs after the scope above has ended, so the fitting is no longer open for writing when its
    // block is repaired.
    if (IsMirrorRepairEnabled()) {
        if (kind == 1)
            (void)NormaliseMirroredPartBlock(fitting);
        else
            (void)SyncMirroredFittingBlock(fitting);
    }
    RouteEditStateValue().changedObjects.push_back(fitting);

    // The piece meets the fitting where it now lies.
    const std::vector<host::Point3d> now = tarvo::ConnectPointsOf(piece);
    // Searched after the turn and the block repair, since both can move the fitting's connection
    // points.
    const auto meeting = tarvo::NearestConnection(fitting, farEnd);
    if (now.size() >= 2 && meeting) {
        // Only the far end is replaced; the mirrored end keeps the piece's current point.
        host::Point3d start = now[0], end = now[1];
        (mirroredAtStart ? end : start) = meeting->point;
        (void)RootReplaceBlockByKind(kind, piece, start, end, start, end);
    }
    return true;
}

}  // namespace tarvo::routeedit
