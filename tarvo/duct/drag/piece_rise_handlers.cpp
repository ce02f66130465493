// The drag updates that rise, drop or incline a new duct off a straight route piece: a tee with a
// pair of incline elbows, an incline pair from the piece's end, a riser tee on the piece and a
// ninety-degree rise or drop at its end.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/clearance_height.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/drag/rise_drag_steps.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/ids.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

using host::Point3d;
using namespace tarvo::duct;

constexpr int kRisePlainRouteMode = 3;  // branch mode 3: a plain duct route, no tee
constexpr double kRiserTeeAllowance = 25.0;
constexpr double kInclineGap = 100.0;

DuctClearanceSizes ClearanceSizesOf(const DragUpdateInputs& inputs)
{
    return {inputs.width, inputs.height, inputs.diameter};
}

// Whether the difference of the two angles lies strictly between two multiples of 90.
bool TurnsOffRightAngles(double routeAngleDeg, double dragAngleDeg)
{
    const double d = std::fabs(routeAngleDeg - dragAngleDeg);
    return (d > 0.0 && d < 90.0) || (d > 90.0 && d < 180.0) || (d > 180.0 && d < 270.0) ||
           (d > 270.0 && d < 360.0);
}

// Piece 0 as the plan elbow from the far end through S to E, drawn as an offset elbow with its
// own height offset 0; the engine's values are put back right after. The elbow's outlet.
Point3d DrawOffsetPlanElbow(dragdata* drag, const DragUpdateInputs& inputs, const PieceEndFrame& d)
{
    PieceEndDragValues& preview = DuctEngine().pieceEnd;
    const int keptFlag = preview.offsetElbow;
    const double keptOffset = preview.elbowHeightOffset;
    preview.offsetElbow = 1;
    preview.elbowHeightOffset = 0.0;
    SetCurrentPiece(0);
    // The elbow's outlet is the end of its leg toward the drag's end.
    Point3d other;
    Point3d outlet;
    std::wstring table;
    (void)DuctCore_DrawElbowPreview(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), d.farEnd,
                                    d.start, d.end, other, outlet, inputs.doubleLine,
                                    inputs.typeNumber, &table);
    preview.offsetElbow = keptFlag;
    preview.elbowHeightOffset = keptOffset;
    SetPieceZeroTable(drag, table);
    return outlet;
}

// The incline pair's first point and corner when the drag leaves a piece end: after a plan
// elbow (rectangular palette, a turn off the right angles) along the drag angle, else from the
// far end with S as corner. singleLineSteps: the points are always the single-line ones (S moved
// by once and twice the scaled symbol length). Whether the elbow was drawn.
bool PlaceFromPieceEnd(dragdata* drag, const DragUpdateInputs& inputs, const PieceEndFrame& d,
                       bool singleLineSteps, Point3d& first, Point3d& corner)
{
    const bool elbow = inputs.rectangular != 0 && TurnsOffRightAngles(d.routeDeg, d.dragDeg);
    if (!elbow) {
        SetPieceOn(drag, 0, false);
        first = d.farEnd;
        corner = d.start;
        return false;
    }
    const Point3d outlet = DrawOffsetPlanElbow(drag, inputs, d);
    SetPieceOn(drag, 0, true);
    if (inputs.doubleLine != 0 && !singleLineSteps) {
        double reach = 0.0;
        (void)DuctCore_CalcVerticalElbowReach(inputs.rectangular, inputs.typeNumber, reach);
        first = outlet;
        corner = host::PolarPoint(outlet, host::DegToRad(d.dragDeg), reach);
    } else {
        const double step = ScaledSymbolStep();
        first = host::PolarPoint(d.start, host::DegToRad(d.dragDeg), step);
        corner = host::PolarPoint(d.start, host::DegToRad(d.dragDeg), 2.0 * step);
    }
    return true;
}

// Pieces 1 and 2 on; 3 on and 4 off in double-line drawing, the other way round in single-line.
void ShowPieceEndInclines(dragdata* drag, const DragUpdateInputs& inputs)
{
    const bool doubleLine = inputs.doubleLine != 0;
    SetPieceOn(drag, 1, true);
    SetPieceOn(drag, 2, true);
    SetPieceOn(drag, 3, doubleLine);
    SetPieceOn(drag, 4, !doubleLine);
}

}  // namespace

