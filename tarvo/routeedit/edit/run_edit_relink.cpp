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

// The new piece's first end at the copy and its second at the fitting (record fittingRecord,
// point fittingPoint), or the other way round.
void TieCopyFirst(RouteEditPiece& k, const RunEditLink& link, unsigned fittingRecord,
                  unsigned fittingPoint)
{
    k.startPart = link.copyRecord;
    k.startPartPoint = 0;
    k.ends[0] = link.copyPoint;
    k.startEnd = RelinkPointNumber(k.piece, link.copyPoint);
    k.endPart = fittingRecord;
    k.endPartPoint = fittingPoint;
    k.ends[1] = link.fittingPoint;
    k.endEnd = RelinkPointNumber(k.piece, link.fittingPoint);
}

void TieCopySecond(RouteEditPiece& k, const RunEditLink& link, unsigned fittingRecord,
                   unsigned fittingPoint)
{
    k.endPart = link.copyRecord;
    k.endPartPoint = 0;
    k.ends[1] = link.copyPoint;
    k.endEnd = RelinkPointNumber(k.piece, link.copyPoint);
    k.startPart = fittingRecord;
    k.startPartPoint = fittingPoint;
    k.ends[0] = link.fittingPoint;
    k.startEnd = RelinkPointNumber(k.piece, link.fittingPoint);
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
            TieCopyFirst(k, link, y, m.startPartPoint);
        else if (k.endPart == kNoRecordIndex)
            TieCopySecond(k, link, y, m.startPartPoint);
        m.startPart = link.copyRecord;
        m.startPartPoint = 0;
        if (link.endMark != 0)
            model.parts[y]->runEndMark = link.endMark;
    }
    if (NamesFitting(model, z, link)) {
        if (k.startPart == kNoRecordIndex || k.endPart == kNoRecordIndex) {
            TieCopySecond(k, link, z, m.endPartPoint);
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
