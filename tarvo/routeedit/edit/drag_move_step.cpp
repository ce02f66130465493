// The sample steps of the route-edit drag.
#include "tarvo/routeedit/edit/drag_move_step.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/routeedit/edit/drag_angles.h"
#include "tarvo/routeedit/edit/edit_end_bookkeeping.h"
#include "tarvo/routeedit/edit/fitting_end_values.h"
#include "tarvo/routeedit/edit/fitting_mirror.h"
#include "tarvo/routeedit/edit/fitting_param_regen.h"
#include "tarvo/routeedit/edit/fitting_regeneration.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/symbol_edit_setup.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line_window.h"
#include "host/geom/angles.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarvo::routeedit {

namespace {

using host::kPi;

host::BlockReference* PreviewAt(CDrag& drag, unsigned index)
{
    return host::Cast<host::BlockReference>(drag.At(static_cast<int>(index)));
}

host::Point3d Plan(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The moved point n of the part record; the fallback when the model has none.
host::Point3d MovedPointOr(const RouteEditModel& model, unsigned part, unsigned n,
                           const host::Point3d& fallback)
{
    if (part >= model.parts.size() || !model.parts[part] ||
        n >= model.parts[part]->movedPoints.size())
        return fallback;
    return model.parts[part]->movedPoints[n];
}

// The other of the part's first two moved points.
host::Point3d OtherOfFirstTwo(const RouteEditModel& model, unsigned part, unsigned n,
                              const host::Point3d& fallback)
{
    return MovedPointOr(model, part, n == 0 ? 1u : 0u, fallback);
}

bool RunPaired(const RouteEditModel& model, unsigned part)
{
    return part < model.parts.size() && model.parts[part] && model.parts[part]->runPair != 0;
}

// The connection point of the part (record index) at which the moving piece meets it.
std::size_t PointAtPiece(const RouteEditPiece& piece, unsigned index, const RouteEditPart& part)
{
    const std::size_t count = part.initialPoints.size();
    if (piece.startPart == index && piece.startPartPoint < count)
        return piece.startPartPoint;
    if (piece.endPart == index && piece.endPartPoint < count)
        return piece.endPartPoint;
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count; ++i)
        for (const host::Point3d& end : piece.ends)
            if (const double d = Plan(part.initialPoints[i]).DistanceTo(Plan(end)); d < best) {
                best = d;
                nearest = i;
            }
    return nearest;
}

// What one sample reads once: the moved parts and stretched pieces by group.
struct SampleContext {
    std::unordered_map<int, std::vector<std::size_t>> partsByGroup, stretchedByGroup;
};

SampleContext MakeSampleContext(const RouteEditModel& model)
{
    SampleContext context;
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        if (model.parts[i])
            context.partsByGroup[static_cast<int>(model.parts[i]->group)].push_back(i);
    for (std::size_t i = 0; i < model.pieces.size(); ++i)
        if (model.pieces[i] && model.pieces[i]->type == 2)
            context.stretchedByGroup[model.pieces[i]->group].push_back(i);
    return context;
}

// The part's insertion point and the direction it slides in, worked out at the first sample
// that needs them: the drawing does not change while the drag runs.
bool PartOrigin(RouteEditPart& part, host::Point3d& origin)
{
    if (part.slideReference < 0.0 || part.dragOrigin.IsEqualTo(host::Point3d())) {
        if (RootComn_GetOriginPoint(part.part, part.dragOrigin) != 0)
            return false;
    }
    origin = part.dragOrigin;
    return true;
}

bool AlongReference(double angleDeg, double referenceDeg)
{
    const int a = duct::WholeDegreeAngle(angleDeg);
    return a == duct::WholeDegreeAngle(referenceDeg) ||
           a == duct::WholeDegreeAngle(referenceDeg + 180.0);
}

// The direction the part slides in while the moving piece keeps referenceDeg: along the
// stretched piece tied to it, else along its own leg that leaves the moving piece's line, else
// across that line. Read from the model, not the drawing, so that a sample stays cheap.
double SlideAngle(const RouteEditModel& model, RouteEditPart& part, unsigned index,
                  std::size_t atPiece, double referenceDeg)
{
    if (part.slideReference == referenceDeg)
        return part.slideAngle;
    double slide = KXComn_AngleAptitude(referenceDeg + 90.0);
    bool found = false;
    TiedPieceEnds tied;
    FindPiecesTiedTo(model, index, tied);
    for (const int i : {tied.piece1, tied.piece2}) {
        if (i < 0 || !model.pieces[static_cast<std::size_t>(i)] ||
            model.pieces[static_cast<std::size_t>(i)]->type != 2)
            continue;
        const RouteEditPiece& leg = *model.pieces[static_cast<std::size_t>(i)];
        const double direction = RootComn_Get2PointAngle(leg.ends[1], leg.ends[0]);
        if (!leg.ends[0].IsEqualTo(leg.ends[1]) && !AlongReference(direction, referenceDeg)) {
            slide = direction;
            found = true;
            break;
        }
    }
    if (!found && atPiece < part.initialPoints.size())
        for (const host::Point3d& point : part.initialPoints) {
            const host::Point3d& at = part.initialPoints[atPiece];
            if (Plan(point).IsEqualTo(Plan(at)))
                continue;
            const double direction = RootComn_Get2PointAngle(point, at);
            if (!AlongReference(direction, referenceDeg)) {
                slide = direction;
                break;
            }
        }
    part.slideAngle = slide;
    part.slideReference = referenceDeg;
    return slide;
}

// The equipment the user drags in an equipment edit goes where the cursor takes its pick (along
// the route only when it is linked along it); the moving piece's end at it follows while a free
// far end stays, and the parts at the far ends slide onto the moved lines. A pick handed to the
// edit at the far end of the piece (nearer it than the equipment's end) moves that end only: the
// equipment stays.
bool IsDraggedEquipment(const RouteEditModel& model, unsigned index, const RouteEditState& state)
{
    return state.editMode == 0 && state.pickedRouteKind == 0 && !state.settleEquipment &&
           !state.pickedParts.empty() && state.anchorPart.IsNull() &&
           index < model.parts.size() && model.parts[index] &&
           model.parts[index]->part == state.pickedParts.front();
}

// Whether the pick lies nearer the piece's end away from the part of record index than its end
// at it; false for a piece that does not end at that part.
bool PickAtFarEnd(const RouteEditPiece& piece, unsigned index, const host::Point3d& pick)
{
    if (piece.startPart != index && piece.endPart != index)
        return false;
    const std::size_t at = piece.startPart == index ? 0 : 1;
    return Plan(pick).DistanceTo(Plan(piece.ends[1 - at])) <
           Plan(pick).DistanceTo(Plan(piece.ends[at]));
}

// The pick, taken along the route when the equipment is linked along it.
host::Point3d EquipmentPick(const RouteEditPiece& piece)
{
    const RouteEditState& state = RouteEditStateValue();
    host::Point3d pick = Plan(state.basePoint);
    if (state.equipmentLinkState != 0)
        (void)ProjectOntoPartAxis(piece.piece, pick);
    return pick;
}

bool PlaceDraggedEquipment(RouteEditPart& part, const RouteEditPiece& piece, unsigned index,
                           const host::Point3d& target, host::Point3d& from, host::Point3d& to)
{
    if (!PartOrigin(part, from))
        return false;
    to = from;
    if (!PickAtFarEnd(piece, index, RouteEditStateValue().basePoint))
        to = from + (Plan(target) - EquipmentPick(piece));
    return true;
}

// The moving piece's free end (no part there) in an equipment edit: where it was, or moved with
// the cursor when the pick was at it.
void PlaceFreeEndOfEquipmentPiece(const RouteEditModel& model, const RouteEditPiece& piece,
                                  const host::Point3d& target, host::Point3d& a, host::Point3d& b)
{
    const RouteEditState& state = RouteEditStateValue();
    const bool atStart = IsDraggedEquipment(model, piece.startPart, state);
    const bool atEnd = IsDraggedEquipment(model, piece.endPart, state);
    if (atStart == atEnd || (atStart ? piece.endPart : piece.startPart) != kNoRecordIndex)
        return;
    const unsigned index = atStart ? piece.startPart : piece.endPart;
    host::Point3d& free = atStart ? b : a;
    free = Plan(piece.ends[atStart ? 1 : 0]);
    if (PickAtFarEnd(piece, index, state.basePoint))
        free = free + (Plan(target) - EquipmentPick(piece));
}

// Where the moved part goes when the moving piece's axis now runs through `on` at angleDeg;
// false when it cannot be placed (it keeps its last place then).
bool PlaceMovedPart(RouteEditModel& model, const RouteEditPiece& piece, unsigned index,
                    const host::Point3d& target,
                    const host::Point3d& on, double angleDeg, host::Point3d& from,
                    host::Point3d& to)
{
    const RouteEditState& state = RouteEditStateValue();
    RouteEditPart& part = *model.parts[index];
    if (IsDraggedEquipment(model, index, state))
        return PlaceDraggedEquipment(part, piece, index, target, from, to);
    host::Point3d drag = on;
    if (state.editMode == 2 && index == 0 && part.routeKind >= 0) {
        // The symbol itself: its pulled point goes to the target on the axis.
        drag = target;
        return PlacePartOnDragLine(drag, angleDeg, angleDeg, part.part, from, to,
                                   -state.symbolTargetOffset, 2, false) == 0;
    }
    if (!PartOrigin(part, from))
        return false;
    host::Vector3d offset;
    const bool plainSettled = state.settleEquipment && part.routeKind < 0;
    if (!plainSettled && !part.initialPoints.empty()) {
        const bool firstEnd =
            state.placeAtFirstEnd &&
            (state.editMode == 0 || state.editMode == 2 || state.editMode == 3);
        const std::size_t k = firstEnd ? 0 : PointAtPiece(piece, index, part);
        offset = Plan(from) - Plan(part.initialPoints[k]);
    }
    const double slide =
        SlideAngle(model, part, index, part.initialPoints.empty() ? 0 : PointAtPiece(piece, index, part),
                   angleDeg);
    if (!state.anchorPart.IsNull())
        return PlacePartOnDragLine(drag, angleDeg, slide, part.part, from, to, offset, 0,
                                   false) == 0;
    return SlideOntoDragLine(from, angleDeg, slide, drag + offset, to) == 0;
}

// The preview of a moved part at its new place, unturned and unmirrored before this sample's
// mirror check, at the size the part is drawn: the accept step gives the part the preview's
// scale, so a unit drawn at 40 stays at 40.
void PlacePartPreview(CDrag& drag, const RouteEditPart& part, const host::Point3d& at)
{
    host::BlockReference* preview = PreviewAt(drag, part.previewIndex);
    if (preview == nullptr)
        return;
    host::Scale3d size(1.0);
    if (auto real = host::OpenForRead<host::BlockReference>(part.part)) {
        const host::Scale3d drawn = real->ScaleFactors();
        size = host::Scale3d(std::abs(drawn.sx), std::abs(drawn.sy), std::abs(drawn.sz));
    }
    (void)preview->SetRotationRad(0.0);
    (void)preview->SetScaleFactors(size);
    (void)preview->SetPosition(at);
}

// In the rectangular-duct edit a hopper, LJD140/LJD14A tee or LJD111/LJD411 branch moved by
// its insertion point has its preview reshaped for the piece's new end, and goes where the
// regeneration places it.
void ReshapeAdjustableFittingPreview(CDrag& drag, const RouteEditModel& model,
                                     const RouteEditPiece& piece, const RouteEditPart& part,
                                     const host::Point3d& target, const host::Point3d& from,
                                     host::Point3d& to)
{
    if (RouteEditStateValue().editChoice == 0 || part.pointSource != 1)
        return;
    host::BlockReference* preview = PreviewAt(drag, part.previewIndex);
    if (preview == nullptr)
        return;
    const host::StringList parameters =
        hostutil::XDataStrings(part.part, L"KX_DUCTPARA").value_or(host::StringList());
    if (AdjustableFamilyOf(part.part, parameters) == AdjustableFamily::None)
        return;
    FittingRegeneration regeneration;
    regeneration.mode = kRegenerateOpenEntity;
    regeneration.entity = preview;
    regeneration.firstPart = piece.piece;
    regeneration.secondPart = model.anchor;
    regeneration.fitting = part.part;
    regeneration.scale = 1.0;
    regeneration.first = GetFittingArmValues(model.anchor, piece.piece, part.part, from);
    regeneration.second = GetFittingSideValues(model.anchor, piece.piece, part.part, from);
    regeneration.value = Plan(from).DistanceTo(Plan(to));
    regeneration.reference = Plan(target);
    regeneration.jointStart = from;
    regeneration.jointEnd = to;
    regeneration.insertion = &to;
    RegenerateFittingParams(regeneration, false);
}

// The elbow chosen with LC holds the cursor once the drag's terminate point brings it there.
void TrackElbowTarget(const RouteEditPiece& piece, const host::Point3d& cursor)
{
    RouteEditState& state = RouteEditStateValue();
    if (state.elbowTarget.IsNull())
        return;
    if (!Plan(cursor).IsEqualTo(Plan(tarvo::InsertionPointOf(state.elbowTarget))))
        return;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(state.elbowTarget);
    double best = std::numeric_limits<double>::infinity();
    for (const host::Point3d& point : points)
        for (const host::Point3d& end : piece.ends)
            if (const double d = Plan(point).DistanceTo(Plan(end)); d < best) {
                best = d;
                state.elbowPoint = Plan(point);
            }
    if (!points.empty())
        ++state.elbowHits;
}

// The foot of point on the line through a and b.
host::Point3d FootOnLine(const host::Point3d& a, const host::Point3d& b, const host::Point3d& point)
{
    const host::Vector3d along = Plan(b) - Plan(a);
    const double length2 = along.x * along.x + along.y * along.y;
    if (length2 == 0.0)
        return Plan(point);
    const host::Vector3d to = Plan(point) - Plan(a);
    const double t = (to.x * along.x + to.y * along.y) / length2;
    return Plan(a) + along * t;
}

// How far the pick lies off the moving piece's axis, kept while it moves. In an equipment edit
// the piece follows the equipment's pick. A picked piece keeps the offset only when the pick
// lay on its drawn body, a rectangular duct's side line (a pick box's reach beyond it still
// counts): a route move handed a part and the point it is to run through, as the equal spacing
// hands its pieces, takes the piece by its axis.
host::Vector3d PickOffsetFromAxis(const RouteEditPiece& piece, const RouteEditState& state)
{
    const host::Vector3d offset =
        FootOnLine(piece.ends[0], piece.ends[1], state.basePoint) - Plan(state.basePoint);
    if (state.editMode != 1)
        return offset;
    const double reach = state.sideHalfSize * 1.25;
    return offset.Length() <= reach ? offset : host::Vector3d();
}

void MovePiece(CDrag& drag, RouteEditModel& model, RouteEditPiece& piece,
               const SampleContext& context, const host::Point3d& cursor,
               const SnapEndChoice& snap, const std::vector<host::Point3d>& settlePoints)
{
    RouteEditState& state = RouteEditStateValue();
    host::BlockReference* preview = PreviewAt(drag, piece.previewIndex);
    if (preview == nullptr)
        return;
    if (piece.dragOriginKnown == 0) {
        if (RootComn_GetOriginPoint(piece.piece, piece.dragOrigin) != 0)
            return;
        piece.dragOriginKnown = 1;
    }
    host::Point3d target = Plan(cursor);
    if (state.settleEquipment && !state.settleTarget.IsNull()) {
        const int index = FindListPointOnLine(settlePoints, state.settleAngle, target);
        if (index >= 0)
            state.settleSnapIndex = index;
    }
    const bool alongAxis = state.editMode == 2 || state.equipmentLinkState != 0;
    if (alongAxis)
        (void)ProjectOntoPartAxis(piece.piece, target);
    TrackElbowTarget(piece, cursor);
    if (state.elbowHits != 0)
        target = state.elbowPoint;
    if (snap.whichEnd >= 0)
        (void)SnapToPartAxisParallel(piece.piece, snap.point, target);
    // The piece's axis goes through the target, kept at the pick's offset from the axis.
    host::Vector3d offset;
    if (!alongAxis && state.elbowHits == 0)
        offset = PickOffsetFromAxis(piece, state);
    const double angle =
        KXComn_AngleAptitude(std::round(RootComn_Get2PointAngle(piece.ends[1], piece.ends[0]) *
                                        1000.0) /
                             1000.0);
    const host::Point3d through = target + offset;
    host::Point3d first, second;
    if (PlaceOnDragLine(piece.dragOrigin, piece.ends[1], angle, through, first, second) != 0)
        return;
    const host::Vector3d shift = Plan(first) - Plan(piece.dragOrigin);
    if (const auto group = context.partsByGroup.find(piece.group);
        group != context.partsByGroup.end())
        for (const std::size_t i : group->second) {
            RouteEditPart& part = *model.parts[i];
            host::Point3d from, to;
            if (!PlaceMovedPart(model, piece, static_cast<unsigned>(i), target, first,
                                angle, from, to))
                continue;
            if (state.pickedRouteKind == 0)
                state.movedReferencePoint = to;
            ShiftMovedPointsSelectively(part, piece.piece, part.part, false, false, from, to);
            ReshapeAdjustableFittingPreview(drag, model, piece, part, target, from, to);
            PlacePartPreview(drag, part, to);
        }
    const PieceEndLinks links = GetPieceEndLinks(piece);
    const EndTie startTie{links.startLink, links.startPartPoint, links.startPieceEnd == 1};
    const EndTie endTie{links.endLink, links.endPartPoint, links.endPieceEnd == 1};
    host::Point3d a, b;
    GetPieceEndsAfterMove(model, piece.ends[0] + shift, piece.ends[1] + shift, startTie, endTie,
                          a, b);
    PlaceFreeEndOfEquipmentPiece(model, piece, target, a, b);
    const bool ownShape = Plan(a).IsEqualTo(Plan(piece.ends[0] + shift)) &&
                          Plan(b).IsEqualTo(Plan(piece.ends[1] + shift));
    if (ownShape && piece.previewStretched == 0) {
        // Its ends moved with it: the preview keeps its shape and only moves.
        (void)preview->SetPosition(piece.dragOrigin + shift);
    } else if (StretchPiecePreview(*preview, Plan(a), Plan(b)) == 0) {
        (void)preview->SetPosition(Plan(a));
        piece.previewStretched = 1;  // its block's origin is at its first end from now on
    }
    if (state.pickedRouteKind != 0)
        state.movedReferencePoint = Plan(a);
    if (const auto group = context.stretchedByGroup.find(piece.group);
        group != context.stretchedByGroup.end())
        for (const std::size_t i : group->second) {
            const RouteEditPiece& stretched = *model.pieces[i];
            host::BlockReference* copy = PreviewAt(drag, stretched.previewIndex);
            if (copy == nullptr)
                continue;
            host::Point3d from, to;
            StretchedPieceEnds(model, stretched, from, to);
            if (StretchPiecePreview(*copy, from, to) == 0)
                (void)copy->SetPosition(from);
        }
}

}  // namespace

