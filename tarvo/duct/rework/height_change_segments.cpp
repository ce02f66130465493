// The straight-piece pass of a duct height change.
#include "tarvo/duct/rework/height_change_segments.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include <algorithm>
#include <cstddef>

namespace tarvo::duct {
namespace {


// A route direction without its sense: 180 and above fold back once.
double FoldedDirection(const HeightChangeRun& run, host::ObjectId piece)
{
    const double angle = run.rows->routeAngle(piece);
    // 90 and 270 both give 90, so opposite senses compare equal. An angle of 360 gives 180 and
    // does not match 0.
    return angle >= kHalfTurnDeg ? angle - kHalfTurnDeg : angle;
}

bool IsStraightPiece(host::ObjectId id)
{
    return IsStraightPieceCode(GetPartSymbolCode(id));
}

}  // namespace

bool LastSegmentMoves(const HeightChangeRun& run)
{
    const host::ObjectIdList& stretch = *run.listA;
    if (stretch.empty())
        return false;
    const std::size_t last = stretch.size() - 1;
    // A stretch of one entry moves even if that entry was not picked.
    if (last == 0)
        return true;
    const host::ObjectId piece = stretch[last];
    if (std::find(run.picked.begin(), run.picked.end(), piece) != run.picked.end())
        return true;
    // The size test comes first because the index is unsigned: with two entries, last is 1 and
    // last - 2 would wrap around.
    if (last < 2 || !IsStraightPiece(stretch[last - 2]))
        return false;
    // Exactly equal: a piece that turns by any amount ends the stretch at its old height.
    return FoldedDirection(run, stretch[last - 2]) == FoldedDirection(run, piece);
}

void HandOverKeptLastSegment(const HeightChangeRun& run)
{
    host::ObjectIdList& stretch = *run.listA;
    // The rule reads list A's last entry, so it has to be asked before that entry is removed.
    if (!run.rows->handOverKeptLast || stretch.size() < 2 || !IsStraightPiece(stretch.back()) ||
        LastSegmentMoves(run))
        return;
    run.listB->push_back(stretch.back());
    stretch.pop_back();
}

void ShiftStretchSegments(const HeightChangeRun& run, bool keepTexts)
{
    const host::ObjectIdList& stretch = *run.listA;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const host::ObjectId piece = stretch[i];
        if (!IsStraightPiece(piece))
            continue;
        if (keepTexts)
            DuctCore_CapturePieceTexts(piece);
        const bool last = i + 1 == stretch.size();
        // In a stretch of piece, fitting, piece with directions 0 and 90, the last piece stays
        // unless it was picked; with 0 and 180 it moves. The rule is asked for the last entry
        // alone, since it describes no other.
        if (!last || i == 0 || LastSegmentMoves(run))
            ShiftByRun(run, piece);
        (void)KxceComn_AutoHideEntity(piece);
        if (keepTexts)
            DuctCore_RestorePieceTexts(piece);
    }
}

}  // namespace tarvo::duct
