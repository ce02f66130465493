// The parallel-wiring model of the wire-group hit command.
#include "tarvo/routeedit/edit/parallel_wiring_model.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/wire_group_ends.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "hostutil/drag/drag.h"

namespace tarvo::routeedit {
namespace {

constexpr int kRoutePiece = 1;

// A copy of the piece outside the drawing joins the drag's previews.
void AppendPreviewCopy(CDrag& drag, host::ObjectId id)
{
    auto piece = host::OpenForRead<host::Entity>(id);
    if (!piece)
        return;
    std::unique_ptr<host::DbObject> copy = piece->Clone();
    // Append returning nonzero means the drag has taken the copy, so the pointer is released to
    // avoid deleting it twice. On 0 the copy is still owned here and is freed on leaving.
    if (auto* entity = host::Cast<host::Entity>(copy.get()); entity != nullptr) {
        if (drag.Append(entity) != 0)
            (void)copy.release();
    }
}

std::unique_ptr<RouteEditPiece> NewPieceRecord(host::ObjectId id, unsigned previewIndex)
{
    auto record = std::make_unique<RouteEditPiece>();
    record->previewIndex = previewIndex;
    record->type = 1;
    record->piece = id;
    const std::vector<host::Point3d> ends = ConnectPointsOfPart(id);
    // Both sizes limit the copy: extra connection points are ignored, and ends without one keep
    // their initial value.
    for (std::size_t i = 0; i < ends.size() && i < record->ends.size(); ++i)
        record->ends[i] = ends[i];
    return record;
}

void AppendPart(RouteEditModel& model, std::unique_ptr<RouteEditPart> part)
{
    if (!part)
        return;
    // The id is read before the move, because the pointer is empty afterwards.
    model.members.push_back(part->part);
    model.parts.push_back(std::move(part));
}

void JoinModel(RouteEditModel& model, std::unique_ptr<RouteEditPiece> record,
               ParallelPieceEnds& ends)
{
    // The part tests must come before the moves below, which empty both pointers. kNoRecordIndex
    // marks an end without a part.
    record->startPart = ends.startPart ? ends.startPartIndex : kNoRecordIndex;
    record->endPart = ends.endPart ? ends.endPartIndex : kNoRecordIndex;
    record->startEnd = ends.startPart ? 0u : kNoRecordIndex;
    record->endEnd = ends.endPart ? 1u : kNoRecordIndex;
    record->startPartPoint = ends.startPart ? ends.startPartPoint : kNoRecordIndex;
    record->endPartPoint = ends.endPart ? ends.endPartPoint : kNoRecordIndex;
    record->referencePoint = host::Point3d();
    model.members.push_back(record->piece);
    model.pieces.push_back(std::move(record));
    // The part records take the indexes the collection counted for them: start, then end.
    AppendPart(model, std::move(ends.startPart));
    // The order matters: with three parts in the model and both ends found, the start part lands
    // at index 3 and the end part at 4.
    AppendPart(model, std::move(ends.endPart));
    for (auto& further : ends.furtherPieces) {
        model.members.push_back(further->piece);
        model.pieces.push_back(std::move(further));
    }
}

}  // namespace

void RouteEdit_BuildParallelWiringModel(CDrag& drag, const host::ObjectIdList& objects,
                                        RouteEditModel& model)
{
    // Old previews go even when there are no objects. The model is not cleared, so new records
    // join those it already holds.
    drag.RemoveAll(0);
    if (objects.empty())
        return;
    const double base = WholeDegreeDirection(objects.front());
    for (const host::ObjectId id : objects) {
        if (PipeComn_PgetPartsType(id) != kRoutePiece)
            continue;
        const double angle = WholeDegreeDirection(id);
        // A piece pointing the opposite way counts as parallel: with a base of 270, an angle of 90
        // is tested again as 270. Exact comparison works because the directions are whole degrees.
        if (angle != base && KXComn_AngleAptitude(angle + 180.0) != base)
            continue;
        // The record must be made before the copy is appended, since the current length is the
        // index the copy will get: with three previews present it is 3.
        auto record = NewPieceRecord(id, static_cast<unsigned>(drag.Length()));
        AppendPreviewCopy(drag, id);
        int previewCounter = drag.Length();
        // This piece joins the model only later, so its own place is already counted. With two
        // pieces in the model it will take index 2, and further pieces start at 3.
        int recordCounter = static_cast<int>(model.pieces.size()) + 1;
        unsigned partCounter = static_cast<unsigned>(model.parts.size());
        ParallelEndContext context{drag,           model,         objects, 0,
                                   previewCounter, recordCounter, partCounter};
        ParallelPieceEnds ends;
        if (CollectParallelEndParts(context, id, ends) != 0)
            continue;  // refused: the record is dropped
        JoinModel(model, std::move(record), ends);
    }
}

}  // namespace tarvo::routeedit
