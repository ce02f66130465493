// Moved route pieces redrawn with the notes and gaps they had before the move.
#include "tarvo/equipment/tools/routemove/lump_piece_redraw.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "host/db/entity.h"
#include "host/geom/matrix.h"

#include <memory>

namespace tarvo::equipment {
namespace {

// Below this an end counts as not moved.
constexpr double kEndStayed = 0.01;

}  // namespace

// Must run while the piece is still at its old place, as the redraw compares these ends and this
// insertion point with the new ones.
MovedPieceRun CollectMovedPieceRun(host::ObjectId piece)
{
    MovedPieceRun run;
    run.collected = CollectRouteRun(piece, run.snapshot, nullptr) == 0;
    run.oldInsertion = RuleComn_getInsertPos(piece);
    run.oldEnds = PartMarksOnLayer(piece, KXCONECT_LAYER);
    return run;
}

void RedrawMovedPiece(host::ObjectId piece, MovedPieceRun& run)
{
    // Without a collected run or two old ends there is nothing to compare, and the piece is left
    // as it stands.
    if (!run.collected || run.oldEnds.size() < 2)
        return;
    const std::vector<host::Point3d> ends = PartMarksOnLayer(piece, KXCONECT_LAYER);
    if (ends.size() < 2)
        return;
    const host::Point3d insertion = RuleComn_getInsertPos(piece);
    const bool firstMoved = run.oldEnds[0].DistanceTo(ends[0]) >= kEndStayed;
    const bool secondMoved = run.oldEnds[1].DistanceTo(ends[1]) >= kEndStayed;
    // Compared in whole degrees, so tiny deviations do not count as a turn. After a real turn, or
    // when only the second end moved, copies and gaps stay as collected.
    if (WholeDegreesFromTo(run.oldEnds[0], run.oldEnds[1]) ==
        WholeDegreesFromTo(ends[0], ends[1])) {
        if (firstMoved && !secondMoved) {
            // The block's origin moved with the first end: the notes are set back by as much.
            const host::Matrix3d back = host::Matrix3d::Translation(run.oldInsertion - insertion);
            for (const std::unique_ptr<host::Entity>& copy : run.snapshot.copies)
                if (copy)
                    (void)copy->TransformBy(back);
        } else if (firstMoved && secondMoved) {
            // Both ends moved: if the insertion goes from x=0 to x=20, a gap at x=50 goes to x=70.
            const host::Vector3d along = insertion - run.oldInsertion;
            for (host::Point3d& gap : run.snapshot.gapPoints)
                gap += along;
        }
    }
    // Set after the shifts above, which need the old insertion.
    run.snapshot.origin = insertion;
    RedrawRoutePartBetween(piece, ends[0], ends[1], run.snapshot.origin, run.snapshot.copies,
                           run.snapshot.linePoints, run.snapshot.gapPoints, nullptr, nullptr,
                           nullptr, nullptr);
    // The snapshot serves one redraw; a second call with the same run returns at the top.
    run.collected = false;
}

}  // namespace tarvo::equipment
