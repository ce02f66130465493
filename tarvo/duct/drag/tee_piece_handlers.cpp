// The drag-update handlers that branch a new duct off a straight route piece: the tee alone, the
// tee with a stub and a reducer, and the tee with a stub and a rectangular-round transition.
#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"

namespace {

using host::Point3d;
using namespace tarvo::duct;

// The points a tee on a piece is drawn from: the piece's two ends and the dragged line.
struct PieceTeePoints {
    Point3d end1;
    Point3d end2;
    Point3d start;
    Point3d end;
    double dragAngle = 0.0;
};

// The piece's ends (a symbol's first two connection points when it is no route-line block).
PieceTeePoints ReadPieceTee(host::ObjectId startObject, const host::Line* line)
{
    PieceTeePoints p;
    (void)ReadPieceEnds(startObject, p.end1, p.end2);
    DraggedLineEnds(line, p.start, p.end);
    p.dragAngle = AngleSeenFrom(p.start, p.end);
    return p;
}

// Piece 0 of the tee-on-piece handlers; outlet gets the tee's branch outlet.
void RedrawPieceTee(dragdata* drag, const DragUpdateInputs& in, const PieceTeePoints& p,
                    int branchMode, Point3d& outlet)
{
    RedrawTeePiece(drag, in, p.end1, p.start, p.end2, p.end, branchMode, 0, 0, outlet);
}

// The tee with its stub and a reducer of hopperKind along the drag angle.
void RedrawTeeStubReducer(dragdata* drag, const DragUpdateInputs& in, const PieceTeePoints& p,
                          int branchMode, int hopperKind)
{
    Point3d outlet;
    RedrawPieceTee(drag, in, p, branchMode, outlet);
    const Point3d position = RedrawStub(drag, in, outlet, StubLength(in), p.dragAngle);
    RedrawReducer(drag, in, outlet, position, p.dragAngle, hopperKind);
}

// The RVM tee's on/off flags by the number of preview pieces.
void ShowRvmTeePieces(dragdata* drag, const DragUpdateInputs& in)
{
    const bool doubleLine = in.doubleLine != 0;
    switch (PreviewPieceCount(drag)) {
        case 3:
            SetPieceOn(drag, 1, doubleLine);
            SetPieceOn(drag, 2, !doubleLine);
            break;
        case 6:
            if (doubleLine)
                break;
            for (int i = 1; i <= 4; ++i)
                SetPieceOn(drag, i, false);
            SetPieceOn(drag, 5, true);
            break;
        case 7:
            for (int i = 1; i <= 4; ++i)
                SetPieceOn(drag, i, false);
            SetPieceOn(drag, 5, doubleLine);
            SetPieceOn(drag, 6, !doubleLine);
            break;
        default:
            break;
    }
}

}  // namespace

int DuctCore_DragTeeOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                            host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    const int branchMode = BranchModeOf(in, 3);
    AnnounceBranchMode(branchMode, in);
    const PieceTeePoints p = ReadPieceTee(start, line);
    Point3d outlet;
    RedrawPieceTee(drag, in, p, branchMode, outlet);
    if (in.dragMode != 0 && branchMode <= 1 && RvmTeeWithinRoute(start, in))
        ShowRvmTeePieces(drag, in);
    return 0;
}

int DuctCore_DragTeeKind3ReducerOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                        host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    RedrawTeeStubReducer(drag, in, ReadPieceTee(start, line), BranchModeOf(in, 3), 3);
    ApplyRuleR(drag, in);
    return 0;
}

int DuctCore_DragTeeReducerOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    const int branchMode = BranchModeOf(in, 3);
    AnnounceBranchMode(branchMode, in);
    RedrawTeeStubReducer(drag, in, ReadPieceTee(start, line), branchMode, 0);
    // The stub and reducer are kept in step with the tee but stay hidden.
    SetPieceOn(drag, 1, false);
    SetPieceOn(drag, 2, false);
    if (in.doubleLine != 0)
        SetPieceOn(drag, 3, false);
    return 0;
}

int DuctCore_DragTeeTransition(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                               host::Line* line, host::ObjectId start)
{
    DragUpdateInputs in = ReadDragUpdateInputs(palette);
    const PieceTeePoints p = ReadPieceTee(start, line);
    const FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    // The tee is drawn in the other shape than the palette's.
    DragUpdateInputs teeShape = in;
    teeShape.rectangular = in.rectangular != 0 ? 0 : 1;
    const int branchMode = in.rectangular != 0 ? 1 : BranchModeOf(in, 4);
    Point3d outlet;
    RedrawTeePiece(drag, teeShape, p.end1, p.start, p.end2, p.end, branchMode, 1, 1, outlet);

    double transitionLength = 0.0;
    (void)DuctCore_CalcSquareCircleLength(in.rectangular, in.typeNumber, transitionLength);
    const double halfSize = (in.rectangular != 0 ? sizes.diameterA : sizes.widthA) * 0.5;
    const Point3d position =
        RedrawStub(drag, in, outlet, transitionLength * 0.5 + halfSize, p.dragAngle);
    const int piece = ReducerPiece(in);
    SetCurrentPiece(piece);
    (void)DuctCore_RedrawSquareCircleBlock(PreviewPiece(drag, piece), RedrawPaletteOf(in), position,
                                           p.dragAngle, in.doubleLine, in.typeNumber,
                                           DuctEngine().preview.sideFlag);

    const bool modeSet = in.dragMode != 0;
    SetPieceOn(drag, 0, !modeSet);
    SetPieceOn(drag, 1, false);
    if (in.doubleLine != 0) {
        SetPieceOn(drag, 2, false);
        SetPieceOn(drag, 3, modeSet);
    } else {
        SetPieceOn(drag, 2, modeSet && !(in.reducerOff && PreviewPieceCount(drag) >= 3));
    }
    return 0;
}