int ProjectOntoPartAxis(host::ObjectId part, host::Point3d& point)
{
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(part);
    if (axis.size() < 2)
        return 0;
    const double normal = duct::WholeDegreeAngle(RootComn_Get2PointAngle(axis[1], axis[0]) + 90.0);
    host::Point3d across, foot;
    RootComn_PointRotation2(point, 100.0, normal, across);
    if (RootComn_IntersectionLineAndLine(axis[0], axis[1], point, across, foot) == 0)
        point = foot;
    return 0;
}

void MirrorBlockX(host::ObjectId id)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return;
    host::Scale3d scale = reference->ScaleFactors();
    scale.sx = -scale.sx;
    (void)reference->SetScaleFactors(scale);
}

int SetBlockPosition(host::ObjectId id, const host::Point3d& point)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return 0;
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr)
        return -1;
    (void)reference->SetPosition(point);
    return 0;
}

void StretchedPieceEnds(const RouteEditModel& model, const RouteEditPiece& piece,
                        host::Point3d& a, host::Point3d& b)
{
    a = piece.ends[0];
    b = piece.ends[1];
    const bool startSet = piece.startPart != kNoRecordIndex;
    const bool endSet = piece.endPart != kNoRecordIndex;
    if (!startSet && !endSet)
        return;
    if (!(startSet && endSet) || piece.bothEndsLinked == 0) {
        const unsigned link = startSet ? piece.startPart : piece.endPart;
        const unsigned n = startSet ? piece.startPartPoint : piece.endPartPoint;
        const unsigned endValue = startSet ? piece.startEnd : piece.endEnd;
        const host::Point3d moved = MovedPointOr(model, link, n, endValue != 0 ? b : a);
        if (endValue != 0)
            b = moved;
        else
            a = moved;
        return;
    }
    const bool fromStart = piece.anchorEnd == 0;
    const unsigned linkA = fromStart ? piece.startPart : piece.endPart;
    const unsigned nA = fromStart ? piece.startPartPoint : piece.endPartPoint;
    const unsigned linkB = fromStart ? piece.endPart : piece.startPart;
    const unsigned nB = fromStart ? piece.endPartPoint : piece.startPartPoint;
    const unsigned endValueB = fromStart ? piece.endEnd : piece.startEnd;
    a = RunPaired(model, linkA) ? OtherOfFirstTwo(model, linkA, nA, a)
                                : MovedPointOr(model, linkA, nA, a);
    if (RunPaired(model, linkB))
        b = MovedPointOr(model, linkB, std::min(nB, 1u), b);
    else if (endValueB != 0)
        b = MovedPointOr(model, linkB, nB, b);
    else
        b = OtherOfFirstTwo(model, linkB, nB, b);
}

