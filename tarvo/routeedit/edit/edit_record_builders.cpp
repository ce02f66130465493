// Route-piece and moved-part records of the edit model, with their preview copies.
#include "tarvo/routeedit/edit/edit_record_builders.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>

namespace tarvo::routeedit {

namespace {

// Builds the type 2 record for one route piece, hands it to the model and appends its preview,
// then returns the record so that AddPieceRecord can fill in more fields. The reference stays
// valid while the model keeps the record, because the record lives on the heap and a growing
// model.pieces moves only the owning pointers.
RouteEditPiece& NewStretchedPiece(CDrag& drag, int& previewCounter, RouteEditModel& model,
                                  int group, host::ObjectId piece, unsigned partIndex,
                                  unsigned partPoint, const host::Point3d& referencePoint)
{
    auto record = std::make_unique<RouteEditPiece>();
    record->group = group;
    // Taken before AppendPartPreview runs, since that call advances the counter; read afterwards,
    // it would name the next preview instead of this one.
    record->previewIndex = static_cast<unsigned>(previewCounter);
    record->type = 2;
    record->piece = piece;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(piece);
    // Copies at most two connection points. With fewer, the remaining ends keep the value the
    // record was constructed with.
    for (std::size_t i = 0; i < 2 && i < points.size(); ++i)
        record->ends[i] = points[i];
    // Links the start end to the moved part and marks the other end as free. It is shared by the
    // nearer-start case and the single-point case, so both fill the same six fields.
    const auto attachFirst = [&] {
        record->startPart = partIndex;
        record->startPartPoint = partPoint;
        record->startEnd = 0;
        record->endPart = record->endPartPoint = record->endEnd = kNoRecordIndex;
    };
    if (points.size() >= 2) {
        // With connection points at x 0 and x 3000 and a reference at x 2900, the distances are
        // 2900 and 100, so the piece attaches at its second end. At x 1500 both are 1500 and the
        // <= picks the first.
        if (referencePoint.DistanceTo(points[0]) <= referencePoint.DistanceTo(points[1])) {
            attachFirst();
        } else {
            record->endPart = partIndex;
            record->endPartPoint = partPoint;
            record->endEnd = 1;
            record->startPart = record->startPartPoint = record->startEnd = kNoRecordIndex;
        }
    } else if (points.size() == 1) {
        attachFirst();
    } else {
        record->startPart = record->startPartPoint = record->startEnd = kNoRecordIndex;
        record->endPart = record->endPartPoint = record->endEnd = kNoRecordIndex;
    }
    record->referencePoint = host::Point3d();
    // The reference is taken before the move, because record is null once the model owns it.
    RouteEditPiece& made = *record;
    model.pieces.push_back(std::move(record));
    // Membership does not depend on the preview: a piece whose copy could not be made still has
    // its record and is still found by RouteEdit_IsModelMember.
    model.members.push_back(piece);
    (void)AppendPartPreview(drag, previewCounter, piece);
    return made;
}

// The given point shifted by the equipment's offset from the piece's axis (z 0); the point
// itself for a piece without an axis.
host::Point3d EquipmentReferencePoint(host::ObjectId piece, host::ObjectId equipment,
                                      const host::Point3d& point)
{
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(piece);
    if (axis.size() < 2)
        return point;
    host::Point3d insertion;
    if (auto reference = host::OpenForRead<host::BlockReference>(equipment))
        insertion = reference->Position();
    // The foot starts at the insertion point, so the offset below is zero unless
    // PerpendicularDistance writes another foot.
    host::Point3d foot = insertion;
    (void)PerpendicularDistance(axis[0], axis[1], insertion, foot, 3);
    // The offset runs from the equipment to the axis, so subtracting it moves the point to the
    // equipment's side. With the insertion at (400, 50) and its foot at (400, 0), the offset is
    // (0, -50) and a point (1000, 0) becomes (1000, 50).
    const host::Vector3d offset = foot - insertion;
    return {point.x - offset.x, point.y - offset.y, 0.0};
}

// Builds a moved part's record in two stages. Points, reference point, membership and index are
// set whatever happens to the preview; scale and route data follow only when the preview was
// appended. The returned reference lets AddLinkedPartRecord add its run values.
RouteEditPart& NewMovedPart(CDrag& drag, int& previewCounter, RouteEditModel& model,
                            host::ObjectId piece, host::ObjectId part, int group,
                            const host::Point3d& point, host::Point3d& o1, host::Point3d& o2,
                            host::Point3d& o3, unsigned& recordIndex)
{
    auto record = std::make_unique<RouteEditPart>();
    record->group = static_cast<unsigned>(group);
    record->previewIndex = static_cast<unsigned>(previewCounter);
    record->pointSource = 5;
    record->part = part;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    record->connectCount = static_cast<int>(points.size());
    // Both lists start out equal. The end checks read initialPoints, so that list has to keep the
    // positions from before the move.
    record->movedPoints = points;
    record->initialPoints = points;
    // The caller's three points are overwritten on each call, so none keeps a value from a
    // previous part.
    o1 = points.size() > 0 ? points[0] : host::Point3d();
    o2 = points.size() > 1 ? points[1] : host::Point3d();
    o3 = points.size() > 2 ? points[2] : host::Point3d();
    record->referencePoint =
        PipeComn_PgetPartsType(part) != 0 ? point : EquipmentReferencePoint(piece, part, point);
    // The size before the push is the index the record is about to get: with three records present
    // it is 3.
    recordIndex = static_cast<unsigned>(model.parts.size());
    RouteEditPart& made = *record;
    model.parts.push_back(std::move(record));
    model.members.push_back(part);
    if (!AppendPartPreview(drag, previewCounter, part))
        return made;
    if (auto reference = host::OpenForRead<host::BlockReference>(part)) {
        // The record keeps the signs of the part's scale, whereas the preview gets absolute
        // values. A part drawn at (-1, 1, 1) has that scale here and (1, 1, 1) in the drag.
        const host::Scale3d scale = reference->ScaleFactors();
        made.scale = {scale.sx, scale.sy, scale.sz};
    }
    FillMovedPartRouteData(made);
    return made;
}

}  // namespace

bool AppendPartPreview(CDrag& drag, int& previewCounter, host::ObjectId part)
{
    host::Entity* copy = nullptr;
    if (MakeDragCopyOfPart(&copy, part) != 0 || copy == nullptr)
        return false;
    // At the size the part is drawn, also when the drag is accepted before any sample: the
    // accept step gives the part the preview's scale.
    if (auto* preview = host::Cast<host::BlockReference>(copy))
        if (auto real = host::OpenForRead<host::BlockReference>(part)) {
            const host::Scale3d drawn = real->ScaleFactors();
            (void)preview->SetScaleFactors(
                host::Scale3d(std::abs(drawn.sx), std::abs(drawn.sy), std::abs(drawn.sz)));
        }
    // A result of 0 means the drag did not take the copy, so it is still owned here and has to be
    // deleted. After any other result it must not be deleted here.
    if (drag.Append(copy, nullptr, 1) == 0) {
        delete copy;
        return false;
    }
    ++previewCounter;
    return true;
}

void FillMovedPartRouteData(RouteEditPart& made)
{
    const host::ObjectId part = made.part;
    made.mirrorFlags = {0, 0};
    int kind = -1;
    // A failed lookup is folded into -1, whatever it may have written to kind, so the tests below
    // need only one value for an unknown route kind.
    if (RootComn_GetBlockRootKind(part, kind) != 0)
        kind = -1;
    made.routeKind = kind;
    if (kind < 0)
        made.symbolKind = -1;
    else
        made.symbolKind = kind == 3 ? GetPartClassShort(part) : GetPartClass(part);
    // linkKind is written for kind 2 only, and armGap only for symbol kind 2 on kinds 2, 3 and 4.
    // In all other cases both fields keep what the record already held.
    if (kind == 2) {
        made.linkKind = static_cast<unsigned>(DuctCore_GetLinkKind(part));
        if (made.symbolKind == 2)
            made.armGap = GetArmAngleGap(part);
    } else if ((kind == 3 || kind == 4) && made.symbolKind == 2) {
        made.armGap = GetPartBendAngle(part);
    }
}

void AppendStretchedPieceRecord(CDrag& drag, int& previewCounter, RouteEditModel& model, int group,
                                host::ObjectId piece, unsigned partIndex, unsigned partPoint,
                                const host::Point3d& referencePoint)
{
    (void)NewStretchedPiece(drag, previewCounter, model, group, piece, partIndex, partPoint,
                            referencePoint);
}

void AppendMovedPartRecord(CDrag& drag, int& previewCounter, RouteEditModel& model,
                           host::ObjectId piece, host::ObjectId part, int group,
                           const host::Point3d& point, host::Point3d& o1, host::Point3d& o2,
                           host::Point3d& o3, unsigned& recordIndex)
{
    (void)NewMovedPart(drag, previewCounter, model, piece, part, group, point, o1, o2, o3,
                       recordIndex);
}

void AddLinkedPartRecord(CDrag& drag, int& previewCounter, RouteEditModel& model,
                         host::ObjectId piece, host::ObjectId part, int group,
                         const host::Point3d& point, host::Point3d& o1, host::Point3d& o2,
                         host::Point3d& o3, unsigned& recordIndex)
{
    RouteEditPart& made = NewMovedPart(drag, previewCounter, model, piece, part, group, point, o1,
                                       o2, o3, recordIndex);
    // The values are read from the shared edit state at the time of the call, so they must be set
    // there before the record is added.
    const RouteEditState& state = RouteEditStateValue();
    made.runPair = state.runPairValue;
    made.runKind = state.runKindValue;
}

void AddPieceRecord(CDrag& drag, int& previewCounter, RouteEditModel& model, int group,
                    host::ObjectId piece, unsigned partIndex, unsigned partPoint,
                    const host::Point3d& referencePoint)
{
    RouteEditPiece& made = NewStretchedPiece(drag, previewCounter, model, group, piece, partIndex,
                                             partPoint, referencePoint);
    made.bothEndsLinked = 1;
    // endEnd is 1 only when the piece was attached at its second end. Otherwise it is
    // kNoRecordIndex, which gives anchor 0, also for a piece without connection points.
    made.anchorEnd = made.endEnd == 1 ? 1 : 0;
    const RouteEditState& state = RouteEditStateValue();
    made.runSide = state.runSideValue;
    made.runKind = state.runKindValue;
}

}  // namespace tarvo::routeedit
