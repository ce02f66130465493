// The drag updates of a new duct that leaves a riser or an incline symbol: the fitting at the
// symbol (a route tee or an incline elbow), the stub behind it and the reducer to the palette's
// size, with the riser connection prompt of the connection mode.
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/riser_prompt.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/drag/rise_drag_steps.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <utility>

namespace {

using host::Point3d;
using namespace tarvo::duct;

constexpr double kStubGap = 100.0;
constexpr int kHopperKind0 = 0;
constexpr double kSymbolArmAllowance = 200.0;
constexpr int kReferenceTop = 1;
constexpr int kReferenceCentre = 2;

// S, and the drag record's cursor point in place of E (the line's end without a record).
struct SymbolDrag {
    Point3d start;
    Point3d cursor;
    double dragAngleDeg = 0.0;
};

SymbolDrag ReadSymbolDrag(const dragdata* drag, const host::Line* line)
{
    SymbolDrag d;
    DraggedLineEnds(line, d.start, d.cursor);
    if (drag != nullptr)
        d.cursor = drag->point;
    d.dragAngleDeg = AngleSeenFrom(d.start, d.cursor);
    return d;
}

// The connection mode of the riser-connection counter, its prompt printed as the counter asks.
int PromptConnectionMode(tarvo::duct::DuctPaletteModel* palette, const DragUpdateInputs& inputs)
{
    const int mode = RiserConnectionMode(inputs);
    if (palette != nullptr)
        DuctCore_PrintRiserConnectPrompt(*palette, mode, inputs.rectangular, inputs.dragMode);
    return mode;
}

// The reducer of hopper kind 0 at the stub's end along angleDeg, with width B and height B
// exchanged for it; the fitting size set is put back afterwards.
void DrawTurnedReducer(dragdata* drag, const DragUpdateInputs& inputs, const Point3d& base,
                       const Point3d& position, double angleDeg, bool riseByReference,
                       tarvo::duct::DuctPaletteModel* palette)
{
    const FittingSizeSetKeeper keeper;
    FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    std::swap(sizes.widthB, sizes.heightB);
    if (riseByReference) {
        const double half = (sizes.heightA - sizes.heightB) / 2.0;
        const int reference = palette != nullptr ? palette->GetHeightReference() : 0;
        sizes.rise = reference == kReferenceTop      ? -half
                     : reference == kReferenceCentre ? 0.0
                                                     : half;
    }
    RedrawReducer(drag, inputs, base, position, angleDeg, kHopperKind0);
}

// Stub pieces 1 and 2 (single-line) or 1 and 3 (double-line, the centre line 2 off) shown or
// hidden together.
void ShowStubAndReducer(dragdata* drag, const DragUpdateInputs& inputs, bool shown)
{
    SetPieceOn(drag, 1, shown);
    SetPieceOn(drag, 2, inputs.doubleLine != 0 ? false : shown);
    if (inputs.doubleLine != 0)
        SetPieceOn(drag, 3, shown);
}

}  // namespace

int DuctCore_DragAtRiserSymbol(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                               host::Line* line, host::ObjectId /*start*/)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const int mode = PromptConnectionMode(palette, inputs);
    const SymbolDrag d = ReadSymbolDrag(drag, line);
    const double symbolAngleDeg = DuctEngine().route.SymbolAngle;
    const double v = KXComn_AngleAptitude(KxComn_C4O5I(symbolAngleDeg - d.dragAngleDeg));
    const bool alongAxis = v == 0.0 || v == 180.0;
    const bool directBranch = inputs.rectangular != 0 && inputs.dragMode == 0 && alongAxis;
    {
        const FittingSizeSetKeeper keeper;
        FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
        if (directBranch) {
            sizes.widthA = sizes.widthB;
            sizes.heightA = sizes.heightB;
        }
        SetCurrentPiece(0);
        (void)DuctCore_RedrawRouteTeeBlock(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), d.start,
                                           d.dragAngleDeg, symbolAngleDeg, mode, inputs.doubleLine,
                                           inputs.typeNumber);
    }
    double reducerLength = 0.0;
    (void)DuctCore_CalcReducerLength(inputs.rectangular, inputs.typeNumber, reducerLength, nullptr);
    double stub = reducerLength / 2.0 + kStubGap;
    if (inputs.doubleLine == 0) {
        double armLength = 0.0;
        (void)DuctCore_GetTeeArmLength(inputs.rectangular, inputs.dragMode, inputs.typeNumber,
                                       armLength);
        stub += armLength - kSymbolArmAllowance * DisplayFactor();
    }
    // The route tee is redrawn at S: its outlet is where the stub starts.
    const Point3d stubEnd = DrawStub(drag, inputs, d.start, stub, d.dragAngleDeg);
    DrawTurnedReducer(drag, inputs, d.start, stubEnd, d.dragAngleDeg, true, palette);
    SetPieceOn(drag, 0, true);
    ShowStubAndReducer(drag, inputs, directBranch);
    return 0;
}

int DuctCore_DragAtInclineSymbol(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId /*start*/)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const int mode = PromptConnectionMode(palette, inputs);
    const SymbolDrag d = ReadSymbolDrag(drag, line);
    DuctEngineState& engine = DuctEngine();
    const double angleDeg =
        engine.routeJoin ? KXComn_AngleAptitude(d.dragAngleDeg + 180.0) : d.dragAngleDeg;
    {
        // The incline elbow may leave other sizes behind; the set's sizes are put back.
        const FittingSizeSet kept = engine.fittingSizeSet;
        SetCurrentPiece(0);
        (void)DuctCore_RedrawInclineElbowBlock(PreviewPiece(drag, 0), RedrawPaletteOf(inputs),
                                               d.start, angleDeg, mode != 0 ? 1 : 0,
                                               inputs.doubleLine, inputs.typeNumber);
        FittingSizeSet& sizes = engine.fittingSizeSet;
        sizes.widthA = kept.widthA;
        sizes.widthB = kept.widthB;
        sizes.heightA = kept.heightA;
        sizes.heightB = kept.heightB;
        sizes.diameterA = kept.diameterA;
        sizes.diameterB = kept.diameterB;
    }
    if (inputs.rectangular != 0)
        return 0;
    double reducerLength = 0.0;
    (void)DuctCore_CalcReducerLength(0, inputs.typeNumber, reducerLength, nullptr);
    double stub = reducerLength / 2.0 + kStubGap;
    if (inputs.doubleLine == 0) {
        double reach = 0.0;
        (void)DuctCore_CalcVerticalElbowReach(0, inputs.typeNumber, reach);
        stub += reach - kSymbolArmAllowance * DisplayFactor();
    }
    const Point3d stubEnd = DrawStub(drag, inputs, d.start, stub, angleDeg);
    DrawTurnedReducer(drag, inputs, d.start, stubEnd, angleDeg, false, palette);
    const FittingSizeSet& sizes = engine.fittingSizeSet;
    const bool differ = sizes.diameterA != sizes.diameterB;
    SetPieceOn(drag, 0, true);
    ShowStubAndReducer(drag, inputs, differ && (inputs.doubleLine != 0 || !inputs.reducerOff));
    return 0;
}
