// The drag-update handler that forms a tee at a reducer symbol.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/core/branch_take_over.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"

#include <cmath>

namespace {

using host::Point3d;
using namespace tarvo::duct;

// Previews the tee formed when a new branch starts at a reducer. The handler gathers the symbol's
// points, its sizes and the palette inputs, has the branch side and height worked out for the
// cursor, then chooses the tee's base point and redraws piece 0. It shares the engine state with
// other steps, taking the picked size and tee widths from there and leaving the side offset in it.
// Distances are measured in plan, without z.
double Distance(const Point3d& a, const Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

int DuctCore_DragTeeAtHopper(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line*,
                             host::ObjectId start)
{
    const StartSymbol reducer = ReadStartSymbol(start);
    // Both end points are indexed below, so a symbol with fewer than two leaves the preview as it
    // is.
    if (reducer.points.size() < 2)
        return 0;
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    const int branchMode = BranchModeOf(in, 3);
    AnnounceBranchMode(branchMode, in);

    double w1 = 0.0, h1 = 0.0, w2 = 0.0, h2 = 0.0;
    DuctFittingSizes sizes;
    // The reader fills the locals through these pointers, which therefore must outlive the call.
    sizes.w1 = &w1, sizes.h1 = &h1, sizes.w2 = &w2, sizes.h2 = &h2;
    DuctCore_GetFittingSizes(start, sizes);
    const double doubleLineDeg = host::WtoF(DuctCore_GetDuctParaByKey(start, L"複線角度:"));
    const Point3d& position = reducer.insertion;
    const Point3d& point1 = reducer.points[0];
    const Point3d& point2 = reducer.points[1];
    const Point3d cursor = DragCursor(drag);

    Point3d base1, base2;
    (void)DuctCore_GetHopperBranchSide(start, branchMode, doubleLineDeg, position, point1, point2,
                                       cursor, base1, base2);
    (void)DuctCore_SetHopperBranchHeight(palette, branchMode, doubleLineDeg, position, point1,
                                         point2, cursor);
    DuctEngineState& engine = DuctEngine();
    Point3d base = position;
    // At zero the base stays at the reducer's insertion point, and neither the side offset nor the
    // drag's own base point is touched.
    if (engine.pickedS2 != 0.0) {
        // The tee's two widths are the current fitting sizes its geometry is computed from.
        const FittingSizeSet& tee = engine.fittingSizeSet;
        // Half the width difference, with its sign: widths 500 and 300 give 100, and 300 and 500
        // give -100.
        engine.sideOffsetPreset = (tee.widthA - tee.widthB) * 0.5;
        // The base moves only when the tee's first width differs from the reducer's. The candidate
        // farther from the insertion point wins, base1 on a tie: distances 50 and 80 choose base2.
        if (tee.widthA != w1)
            base = Distance(base1, position) >= Distance(base2, position) ? base1 : base2;
        if (drag != nullptr && drag->drag != nullptr)
            drag->drag->SetBasePoint(base);
    }
    SetCurrentPiece(0);
    std::wstring table;
    (void)DuctCore_DrawTeePreviewAtHopper(PreviewPiece(drag, 0), RedrawPaletteOf(in), point1,
                                          position, base, point2, cursor, in.doubleLine,
                                          in.typeNumber, branchMode, &table);
    SetPieceZeroTable(drag, table);
    return 0;
}