void MoveExtraObjects(CDrag& drag, const RouteEditModel& model, bool acrossPiece, bool takeScale)
{
    RouteEditState& state = RouteEditStateValue();
    if (state.extraSelection.empty() || state.pickedParts.empty())
        return;
    const host::ObjectId picked = state.pickedParts.front();
    const std::optional<host::Point3d> at = tarvo::ReferencePositionOf(picked);
    if (!at)
        return;
    if (acrossPiece && host::StartsWithCaseless(tarvo::PartNameOf(picked), L"RT") &&
        state.movedReferencePoint.x != at->x && state.movedReferencePoint.y != at->y) {
        // Across the piece only.
        double angle = 0.0;
        (void)GetPartAngleFromConnectPoints(picked, angle);
        host::Point3d p2, q2, crossing;
        RootComn_PointRotation2(*at, 100.0, angle + 90.0, p2);
        RootComn_PointRotation2(state.movedReferencePoint, 100.0, angle, q2);
        if (RootComn_IntersectionLineAndLine(*at, p2, state.movedReferencePoint, q2, crossing) ==
            0)
            state.movedReferencePoint = crossing;
    }
    const host::Vector3d translation(state.movedReferencePoint.x - at->x,
                                     state.movedReferencePoint.y - at->y, 0.0);
    int index = static_cast<int>(model.pieces.size() + model.parts.size());
    for (const host::ObjectId extra : state.extraSelection) {
        if (index >= drag.Length())
            break;
        if (auto* preview = host::Cast<host::BlockReference>(drag.At(index))) {
            (void)preview->SetPosition(tarvo::InsertionPointOf(extra) + translation);
            if (!host::StartsWithCaseless(tarvo::PartNameOf(extra), L"RT")) {
                (void)preview->SetRotationRad(GetBlockRotationDegrees(extra) * kPi / 180.0);
                if (takeScale) {
                    host::Scale3d scale = preview->ScaleFactors();
                    scale.sx = GetBlockScaleX(extra);
                    (void)preview->SetScaleFactors(scale);
                }
            }
        }
        ++index;
    }
    state.lastDragTransform = host::Matrix3d::Translation(translation);
}

