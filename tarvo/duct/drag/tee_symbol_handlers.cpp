// The drag-update handlers that start at a tee symbol: the tee's branch re-formed toward the
// cursor, and the tee turned into a cross, alone or with a stub and a reducer.
#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/fitting/fitting_connect_geometry.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"

#include <vector>

namespace {

using host::Point3d;
using namespace tarvo::duct;

// A cross or a re-formed tee needs the tee's three connection points.
constexpr std::size_t kTeePoints = 3;

// Piece 0 as the cross of the tee symbol's three arms and the cursor as the fourth; false, with
// nothing redrawn, when the symbol has fewer than three connection points or its geometry cannot
// be read.
bool RedrawCross(dragdata* drag, const DragUpdateInputs& in, host::ObjectId start)
{
    const StartSymbol symbol = ReadStartSymbol(start);
    if (symbol.points.size() < kTeePoints)
        return false;
    double angles[4] = {};
    int extraLines = 0;
    Point3d ends[3];
    if (DuctCore_ReadFittingConnectGeometry(start, angles[0], angles[1], angles[2], angles[3],
                                            extraLines, ends[0], ends[1], ends[2], 0) < 0)
        return false;
    const Point3d& at = symbol.insertion;
    const Point3d arms[3] = {{ends[0].x + at.x, ends[0].y + at.y, ends[0].z + at.z},
                             {ends[1].x + at.x, ends[1].y + at.y, ends[1].z + at.z},
                             {ends[2].x + at.x, ends[2].y + at.y, ends[2].z + at.z}};
    SetCurrentPiece(0);
    Point3d outs[4];
    DuctCore_DrawCrossPreview(PreviewPiece(drag, 0), RedrawPaletteOf(in), arms[0], at, arms[1],
                              arms[2], DragCursor(drag), outs, in.doubleLine, in.typeNumber);
    return true;
}

// The cross with its stub from the line's start toward the cursor and a reducer of hopperKind.
void RedrawCrossStubReducer(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                            host::Line* line, host::ObjectId start, int hopperKind)
{
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    if (!RedrawCross(drag, in, start))
        return;
    Point3d s, e;
    DraggedLineEnds(line, s, e);
    const double dragAngle = AngleSeenFrom(s, DragCursor(drag));
    // The single-line stub takes the reducer symbol's half length unscaled.
    const Point3d position = RedrawStub(drag, in, s, StubLength(in, false), dragAngle);
    RedrawReducer(drag, in, s, position, dragAngle, hopperKind);
    if (in.doubleLine != 0) {
        SetPieceOn(drag, 1, true);
        SetPieceOn(drag, 2, false);
        SetPieceOn(drag, 3, true);
        return;
    }
    const bool shown = !(in.reducerOff && in.rectangular == 0);
    SetPieceOn(drag, 1, shown);
    SetPieceOn(drag, 2, shown);
}

}  // namespace

int DuctCore_DragTeeAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line*,
                          host::ObjectId start)
{
    const StartSymbol symbol = ReadStartSymbol(start);
    const std::vector<Point3d> arms = PieceConnectPoints(drag, 0);
    if (symbol.points.size() < kTeePoints || arms.size() < 2)
        return 0;
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    Point3d outlet;
    RedrawTeePiece(drag, in, arms[0], symbol.insertion, arms[1], DragCursor(drag),
                   BranchModeOf(in, 3), 0, 0, outlet);
    return 0;
}

int DuctCore_DragCrossAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line*,
                            host::ObjectId start)
{
    (void)RedrawCross(drag, ReadDragUpdateInputs(palette), start);
    return 0;
}

int DuctCore_DragCrossKind3ReducerAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                        host::Line* line, host::ObjectId start)
{
    RedrawCrossStubReducer(drag, palette, line, start, 3);
    return 0;
}

int DuctCore_DragCrossReducerAtTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start)
{
    RedrawCrossStubReducer(drag, palette, line, start, 0);
    return 0;
}
