// The drag-update handlers that start at an elbow symbol: the elbow turned into a tee (alone or
// with a stub and a reducer) and the elbow re-formed toward the cursor.
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/tee_branch_side.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/core/branch_take_over.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"
#include "tarvo/duct/preview/level_piece_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <vector>

namespace {

using host::Point3d;
using namespace tarvo::duct;

// What the elbow-to-tee handlers work from.
struct ElbowTee {
    StartSymbol symbol;
    Point3d start;   // S
    Point3d cursor;  // the drag record's cursor point, in place of E
    double dragAngle = 0.0;
    DragUpdateInputs in;
};

// Reads the elbow and the palette; for a rectangular palette in drag mode 0 the size of the arm
// the cursor does not continue is taken into the palette first. false, with nothing read past
// the symbol, when the elbow has fewer than two connection points.
bool ReadElbowTee(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                  host::ObjectId start, ElbowTee& t)
{
    t.symbol = ReadStartSymbol(start);
    if (t.symbol.points.size() < 2)
        return false;
    t.cursor = DragCursor(drag);
    Point3d lineEnd;
    DraggedLineEnds(line, t.start, lineEnd);
    t.dragAngle = AngleSeenFrom(t.start, t.cursor);
    t.in = ReadDragUpdateInputs(palette);
    if (t.in.rectangular != 0 && t.in.dragMode == 0) {
        DuctCore_TakeArmSizeIntoPalette(palette, t.symbol.insertion, t.symbol.points[0],
                                        t.symbol.points[1], t.cursor);
        t.in = ReadDragUpdateInputs(palette);
    }
    return true;
}

void RedrawElbowTee(dragdata* drag, const ElbowTee& t, int branchMode, Point3d& outlet)
{
    RedrawTeePiece(drag, t.in, t.symbol.points[0], t.symbol.insertion, t.symbol.points[1], t.cursor,
                   branchMode, 0, 0, outlet);
}

bool SizesDiffer()
{
    const FittingSizeSet& s = DuctEngine().fittingSizeSet;
    return s.widthA != s.widthB || s.heightA != s.heightB;
}

// The half arm width the rectangular drag-mode-0 stub adds: arm 1's when both arms are equally
// wide or width B differs from it, else arm 2's.
double HalfArmWidth(host::ObjectId elbow)
{
    double w1 = 0.0, w2 = 0.0;
    DuctFittingSizes sizes;
    sizes.w1 = &w1;
    sizes.w2 = &w2;
    DuctCore_GetFittingSizes(elbow, sizes);
    const double widthB = DuctEngine().fittingSizeSet.widthB;
    return (w1 == w2 || widthB != w1 ? w1 : w2) * 0.5;
}

}  // namespace

int DuctCore_DragTeeAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                            host::Line* line, host::ObjectId start)
{
    ElbowTee t;
    if (!ReadElbowTee(drag, palette, line, start, t))
        return 0;
    const int branchMode = BranchModeOf(t.in, 3);
    AnnounceBranchMode(branchMode, t.in);
    Point3d outlet;
    RedrawElbowTee(drag, t, branchMode, outlet);
    return 0;
}

int DuctCore_DragElbowAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line*,
                              host::ObjectId start)
{
    const StartSymbol symbol = ReadStartSymbol(start);
    const std::vector<Point3d> legs = PieceConnectPoints(drag, 0);
    if (symbol.points.size() < 2 || legs.empty())
        return 0;
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    const Point3d cursor = DragCursor(drag);
    SetCurrentPiece(0);
    Point3d out1, out2;
    std::wstring table;
    (void)DuctCore_DrawElbowPreview(PreviewPiece(drag, 0), RedrawPaletteOf(in), legs[0],
                                    symbol.insertion, cursor, out1, out2, in.doubleLine,
                                    in.typeNumber, &table);
    SetPieceZeroTable(drag, table);
    // A cursor straight along or against the kept leg makes no elbow.
    const double toCursor = AngleSeenFrom(symbol.insertion, cursor);
    const double toLeg = AngleSeenFrom(symbol.insertion, legs[0]);
    SetPieceOn(drag, 0, toCursor != toLeg && toCursor != KXComn_AngleAptitude(toLeg + 180.0));
    return 0;
}

int DuctCore_DragTeeKind3ReducerAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                        host::Line* line, host::ObjectId start)
{
    ElbowTee t;
    if (!ReadElbowTee(drag, palette, line, start, t))
        return 0;
    Point3d outlet;
    RedrawElbowTee(drag, t, BranchModeOf(t.in, 3), outlet);
    const Point3d position = RedrawStub(drag, t.in, outlet, StubLength(t.in), t.dragAngle);
    RedrawReducer(drag, t.in, outlet, position, t.dragAngle, 3);
    ApplyRuleR(drag, t.in);
    return 0;
}

int DuctCore_DragTeeReducerAtElbow(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start)
{
    ElbowTee t;
    if (!ReadElbowTee(drag, palette, line, start, t))
        return 0;
    const bool mountedRect = t.in.rectangular != 0 && t.in.dragMode == 0;
    const bool differ = SizesDiffer();
    int branchMode = BranchModeOf(t.in, 3);
    if (mountedRect && differ && DuctEngine().route.StartPartKind == 2)
        branchMode = DuctCore_GetTeeBranchSide(t.symbol.insertion, t.symbol.points[0],
                                               t.symbol.points[1], t.cursor);
    Point3d outlet;
    RedrawElbowTee(drag, t, branchMode, outlet);

    Point3d stubStart = outlet;
    double length = StubLength(t.in);
    if (mountedRect) {
        double reducer = 0.0;
        (void)DuctCore_CalcReducerLength(t.in.rectangular, t.in.typeNumber, reducer, nullptr);
        length = reducer * 0.5 + 150.0 + HalfArmWidth(start);
        stubStart = t.symbol.insertion;
        const double side = DuctEngine().sideOffsetPreset;
        if (side != 0.0)
            stubStart = PointAlong(stubStart, side, t.dragAngle + 90.0);
    }
    const Point3d position = RedrawStub(drag, t.in, stubStart, length, t.dragAngle);
    RedrawReducer(drag, t.in, stubStart, position, t.dragAngle, 0);

    const bool shownRect = mountedRect && differ;
    if (t.in.doubleLine != 0) {
        const bool round = t.in.rectangular == 0;
        SetPieceOn(drag, 1, round);
        SetPieceOn(drag, 2, false);
        SetPieceOn(drag, 3, round || shownRect);
    } else if (t.in.rectangular != 0) {
        SetPieceOn(drag, 1, false);
        SetPieceOn(drag, 2, shownRect);
    } else {
        SetPieceOn(drag, 1, !t.in.reducerOff);
        SetPieceOn(drag, 2, !t.in.reducerOff);
    }
    return 0;
}
