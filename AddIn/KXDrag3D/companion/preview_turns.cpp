/*
 * Bends the previewed piece out of plan and draws it, in two ways that share
 * companion.step3d.turn. In slope mode, UpdateSlopeFlag follows the palette's drawing state,
 * TurnPieceForSlope tilts the piece and takes over the drag's angles, and RestoreSlopeDragAngles
 * hands them back. For a continuation, DrawTurnedContinuation reads the previous piece's records,
 * gets an axis from the active rise or from SetRotationFrame, and draws a turned copy beside the
 * unturned piece. The copy's connection points stay in the turn state for later use.
 */
#include "AddIn/KXDrag3D/companion/preview_turns.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/piece_records.h"
#include "AddIn/KXDrag3D/companion/preview_pieces.h"
#include "AddIn/KXDrag3D/records/placement_records.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace kxdrag3d {
namespace preview_turns {

constexpr double kSlopeTurnDeg = 45.0;
// The length cancels out: both points built with it are reduced to unit directions before use.
constexpr double kFrameReach = 1000.0;
// The drag's snap angle while a slope follows the previous piece's line.
constexpr double kFollowLineSnapDeg = 180.0;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

host::Vector3d PlanDirection(double radians)
{
    return {std::cos(radians), std::sin(radians), 0.0};
}

std::optional<host::Point3d> ConnectEnd(const host::StringList& connect)
{
    // The coordinates are entries 3 to 5, so a shorter record, an empty one included, yields no
    // point and callers take their fallback.
    if (connect.size() < 6)
        return std::nullopt;
    return host::Point3d(ApiComn_atof(connect[3].c_str()), ApiComn_atof(connect[4].c_str()),
                         ApiComn_atof(connect[5].c_str()));
}

}  // namespace preview_turns

bool IsSlopeState(int drawingState)
{
    return drawingState == 1 || drawingState == 2;
}

// Only a change of state sets the flag. For states 1, 1, 2, 0 the result is true, true, true,
// false. If the flag is cleared elsewhere while the state stays 1, it remains cleared until the
// state changes.
bool UpdateSlopeFlag(CKxDrag3D& companion, int drawingState)
{
    PreviewTurnState& turn = companion.step3d.turn;
    if (!IsSlopeState(drawingState)) {
        // Back to plain pieces: the joins and the plain segment come back with them.
        turn.slope = false;
        // Remembering the plain state lets the next 1 or 2 count as a change, even when it is the
        // same slope state as before.
        turn.lastDrawingState = drawingState;
    } else if (drawingState != turn.lastDrawingState) {
        turn.slope = true;
        turn.lastDrawingState = drawingState;
    }
    return turn.slope;
}

void TurnPieceForSlope(CKxDrag3D& companion, dragdata& data, host::BlockReference& piece,
                       host::ObjectId previous, int drawingState, const host::Point3d& s)
{
    using namespace preview_turns;
    companion.step3d.dimensionOffset = 0.0;
    host::Point3d first, second;
    // Without a previous line there is no direction to tilt against, so the piece stays flat and
    // the drag keeps its angles.
    if (previous.IsNull() || RuleComn_rootPoint(previous, first, second, false) != 0)
        return;
    const int v = RuleComn_getIntAngle(first, second);
    // With v = 0, state 1 gives 270 degrees and the axis (0, -1, 0), about which +45 degrees lifts
    // the +X direction; state 2 gives (0, 1, 0) and lowers it.
    const double side = Radians(v + (drawingState == 1 ? 270.0 : 90.0));
    const host::Vector3d axis = PlanDirection(side);
    (void)piece.TransformBy(host::Matrix3d::Rotation(Radians(kSlopeTurnDeg), axis, s));
    PreviewTurnState& turn = companion.step3d.turn;
    if (data.drag == nullptr)
        return;
    // This runs for each preview, so the save happens once: a second save would store the slope's
    // own angles and lose the user's.
    if (!turn.dragAnglesSaved) {
        turn.dragAnglesSaved = true;
        turn.savedBaseAngle = data.drag->GetBaseAngle();
        turn.savedSnapAngle = data.drag->GetSnapAngle();
    }
    data.drag->SetBaseAngle(v);
    data.drag->SetSnapAngle(kFollowLineSnapDeg, nullptr);
}

void RestoreSlopeDragAngles(CKxDrag3D& companion, dragdata& data)
{
    PreviewTurnState& turn = companion.step3d.turn;
    if (!turn.dragAnglesSaved)
        return;
    if (data.drag != nullptr) {
        data.drag->SetBaseAngle(turn.savedBaseAngle);
        data.drag->SetSnapAngle(turn.savedSnapAngle, nullptr);
    }
    // The flag drops even without a drag, so the next slope saves fresh angles.
    turn.dragAnglesSaved = false;
}

