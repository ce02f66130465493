// The continuation from a straight piece's end with an elbow followed by a fitting: a reducer of
// hopper kind 3 or 0, an offset piece or a rectangular-round transition, straight on or after the
// corner.
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/drag_point_helpers.h"
#include "tarvo/duct/core/height_step.h"
#include "tarvo/duct/core/route_drag_geometry.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstdlib>

namespace tarvo::duct::piece_end_fittings {
namespace {

constexpr int kHopperKind0 = 0;
constexpr int kHopperKind3 = 3;
constexpr double kStubAllowance = 100.0;  // between a fitting's outlet and the next fitting
constexpr double kOffsetSymbolLength = 150.0;
constexpr double kHalfTurnDeg = 180.0;
constexpr int kLeftEdge = 1;
constexpr int kRightEdge = 3;

// The reducer's length: drawn for the current sizes in double-line drawing, the reducer symbol
// at the display factor in single-line drawing.
double ReducerLength(const DragUpdateInputs& inputs, const int* side = nullptr)
{
    if (side != nullptr && *side == 0)
        side = nullptr;  // no branch side: the reducer is not offset
    if (inputs.doubleLine == 0)
        return ReducerSymbolLength() * DisplayFactor();
    double length = 0.0;
    (void)DuctCore_CalcReducerLength(inputs.rectangular, inputs.typeNumber, length, side);
    return length;
}

// The stub length of a fitting of the given double-line length and single-line symbol length.
double FittingStubLength(const DragUpdateInputs& inputs, double doubleLineLength,
                         double symbolLength)
{
    const double factor = DisplayFactor();
    if (inputs.doubleLine != 0)
        return doubleLineLength * 0.5 + kStubAllowance;
    return symbolLength * factor * 0.5 + kStubAllowance * factor;
}

// Moves the reducer sideways by half the width step toward the branch-mode side (1 left, 2
// right of the drag) when the drag runs along the route and width B is not smaller than A.
void ShiftToBranchSide(host::Point3d& position, int branchMode, const PieceEndFrame& frame)
{
    if (branchMode == 0 || frame.dragDeg != frame.routeDeg)
        return;
    const FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    if (sizes.widthB >= sizes.widthA)
        (void)DuctCore_ShiftByHalfWidthDifference(position, frame.dragDeg, branchMode);
}

// Single-line and double-line on/off of the elbow-and-fitting handlers: states of pieces 0 to
// 3 (-1 untouched) for the straight drag and the turn.
struct OnOff {
    int single[4];
    int doubled[4];
};

void Show(dragdata* drag, const DragUpdateInputs& inputs, const OnOff& table)
{
    const int* s = inputs.doubleLine != 0 ? table.doubled : table.single;
    SetPiecesOn(drag, s[0], s[1], s[2], s[3]);
}

int On(bool on)
{
    return on ? 1 : 0;
}

// The branch mode of the elbow-and-reducer handler: in double-line drawing only, and forced to
// 0 (with the vertical-drag marker set for a vertical drag) while another route engine works
// for a linked section drawing and the linked drawing is not being brought up to date.
int ReducerBranchMode(const DragUpdateInputs& inputs, const PieceEndFrame& frame)
{
    DuctEngineState& engine = DuctEngine();
    int mode = inputs.doubleLine != 0 ? BranchModeOf(inputs, 3) : 0;
    if (engine.DuctPieceModeFlag != 0 && engine.pieceEnd.linkedDrawingBusy == 0) {
        mode = 0;
        const int dragDeg = WholeTurnOf(frame).dragDeg;
        if (dragDeg == 90 || dragDeg == 270)
            engine.pieceEnd.verticalDrag = 1;
    }
    return mode;
}

// In a linked section drawing with a rectangular palette and heights A and B that differ: the
// rise's sign from the drag's half (right: below 90 or above 270) and, where width B exceeds
// width A, the reducer's vertical alignment (1 where the rise became negative, 2 positive).
void SetSectionRise(const DragUpdateInputs& inputs, double dragDeg)
{
    FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    int& alignment = DuctEngine().pieceEnd.reducerAlignment;
    alignment = 0;
    if (!InLinkedSection() || inputs.rectangular == 0 || sizes.heightA == sizes.heightB)
        return;
    if (dragDeg == 90.0 || dragDeg == 270.0)
        return;
    const bool rightHalf = dragDeg < 90.0 || dragDeg > 270.0;
    const bool aAbove = sizes.heightA > sizes.heightB;
    const bool widening = sizes.widthB > sizes.widthA;
    bool positive = rightHalf == aAbove;
    if (widening)
        positive = !positive;
    sizes.rise = positive ? std::fabs(sizes.rise) : -std::fabs(sizes.rise);
    if (widening)
        alignment = positive ? 2 : 1;
}

void MovePieceTo(dragdata* drag, int index, const host::Point3d& point)
{
    if (auto* reference = dynamic_cast<host::BlockReference*>(PreviewPiece(drag, index)))
        (void)reference->SetPosition(point);
}

// The reducer's start after the elbow when the same-size elbow is drawn with a rectangular
// palette: from the elbow's outlet, carried along the drag by the stub and, on a corner with an
// offset, back by the offset against the outlet direction when the duct widens; without an
// offset the outlet is first shifted toward the branch side by half the widening.
host::Point3d SameSizeReducerStart(const host::Point3d& outlet, double stub, double cornerOffset,
                                   double outletDeg, int branchMode, const PieceEndFrame& frame)
{
    const FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    const bool widening = sizes.widthB > sizes.widthA;
    if (cornerOffset != 0.0) {
        host::Point3d point = PointAlong(outlet, stub, frame.dragDeg);
        if (widening)
            point = PointAlong(point, cornerOffset, KXComn_AngleAptitude(outletDeg + kHalfTurnDeg));
        return point;
    }
    host::Point3d shifted = outlet;
    if (widening && branchMode != 0)
        (void)DuctCore_ShiftByHalfWidthDifference(shifted, frame.dragDeg, branchMode);
    return PointAlong(shifted, stub, frame.dragDeg);
}

double ElbowReducerStub(const DragUpdateInputs& inputs, int branchMode, bool sameSize)
{
    const double factor = DisplayFactor();
    if (inputs.doubleLine != 0) {
        if (sameSize && inputs.rectangular != 0)
            return ReducerLength(inputs, &branchMode) * 0.5;
        return ReducerLength(inputs) * 0.5 + kStubAllowance;
    }
    const double stub = ReducerSymbolLength() * factor * 0.5;
    return inputs.rectangular == 0 ? stub + kStubAllowance * factor : stub;
}

}  // namespace

int DragElbowKind3ReducerFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                      host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const PieceEndFrame frame = ReadPieceEndFrame(start, line);
    const int branchMode = BranchModeOf(inputs, 3);
    host::Point3d position;
    if (frame.Turning()) {
        const host::Point3d outlet = DrawPieceZeroElbow(drag, inputs, frame, inputs.rectangular);
        position = DrawStub(drag, inputs, outlet, StubLength(inputs), frame.dragDeg);
    } else {
        position = PointAlong(frame.start, ReducerLength(inputs) * 0.5, frame.dragDeg);
    }
    ShiftToBranchSide(position, branchMode, frame);
    RedrawReducer(drag, inputs, frame.start, position, frame.dragDeg, kHopperKind3, branchMode);

