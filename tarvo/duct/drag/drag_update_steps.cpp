// The shared steps of the drag-update handlers.
#include "tarvo/duct/drag/drag_update_steps.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/line.h"
#include "host/editor/command_line.h"

#include <cmath>

namespace tarvo::duct {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Indexed by branch mode, so the bound of 4 in AnnounceBranchMode must match this length. The last
// entry can only be reached by a caller that takes the counter modulo 4; modulo 3 stops at index
// 2.
constexpr unsigned kModeTexts[] = {res::kBranchSideBottom, res::kBranchSidePlane,
                                   res::kBranchBothPlane, res::kDuctRouteWord};

}  // namespace

DragUpdateInputs ReadDragUpdateInputs(tarvo::duct::DuctPaletteModel* palette)
{
    // The result is a snapshot: after a handler writes to the palette it has to read again, as
    // ReadElbowTee does once it has taken over an arm size.
    return ReadRoutePreviewInputs(palette);
}

DuctRedrawPalette RedrawPaletteOf(const DragUpdateInputs& inputs)
{
    return {inputs.rectangular, inputs.dragMode, inputs.whisker};
}

int BranchModeOf(const DragUpdateInputs& inputs, int modulus)
{
    // The C++ remainder keeps the sign of the counter, so stepping below zero needs the
    // correction: counter -1 with modulus 3 gives -1, which becomes 2.
    const int mode = inputs.branchCounter % modulus;
    return mode < 0 ? mode + modulus : mode;
}

void AnnounceBranchMode(int mode, const DragUpdateInputs& inputs)
{
    DuctPreviewState& preview = DuctEngine().preview;
    // Handlers run on every cursor sample, so without the comparison the prompt would be printed
    // continuously. A mode suppressed here by a round palette or drag mode 0 is not remembered,
    // and is still announced once both conditions allow it.
    if (mode == preview.lastBranchMode || inputs.rectangular == 0 || inputs.dragMode == 0)
        return;
    if (mode >= 0 && mode < 4)
        host::Print(LoadText(kModeTexts[mode]));
    host::Print(LoadText(res::kDuctRouteDragPrompt));
    preview.lastBranchMode = mode;
}

double AngleSeenFrom(const host::Point3d& c, const host::Point3d& q)
{
    // Only x and y count, so a difference in level does not change the angle. atan2 yields -180 to
    // 180 degrees: a point straight below c gives -90, which is returned as 270.
    const double rad = std::atan2(q.y - c.y, q.x - c.x);
    return KXComn_AngleAptitude(DuctCore_Round3(rad * 180.0 / kPi));
}

int TurnClassOf(double routeAngleDeg, double dragAngleDeg)
{
    // The comparisons are exact, so both angles need the rounding and the range that AngleSeenFrom
    // gives. Angles 350 and 80 differ by 270 and give class 2; 0 and 45 give 0. The same direction
    // written once as 0 and once as 360 would differ by 360 and also give 0.
    const double turn = std::fabs(routeAngleDeg - dragAngleDeg);
    if (turn == 0.0 || turn == 180.0)
        return 1;
    if (turn == 90.0 || turn == 270.0)
        return 2;
    return 0;
}

void DraggedLineEnds(const host::Line* line, host::Point3d& start, host::Point3d& end)
{
    start = end = host::Point3d{};
    if (line == nullptr)
        return;
    start = line->Start();
    end = line->End();
}

double DisplayFactor()
{
    return DuctCore_GetDisplayScale();
}

double ReducerSymbolLength()
{
    return DuctEngine().reducerLength;
}

double StubLength(const DragUpdateInputs& inputs, bool scaleSymbol)
{
    const double factor = DisplayFactor();
    if (inputs.doubleLine != 0) {
        double length = 0.0;
        (void)DuctCore_CalcReducerLength(inputs.rectangular, inputs.typeNumber, length, nullptr);
        // A reducer length of 300 gives a stub of 250. The display factor plays no part in
        // double-line drawing.
        return length * 0.5 + 100.0;
    }
    const double symbol = ReducerSymbolLength() * 0.5;
    // With a symbol length of 200 and a factor of 2 the stub is 100 * 2 + 200 = 400, or 300 when
    // scaleSymbol is false.
    return (scaleSymbol ? symbol * factor : symbol) + 100.0 * factor;
}

host::Entity* PreviewPiece(dragdata* drag, int index)
{
    if (drag == nullptr || drag->drag == nullptr)
        return nullptr;
    return drag->drag->At(index);
}

int PreviewPieceCount(dragdata* drag)
{
    return drag != nullptr && drag->drag != nullptr ? drag->drag->Length() : 0;
}

void SetPieceOn(dragdata* drag, int index, bool on)
{
    // This check lets callers switch pieces by fixed index without first asking how many the
    // preview holds.
    if (index < 0 || index >= PreviewPieceCount(drag))
        return;
    drag->drag->SetEntEnable(index, on ? 1 : 0);
}