// Works out the axes from plan directions at n. With s = (0,0,0), n = (100,0,0) and a rise angle
// of 0, t is 0, ahead is (1100,0,0), beside is (100,1000,0) and the second axis is X cross Y,
// which is +Z.
void SetRotationFrame(CKxDrag3D& companion, const host::Point3d& s, const host::Point3d& n)
{
    using namespace preview_turns;
    PreviewTurnState& turn = companion.step3d.turn;
    const double t = std::atan2(n.y - s.y, n.x - s.x);
    const host::Vector3d toFar = s - n;
    // Coincident points define no direction, so the frame keeps its earlier axes.
    if (toFar.IsZeroLength())
        return;
    turn.axis = toFar.PerpVector();
    const host::Point3d ahead = n + PlanDirection(t) * kFrameReach;
    const host::Point3d turned =
        host::Matrix3d::Rotation(companion.Rise().angle, turn.axis, n) * ahead;
    const host::Point3d beside = n + PlanDirection(t + std::numbers::pi / 2.0) * kFrameReach;
    turn.secondAxis = (turned - n).Normal().CrossProduct((beside - n).Normal());
}

// Works in a fixed order: position the piece, clone it, turn the clone by the rise, then by the
// previous piece's records. Cloning after the positioning makes both start from the same place,
// and the original is drawn unturned at the end.
void DrawTurnedContinuation(CKxDrag3D& companion, dragdata& data, host::BlockReference& piece,
                            host::ObjectId previous, double height)
{
    using namespace preview_turns;
    const RiseState& rise = companion.Rise();
    PreviewTurnState& turn = companion.step3d.turn;
    const auto connectEnd = ConnectEnd(RecordOf(previous, kConnect3dApp));
    if (connectEnd)
        (void)piece.SetPosition(*connectEnd);
    if (!rise.axis.IsZeroLength()) {
        auto copy = std::unique_ptr<host::BlockReference>(
            static_cast<host::BlockReference*>(piece.Clone().release()));
        turn.centre = rise.base;
        if (CDrag::GetDragState() <= 2 && !connectEnd && data.drag != nullptr)
            turn.centre = data.drag->GetBasePoint();
        // The height replaces whatever z the rise base or the drag's base point brought along.
        turn.centre.z = height;
        turn.axis = rise.axis;
        // With no recorded connection point the axis comes from the line being continued, and
        // SetRotationFrame replaces the rise axis set just above unless the two points coincide.
        if (!connectEnd) {
            host::Point3d far, nearPoint;
            const host::Point3d base =
                data.drag != nullptr ? data.drag->GetBasePoint() : host::Point3d();
            host::Point3d first, second;
            if (companion.Palette().cursorStart) {
                far = base;
                nearPoint = data.point;
                SetRotationFrame(companion, far, nearPoint);
            } else if (RuleComn_rootPoint(previous, first, second, false) == 0) {
                // The end nearer the drag's base point is where the piece continues, so the other
                // one is the far end; at equal distances first counts as far.
                const bool firstFar = first.DistanceTo(base) >= second.DistanceTo(base);
                far = firstFar ? first : second;
                nearPoint = firstFar ? second : first;
                SetRotationFrame(companion, far, nearPoint);
            }
        }
        (void)copy->TransformBy(host::Matrix3d::Rotation(rise.angle, turn.axis, turn.centre));
        const Rotation3d riseRotation{rise.angle, rise.axis, rise.base};
        (void)copy->TransformBy(PartTransform(RecordOf(previous, kRotate3dApp),
                                              RecordOf(previous, kSp3dApp), riseRotation, 1));
        (void)ConnectionPoints3d(copy.get(), turn.connectPoints, kConnect3dLayer, true);
        DrawIntoPreview(data, *copy);
    }
    DrawIntoBothContexts(data, piece);
}

int ConnectionPoints3d(const host::Entity* reference, std::vector<host::Point3d>& points,
                       std::wstring_view layer, bool clear)
{
    // Clearing comes before the checks, so a failed call with clear set leaves an empty list
    // rather than the previous piece's points.
    if (clear)
        points.clear();
    const auto* block = host::Cast<host::BlockReference>(reference);
    if (block == nullptr)
        return -1;
    auto definition = host::OpenForRead<host::BlockRecord>(block->BlockRecordId());
    if (!definition)
        return -1;
    // Definition points are in block coordinates; the reference's transform carries them into the
    // drawing, including turns applied to a copy that is not in it.
    const host::Matrix3d transform = block->BlockTransform();
    for (host::ObjectId id : definition->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && host::EqualCaseless(point->Layer(), layer))
            points.push_back(transform * point->Position());
    }
    return 0;
}

int OriginConnectionPoints(host::ObjectId definition, host::Point3d& origin, host::Point3d& other)
{
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return -1;
    for (host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point || !host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
            continue;
        const host::Point3d at = point->Position();
        // The comparison uses the full position, before z is dropped: a point at (0, 0, 50) is not
        // the origin and goes into other as (0, 0, 0).
        host::Point3d& into = at.IsEqualTo(host::Point3d::kOrigin) ? origin : other;
        into = host::Point3d(at.x, at.y, 0.0);
    }
    // If no point matched, the caller's x and y stay as passed in, and the result is still 0, so
    // callers should initialise both points.
    origin.z = 0.0;
    other.z = 0.0;
    return 0;
}

}  // namespace kxdrag3d