    const bool round = inputs.rectangular == 0;
    const int reducerShown = On(!(inputs.reducerOff && round));
    if (!frame.Turning())
        Show(drag, inputs, {{0, 0, reducerShown, -1}, {0, 0, 0, 1}});
    else if (!round)
        Show(drag, inputs, {{1, 0, 0, -1}, {1, 0, 0, 0}});
    else
        Show(drag, inputs, {{1, On(!inputs.reducerOff), On(!inputs.reducerOff), -1}, {1, 1, 0, 1}});
    return 0;
}

int DragElbowReducerFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start)
{
    DuctEngineState& engine = DuctEngine();
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    PieceEndFrame frame = ReadPieceEndFrame(start, line);
    const int branchMode = ReducerBranchMode(inputs, frame);
    const host::Point3d nearEnd = frame.farEnd.IsEqualTo(frame.first) ? frame.second : frame.first;
    frame.routeDeg = AngleSeenFrom(frame.farEnd, nearEnd);

    const double savedRise = engine.fittingSizeSet.rise;
    SetSectionRise(inputs, frame.dragDeg);
    const int side = palette != nullptr ? palette->m_nReferenceSide : 2;
    if (inputs.rectangular != 0 && (side == kLeftEdge || side == kRightEdge)) {
        frame.dragDeg = engine.dragState.edgeAngleDeg;
        frame.start = DuctCore_GetOffsetPoint(side, frame.start);
    }
    const bool linked = InLinkedSection();
    const WholeTurn whole = WholeTurnOf(frame);
    double turn = linked ? std::abs(whole.routeDeg - whole.dragDeg)
                         : std::fabs(frame.routeDeg - frame.dragDeg);
    if (turn == kHalfTurnDeg)
        turn = 0.0;
    const bool turning = turn != 0.0;

    const FittingSizeSet& sizes = engine.fittingSizeSet;
    host::Point3d corner = frame.start;
    host::Point3d cornerPoint = frame.start;
    double outletDeg = frame.dragDeg;
    const double cornerOffset =
        DuctCore_CalcCornerOffset(inputs.rectangular, frame.farEnd, frame.start, frame.end,
                                  sizes.widthB, sizes.widthA, corner, cornerPoint, outletDeg);
    const bool sameSize = engine.preview.sameSizeElbow != 0;
    host::Point3d position;
    if (turning) {
        PieceEndFrame cornerFrame = frame;
        cornerFrame.start = corner;
        const host::Point3d outlet =
            DrawPieceZeroElbow(drag, inputs, cornerFrame, inputs.rectangular);
        MovePieceTo(drag, 0, corner);
        const double stub = ElbowReducerStub(inputs, branchMode, sameSize);
        if (sameSize && inputs.rectangular != 0)
            position =
                SameSizeReducerStart(outlet, stub, cornerOffset, outletDeg, branchMode, frame);
        else
            position = DrawStub(drag, inputs, outlet, stub, frame.dragDeg);
    } else {
        position = PointAlong(frame.start, ReducerLength(inputs, &branchMode) * 0.5, frame.dragDeg);
    }
    ShiftToBranchSide(position, branchMode, frame);
    const int alignment = engine.pieceEnd.reducerAlignment;
    const bool alongOrBack = whole.straight;
    if (alignment != 0 && alongOrBack)
        DuctCore_ShiftByHalfHeightStep(position, frame.dragDeg, alignment);
    if (linked && !turning)
        engine.pieceEnd.hopperForm = SectionChoiceMatches(start, palette) ? 1 : 5;
    RedrawReducer(drag, inputs, frame.start, position, frame.dragDeg, kHopperKind0, branchMode);
    engine.pieceEnd.hopperForm = 0;
    engine.fittingSizeSet.rise = savedRise;

    const bool round = inputs.rectangular == 0;
    const int reducerShown = On(!(inputs.reducerOff && round));
    if (!turning)
        Show(drag, inputs, {{0, reducerShown, reducerShown, -1}, {0, 0, 0, 1}});
    else if (!round)
        Show(drag, inputs, {{1, On(sameSize), On(sameSize), -1}, {1, 0, 0, On(sameSize)}});
    else
        Show(drag, inputs, {{1, On(!inputs.reducerOff), On(!inputs.reducerOff), -1}, {1, 1, 0, 1}});
    engine.pieceEnd.verticalDrag = 0;
    return 0;
}

int DragElbowOffsetFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                host::Line* line, host::ObjectId start)
{
    DuctEngineState& engine = DuctEngine();
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const PieceEndFrame frame = ReadPieceEndFrame(start, line);
    double offsetLength = 0.0;
    (void)DuctCore_CalcOffsetLength(inputs.rectangular, inputs.typeNumber, offsetLength);
    const double savedRise = engine.fittingSizeSet.rise;
    const double savedHeightOffset = engine.pieceEnd.elbowHeightOffset;
    const bool rvm = DuctOptions().rvmEngineVariant;

    host::Point3d position;
    if (frame.Turning()) {
        if (rvm)
            engine.pieceEnd.elbowHeightOffset = InLinkedSection() ? 0.0 : savedRise;
        else
            engine.fittingSizeSet.rise = savedRise + DuctCore_GetHeightRefOffset(palette);
        engine.pieceEnd.offsetElbow = 1;
        const host::Point3d outlet = DrawPieceZeroElbow(drag, inputs, frame, inputs.rectangular);
        engine.pieceEnd.offsetElbow = 0;
        engine.pieceEnd.elbowHeightOffset = savedHeightOffset;
        const double stub = FittingStubLength(inputs, offsetLength, kOffsetSymbolLength);
        position = DrawStub(drag, inputs, outlet, stub, frame.dragDeg);
    } else {
        position = PointAlong(frame.start, offsetLength * 0.5, frame.dragDeg);
    }
    const int index = ReducerPiece(inputs);
    SetCurrentPiece(index);
    (void)DuctCore_RedrawSModelBlock(PreviewPiece(drag, index), RedrawPaletteOf(inputs), position,
                                     frame.dragDeg, inputs.doubleLine, inputs.typeNumber);
    engine.fittingSizeSet.rise = savedRise;

    if (!frame.Turning())
        Show(drag, inputs, {{0, 0, 1, -1}, {0, 0, 0, 1}});
    else if (inputs.rectangular != 0 && rvm)
        Show(drag, inputs, {{1, 0, 0, -1}, {1, 0, 0, 0}});
    else
        Show(drag, inputs, {{1, 1, 1, -1}, {1, 1, 0, 1}});
    return 0;
}