int DuctCore_DragTeeInclineOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const int mode = BranchModeOf(inputs, 4);
    AnnounceBranchMode(mode, inputs);
    const PieceEndFrame d = ReadPieceEndFrame(start, line);
    const double wholeDragDeg = KXComn_AngleAptitude(KxComn_C4O5I(d.dragDeg));
    Point3d raisePoint;
    const int raiseKind = PieceRaiseKind(palette, start, raisePoint);

    DuctEngineState& engine = DuctEngine();
    const bool plainRoute = mode == kRisePlainRouteMode;
    SetPieceOn(drag, 0, !plainRoute);
    engine.preview.threeWayMode3 = plainRoute ? 1 : 0;
    SetCurrentPiece(0);
    Point3d out1;
    Point3d out2;
    Point3d out3;
    std::wstring table;
    (void)DuctCore_DrawTeePreview(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), d.first, d.start,
                                  d.second, d.end, out1, out2, out3, inputs.doubleLine,
                                  inputs.typeNumber, 0, plainRoute ? 0 : mode, &table, 0);
    SetPieceZeroTable(drag, table);

    double teeReach = 0.0;
    double inclineReach = 0.0;
    (void)DuctCore_GetTeeArmReach(inputs.rectangular, inputs.typeNumber, teeReach);
    (void)DuctCore_CalcVerticalElbowReach(inputs.rectangular, inputs.typeNumber, inclineReach);
    // A: from the tee's centre past its arm and a gap to where the incline elbow reaches.
    const double inclineStart = teeReach + kInclineGap + inclineReach;
    (void)DuctCore_SetClearanceHeight(palette, start, engine.preview.levelFlag, mode,
                                      inputs.rectangular, ClearanceSizesOf(inputs), raiseKind,
                                      raisePoint, inclineReach, 0.0);

    const bool doubleLine = inputs.doubleLine != 0;
    (void)DrawStub(drag, inputs, d.start, inclineStart, d.dragDeg);
    SetPieceOn(drag, 1, !plainRoute);
    if (doubleLine)
        SetPieceOn(drag, 2, !plainRoute);
    const Point3d corner = host::PolarPoint(d.start, host::DegToRad(wholeDragDeg), inclineStart);

    // The incline elbows take size set A on both ends.
    FittingSizeSet& sizes = engine.fittingSizeSet;
    const double keptWidthB = sizes.widthB;
    const double keptHeightB = sizes.heightB;
    sizes.widthB = sizes.widthA;
    sizes.heightB = sizes.heightA;
    InclinePair pair;
    pair.firstPiece = doubleLine ? 3 : 2;
    pair.secondPiece = doubleLine ? 4 : 3;
    pair.first = d.start;
    pair.firstCorner = corner;
    pair.secondCorner = plainRoute ? d.start : corner;
    pair.end = d.end;
    pair.direction = engine.preview.levelFlag;
    pair.doubleLine = inputs.doubleLine;
    pair.typeNumber = inputs.typeNumber;
    pair.turnClass = 1;
    pair.lastFlag = 0;
    if (plainRoute) {
        SetPieceOn(drag, pair.firstPiece, false);
        if (doubleLine)
            SetPieceOn(drag, 2, false);
    } else {
        SetPieceOn(drag, pair.firstPiece, true);
        if (doubleLine)
            SetPieceOn(drag, 2, false);
    }
    SetPieceOn(drag, pair.secondPiece, true);
    DrawInclinePair(drag, inputs, engine.preview.levelFlag == 1, pair);
    sizes.widthB = keptWidthB;
    sizes.heightB = keptHeightB;
    return 0;
}

int DuctCore_DragBranchFromPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const PieceEndFrame d = ReadPieceEndFrame(start, line);
    Point3d first;
    Point3d corner;
    (void)PlaceFromPieceEnd(drag, inputs, d, false, first, corner);
    const int levelFlag = DuctEngine().preview.levelFlag;
    InclinePair pair = PairOnPiecesOneAndTwo(first, corner, d.end, levelFlag);
    pair.doubleLine = inputs.doubleLine;
    pair.typeNumber = inputs.typeNumber;
    pair.turnClass = TurnClassOf(d.routeDeg, d.dragDeg);
    DrawInclinePair(drag, inputs, levelFlag == 1, pair);
    ShowPieceEndInclines(drag, inputs);
    return 0;
}

int DuctCore_DragRiseDropFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                      host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const PieceEndFrame d = ReadPieceEndFrame(start, line);
    int riseOrDrop = 0;
    (void)DuctCore_Get90FittingArg(riseOrDrop);
    Point3d first;
    Point3d corner;
    (void)PlaceFromPieceEnd(drag, inputs, d, true, first, corner);
    DrawInclinePair(drag, inputs, riseOrDrop != 0,
                    PairOnPiecesOneAndTwo(first, corner, d.end, riseOrDrop));
    // The ninety-degree change shows no plan elbow, even after one was drawn.
    SetPieceOn(drag, 0, false);
    ShowPieceEndInclines(drag, inputs);
    return 0;
}

int DuctCore_DragRiserTeeOnPiece(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Line* line, host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const int mode = BranchModeOf(inputs, 3);
    const PieceEndFrame d = ReadPieceEndFrame(start, line);
    const int turnClass = TurnClassOf(d.routeDeg, d.dragDeg);
    Point3d raisePoint;
    const int raiseKind = PieceRaiseKind(palette, start, raisePoint);
    double inclineReach = 0.0;
    (void)DuctCore_CalcVerticalElbowReach(inputs.rectangular, inputs.typeNumber, inclineReach);
    DuctEngineState& engine = DuctEngine();
    const int levelFlag = engine.preview.levelFlag;
    (void)DuctCore_SetClearanceHeight(palette, start, levelFlag, mode, inputs.rectangular,
                                      ClearanceSizesOf(inputs), raiseKind, raisePoint, inclineReach,
                                      kRiserTeeAllowance);

    std::wstring text;
    if (drag != nullptr && drag->drag != nullptr)
        (void)drag->drag->At(0, nullptr, &text);
    const int tCollar =
        text.find(tarvo::LoadText(tarvo::res::kTableTCollar)) != std::wstring::npos ? 1 : 0;
    SetCurrentPiece(0);
    auto* riserTee =
        levelFlag == 1 ? &DuctCore_RedrawRiserUpTeeBlock : &DuctCore_RedrawRiserDownTeeBlock;
    (void)riserTee(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), d.first, d.second, d.start,
                   d.end, levelFlag, inputs.doubleLine, inputs.typeNumber, tCollar, mode,
                   turnClass);
    engine.preview.threeWayMode3 = mode == 0 ? 1 : 0;
    // The elbow after the riser tee turns the other way.
    (void)RedrawInclineElbow(drag, inputs, levelFlag != 1, 1, levelFlag, Point3d{}, d.start, d.end,
                             inputs.doubleLine, inputs.typeNumber, 0, 1);
    return 0;
}
