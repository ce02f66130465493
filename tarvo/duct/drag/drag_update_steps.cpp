// The shared steps of the drag-update handlers.
#include "tarvo/duct/drag/drag_update_steps.h"

#include "tarvo/app/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/fitting_length_estimates.h"
#include "tarvo/duct/drag/preview_redraw_seams.h"
#include "tarvo/duct/palette/duct_palette_readouts.h"
#include "tarvo/duct/params/symbol_values.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/db/entities/line.h"
#include "host/editor/command_line.h"

#include <cmath>

namespace tarvo::duct {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr unsigned kModeTexts[] = {res::kBranchSideBottom, res::kBranchSidePlane,
                                   res::kBranchBothPlane, res::kDuctRouteWord};

}  // namespace

DragUpdateInputs ReadDragUpdateInputs(CDuctView* palette)
{
    return ReadRoutePreviewInputs(palette);
}

DuctRedrawPalette RedrawPaletteOf(const DragUpdateInputs& inputs)
{
    return {inputs.rectangular, inputs.dragMode, inputs.whisker};
}

int BranchModeOf(const DragUpdateInputs& inputs, int modulus)
{
    const int mode = inputs.branchCounter % modulus;
    return mode < 0 ? mode + modulus : mode;
}

void AnnounceBranchMode(int mode, const DragUpdateInputs& inputs)
{
    DuctPreviewState& preview = DuctEngine().preview;
    if (mode == preview.lastBranchMode || inputs.rectangular == 0 || inputs.dragMode == 0)
        return;
    if (mode >= 0 && mode < 4)
        host::Print(LoadText(kModeTexts[mode]));
    host::Print(LoadText(res::kDuctRouteDragPrompt));
    preview.lastBranchMode = mode;
}

double AngleSeenFrom(const host::Point3d& c, const host::Point3d& q)
{
    const double rad = std::atan2(q.y - c.y, q.x - c.x);
    return KXComn_AngleAptitude(DuctCore_Round3(rad * 180.0 / kPi));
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
        return length * 0.5 + 100.0;
    }
    const double symbol = ReducerSymbolLength() * 0.5;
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
    if (index < 0 || index >= PreviewPieceCount(drag))
        return;
    drag->drag->SetEntEnable(index, on ? 1 : 0);
}

void SetCurrentPiece(int index)
{
    DuctEngine().ductParaSlot = index;
}

void SetPieceZeroTable(dragdata* drag, const std::wstring& name)
{
    if (name.empty() || PreviewPieceCount(drag) == 0)
        return;
    (void)DuctCore_SetDragAttribute(drag->drag, 0, name);
}

void ApplyRuleR(dragdata* drag, const DragUpdateInputs& inputs)
{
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