int DragElbowTransition(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                        host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const PieceEndFrame frame = ReadPieceEndFrame(start, line);
    if (palette != nullptr &&
        (palette->m_stored3dRotation[0] != 0.0 || palette->m_stored3dRotation[1] != 0.0)) {
        const double half = inputs.height * 0.5;
        palette->m_dStoredVerticalOffset = inputs.rectangular != 0 ? -half : half;
    }
    double transitionLength = 0.0;
    (void)DuctCore_CalcSquareCircleLength(inputs.rectangular, inputs.typeNumber, transitionLength);
    const double symbolLength = DuctEngine().transitionLength;
    host::Point3d position;
    if (frame.Turning()) {
        // The elbow is of the shape the transition leaves.
        const host::Point3d outlet =
            DrawPieceZeroElbow(drag, inputs, frame, inputs.rectangular != 0 ? 0 : 1);
        const double stub = FittingStubLength(inputs, transitionLength, symbolLength);
        position = DrawStub(drag, inputs, outlet, stub, frame.dragDeg);
    } else {
        position = PointAlong(frame.start, transitionLength * 0.5, frame.dragDeg);
    }
    const int index = ReducerPiece(inputs);
    SetCurrentPiece(index);
    (void)DuctCore_RedrawSquareCircleBlock(PreviewPiece(drag, index), RedrawPaletteOf(inputs),
                                           position, frame.dragDeg, inputs.doubleLine,
                                           inputs.typeNumber, DuctEngine().preview.sideFlag);

    const int turning = On(frame.Turning());
    if (inputs.doubleLine != 0) {
        SetPiecesOn(drag, turning, turning, 0, 1);
        return 0;
    }
    SetPiecesOn(drag, turning, turning, 1, -1);
    if (inputs.reducerOff && PreviewPieceCount(drag) > 2)
        SetPieceOn(drag, 2, false);
    return 0;
}

}  // namespace tarvo::duct::piece_end_fittings

int DuctCore_DragElbowKind3ReducerFromPieceEnd(dragdata* drag,
                                               tarvo::duct::DuctPaletteModel* palette,
                                               host::Line* line, host::ObjectId start)
{
    return tarvo::duct::piece_end_fittings::DragElbowKind3ReducerFromPieceEnd(drag, palette, line,
                                                                              start);
}

int DuctCore_DragElbowReducerFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                          host::Line* line, host::ObjectId start)
{
    return tarvo::duct::piece_end_fittings::DragElbowReducerFromPieceEnd(drag, palette, line,
                                                                         start);
}

int DuctCore_DragElbowOffsetFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                         host::Line* line, host::ObjectId start)
{
    return tarvo::duct::piece_end_fittings::DragElbowOffsetFromPieceEnd(drag, palette, line, start);
}

int DuctCore_DragElbowTransition(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start)
{
    return tarvo::duct::piece_end_fittings::DragElbowTransition(drag, palette, line, start);
}
