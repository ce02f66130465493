// Re-linking the moving piece and the new piece of the riser run edit.
#include "tarvo/routeedit/edit/run_edit_relink.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

namespace tarvo::routeedit {

namespace {

// The new piece's connection-point number at point; kNoRecordIndex when none lies there.
unsigned RelinkPointNumber(host::ObjectId piece, const host::Point3d& point)
{
    int count = 0;
    const int number = RootComn_GetConnectPointNo(piece, point, count);
    return number < 0 ? kNoRecordIndex : static_cast<unsigned>(number);
}

bool NamesFitting(const RouteEditModel& model, unsigned index, const RunEditLink& link)
{
    return index < link.partsBefore && index < model.parts.size() && model.parts[index] &&
           model.parts[index]->part == link.fitting;
}

// Ties one end of the new piece (record, that record's point number, where it lies).
void TieEnd(RouteEditPiece& k, bool first, unsigned record, unsigned recordPoint,
            const host::Point3d& point)
{
    (first ? k.startPart : k.endPart) = record;
    (first ? k.startPartPoint : k.endPartPoint) = recordPoint;
    k.ends[first ? 0 : 1] = point;
    (first ? k.startEnd : k.endEnd) = RelinkPointNumber(k.piece, point);
}

// The new piece's one end at the copy and its other at the fitting (record fittingRecord,
// point fittingPoint); copyFirst says the copy takes the first end.
void TieCopy(RouteEditPiece& k, const RunEditLink& link, bool copyFirst, unsigned fittingRecord,
             unsigned fittingPoint)
{
    TieEnd(k, copyFirst, link.copyRecord, 0, link.copyPoint);
    TieEnd(k, !copyFirst, fittingRecord, fittingPoint, link.fittingPoint);
}

}  // namespace

void RelinkRunEdit(RouteEditModel& model, const RunEditLink& link)
{
    const auto inRange = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < model.pieces.size() &&
               model.pieces[static_cast<std::size_t>(index)];
    };
    if (!inRange(link.movingRecord) || !inRange(link.newPieceRecord))
        return;
    RouteEditPiece& m = *model.pieces[static_cast<std::size_t>(link.movingRecord)];
    RouteEditPiece& k = *model.pieces[static_cast<std::size_t>(link.newPieceRecord)];
    const unsigned y = m.startPart;
    const unsigned z = m.endPart;
    if (NamesFitting(model, y, link)) {
        if (k.startPart == kNoRecordIndex)
            TieCopy(k, link, true, y, m.startPartPoint);
        else if (k.endPart == kNoRecordIndex)
            TieCopy(k, link, false, y, m.startPartPoint);
        m.startPart = link.copyRecord;
        m.startPartPoint = 0;
        if (link.endMark != 0)
            model.parts[y]->runEndMark = link.endMark;
    }
    if (NamesFitting(model, z, link)) {
        if (k.startPart == kNoRecordIndex || k.endPart == kNoRecordIndex) {
            TieCopy(k, link, false, z, m.endPartPoint);
            k.anchorEnd = 1;
        }
        m.endPart = link.copyRecord;
        m.endPartPoint = 1;
        if (link.endMark != 0)
            model.parts[z]->runEndMark = link.endMark;
    }
    m.relinkMark = -1;
}

}  // namespace tarvo::routeedit