void SetCurrentPiece(int index)
{
    // Shared engine state that keeps its value until the next call, so it has to be set before the
    // redraw it is meant for. RedrawStub does not set it and runs with whatever the previous step
    // left.
    DuctEngine().ductParaSlot = index;
}

void SetPieceZeroTable(dragdata* drag, const std::wstring& name)
{
    // An empty name leaves the reference from an earlier sample in place.
    if (name.empty() || PreviewPieceCount(drag) == 0)
        return;
    (void)DuctCore_SetDragAttribute(drag->drag, 0, name);
}

StartSymbol ReadStartSymbol(host::ObjectId start)
{
    // The result code is dropped, so callers must check the number of points before indexing; the
    // elbow handlers return early when there are fewer than two.
    StartSymbol symbol{RuleComn_getInsertPos(start), {}};
    (void)KxComn_GetConnectPoint(start, symbol.points, KXCONECT_LAYER.c_str(), nullptr);
    return symbol;
}

host::Point3d DragCursor(const dragdata* drag)
{
    return drag != nullptr ? drag->point : host::Point3d{};
}

std::vector<host::Point3d> PieceConnectPoints(dragdata* drag, int index)
{
    std::vector<host::Point3d> points;
    if (host::Entity* piece = PreviewPiece(drag, index))
        (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

host::Point3d RedrawStub(dragdata* drag, const DragUpdateInputs& inputs,
                         const host::Point3d& outlet, double length, double angleDeg)
{
    // In single-line drawing piece 2 is the reducer, not part of the stub, so it must not be
    // handed over here.
    host::Entity* line = inputs.doubleLine != 0 ? PreviewPiece(drag, 2) : nullptr;
    double endX = 0.0, endY = 0.0;
    host::Point3d startOut, endOut, farEnd;
    (void)DuctCore_DrawFittingEdge(PreviewPiece(drag, 1), line, inputs.rectangular,
                                   inputs.doubleLine, endX, endY, length, angleDeg, outlet,
                                   startOut, endOut, outlet, farEnd, 0);
    return farEnd;
}

int ReducerPiece(const DragUpdateInputs& inputs)
{
    return inputs.doubleLine != 0 ? 3 : 2;
}

void RedrawReducer(dragdata* drag, const DragUpdateInputs& inputs, const host::Point3d& base,
                   const host::Point3d& position, double angleDeg, int hopperKind, int side)
{
    const int piece = ReducerPiece(inputs);
    SetCurrentPiece(piece);
    host::Point3d out1, out2;
    (void)DuctCore_RedrawHopperBlock(PreviewPiece(drag, piece), RedrawPaletteOf(inputs), base,
                                     position, angleDeg, out1, out2, inputs.doubleLine,
                                     inputs.typeNumber, side, hopperKind, DuctHopperBend{});
}

void RedrawTeePiece(dragdata* drag, const DragUpdateInputs& inputs, const host::Point3d& arm1,
                    const host::Point3d& centre, const host::Point3d& arm2,
                    const host::Point3d& branch, int branchMode, int transition, int tableFlag,
                    host::Point3d& outlet)
{
    // The slot goes first because the redraw reads it; the table name comes last because the
    // redraw supplies it.
    SetCurrentPiece(0);
    host::Point3d out1, out2;
    std::wstring table;
    (void)DuctCore_DrawTeePreview(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), arm1, centre,
                                  arm2, branch, out1, out2, outlet, inputs.doubleLine,
                                  inputs.typeNumber, transition, branchMode, &table, tableFlag);
    SetPieceZeroTable(drag, table);
}

bool RvmTeeWithinRoute(host::ObjectId start, const DragUpdateInputs& inputs)
{
    if (!inputs.rvm || inputs.rectangular == 0)
        return false;
    int shape = -1;
    double width = 0.0, height = 0.0, diameter = 0.0, level = 0.0;
    if (DuctCore_GetRouteShapeSize(start, shape, width, height, diameter, level) != 0 || shape != 1)
        return false;
    // Touching edges count as inside, with no tolerance. For a route at level 100 with height 400,
    // a new duct at level 150 fits with height 300 (top 450 against 500) but not with height 400
    // (top 550).
    return inputs.routeHeight >= level && level + height >= inputs.routeHeight + inputs.height;
}

void ApplyRuleR(dragdata* drag, const DragUpdateInputs& inputs)
{
    // Handlers redraw the stub and reducer whatever the shape; this only decides which of them
    // show, and leaves piece 0 alone. The reducer option has no effect in double-line drawing.
    // DuctCore_DragTeeReducerAtElbow sets its own flags instead, since it can show the reducer for
    // a rectangular palette.
    if (inputs.doubleLine != 0) {
        const bool round = inputs.rectangular == 0;
        SetPieceOn(drag, 1, round);
        SetPieceOn(drag, 2, false);
        SetPieceOn(drag, 3, round);
        return;
    }
    const bool shown = inputs.rectangular == 0 && !inputs.reducerOff;
    SetPieceOn(drag, 1, shown);
    SetPieceOn(drag, 2, shown);
}

}  // namespace tarvo::duct