void MoveRouteEditSample(CDrag& drag, RouteEditModel& model, const host::Point3d& cursor)
{
    RouteEditState& state = RouteEditStateValue();
    state.settleSnapIndex = -1;
    const std::vector<host::Point3d> settlePoints = state.settleTarget.IsNull()
                                                        ? std::vector<host::Point3d>()
                                                        : ConnectPointsOfPart(state.settleTarget);
    state.fittingSlot = 0;
    drag.SetLocate(0, 0, nullptr, nullptr);  // no picking while the edit drags
    const SnapEndChoice snap = ChooseSnapEnd(drag, model, model.pieces.size());
    const SampleContext context = MakeSampleContext(model);
    for (const auto& piece : model.pieces)
        if (piece && piece->type == 1)
            MovePiece(drag, model, *piece, context, cursor, snap, settlePoints);
    MoveExtraObjects(drag, model, true, true);
    if (!state.slopeConnectEdit)
        MirrorFlippedFittingsInDrag(model, drag);
    if (!state.elbowTarget.IsNull() && state.elbowHits > 1)
        (void)host::Post(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         static_cast<host::WParam>(13), 0);
}

void MoveStraightThroughSample(CDrag& drag, RouteEditModel& model, const host::Point3d& cursor)
{
    RouteEditState& state = RouteEditStateValue();
    state.fittingSlot = 0;
    drag.SetLocate(0, 0, nullptr, nullptr);
    int lastGroup = -1;
    for (const auto& part : model.parts) {
        if (!part || part->pointSource != 1 || PreviewAt(drag, part->previewIndex) == nullptr)
            continue;
        double direction = 0.0;
        (void)DragAngleFromRoutes(state.editedGroup, part->part, direction);
        // Editing equipment the placement itself takes its picked point onto the line.
        host::Point3d origin;
        if (!PartOrigin(*part, origin))
            continue;
        const host::Vector3d offset = state.pickedRouteKind == 0
                                          ? host::Vector3d()
                                          : Plan(origin) - Plan(state.basePoint);
        host::Point3d dragPoint = Plan(cursor), from, to;
        if (PlacePartOnDragLine(dragPoint, KXComn_AngleAptitude(direction + 90.0), direction,
                                part->part, from, to, offset, 0, false) != 0)
            continue;
        ShiftMovedPoints(*part, from, to);
        PlacePartPreview(drag, *part, to);
        state.movedReferencePoint = to;
        lastGroup = static_cast<int>(part->group);
    }
    for (const auto& piece : model.pieces)
        if (piece && piece->type == 2 && piece->group == lastGroup &&
            ((piece->startPart == kNoRecordIndex) != (piece->endPart == kNoRecordIndex)))
            if (host::BlockReference* preview = PreviewAt(drag, piece->previewIndex)) {
                host::Point3d a, b;
                StretchedPieceEnds(model, *piece, a, b);
                if (StretchPiecePreview(*preview, a, b) == 0)
                    (void)preview->SetPosition(a);
            }
    MoveExtraObjects(drag, model, false, false);
}

}  // namespace tarvo::routeedit
