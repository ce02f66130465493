// The offset and transition updaters out of a route piece: an offset behind an elbow, a
// rectangular collar with a square-to-round transition, and a rectangular elbow with a
// transition behind it. Piece 0 is the elbow or collar, piece 1 the edge piece, piece 2 its edge
// line (real lengths only), then the fitting.
#include "tarvo/flexduct/preview/flex_piece_updaters.h"

#include "hostutil/drag/drag.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/preview/flex_updater_frame.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"

#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tarvo::flexduct::preview {
namespace {

constexpr int kRectangularShape = 1;
constexpr double kOffsetSymbolDistance = 150.0 * 0.5 + 100.0;
constexpr double kTransitionSymbolDistance = 200.0 * 0.5 + 100.0;

bool IsStraightRun(const RouteAxis& axis)
{
    const double gap = std::abs(axis.routeDeg - axis.dragDeg);
    return gap == 0.0 || gap == 180.0;
}

int FittingIndex(const UpdaterFrame& frame)
{
    return frame.fullLength != 0 ? 3 : 2;
}

// The edge piece (and, with real lengths, its edge line) from exit along directionDeg; gives the
// point the fitting goes to.
host::Point3d ReformEdge(const UpdaterFrame& frame, int rect, const host::Point3d& exit,
                         double directionDeg, double length, int sizeSide)
{
    CDrag& pieces = *frame.drag;
    SetListKind(1);
    host::Entity* edgeLine = frame.fullLength != 0 ? pieces.At(2) : nullptr;
    double endX = 0.0, endY = 0.0;
    host::Point3d from, finish, end;
    (void)KDuctCore_DrawFittingEdge(pieces.At(1), edgeLine, rect, frame.fullLength, endX, endY,
                                    length, directionDeg, exit, from, finish, exit, end, sizeSide);
    return end;
}

// The offset's side shift from the two heights: half their difference towards the smaller, its
// sign by the palette's height reference (1 turns it, 2 takes none).
int OffsetShift(const CKDuctView& palette)
{
    const auto& engine = duct::flex::KDuctEngine();
    if (engine.current.height == engine.shown.height)
        return 0;
    int shift = (engine.current.height - engine.shown.height) / -2;
    const int reference = CKDuctView_GetKindNumber(palette);
    if (reference == 1)
        shift = -shift;
    else if (reference == 2)
        shift = 0;
    return shift;
}

int RouteElbowOffsetIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                       host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    auto& engine = duct::flex::KDuctEngine();
    const int savedFittingValue = engine.fittingValue;
    const int shift = OffsetShift(palette);
    engine.endOffset = shift;
    double offsetLength = 0.0;
    (void)KDuctCore_CalcOffsetLength(kRoundShape, frame.typeValue, offsetLength);
    const bool straight = IsStraightRun(axis);
    host::Point3d at;
    if (straight) {
        at = host::PolarPoint(frame.s, host::DegToRad(axis.dragDeg), offsetLength * 0.5);
    } else {
        engine.cornerElbow = 1;
        engine.fittingValue = savedFittingValue - shift;
        const host::Point3d exit = ReformElbowPiece(frame, axis.far, frame.s, frame.e);
        engine.cornerElbow = 0;
        engine.fittingValue = savedFittingValue;
        const double distance = frame.fullLength != 0
                                    ? offsetLength * 0.5 + 100.0
                                    : engine.symbolScale * kOffsetSymbolDistance;
        at = ReformEdge(frame, kRoundShape, exit, axis.dragDeg, distance, 1);
    }
    const int index = FittingIndex(frame);
    SetListKind(index);
    engine.fittingValue = savedFittingValue - shift;
    host::Point3d out1, out2;
    (void)KDuctCore_RedrawSModelBlock(frame.drag->At(index), kRoundShape, frame.dragMode,
                                      frame.whisker, 0, at, axis.dragDeg, out1, out2,
                                      frame.fullLength, frame.typeValue, straight ? 0 : 1, 0, 0,
                                      0.0, 0.0, 0.0);
    engine.fittingValue = savedFittingValue;
    CDrag& pieces = *frame.drag;
    const int corner = straight ? 0 : 1;
    pieces.SetEntEnable(0, corner);
    pieces.SetEntEnable(1, corner);
    pieces.SetEntEnable(2, frame.fullLength != 0 ? 0 : 1);
    if (frame.fullLength != 0)
        pieces.SetEntEnable(3, 1);
    return 0;
}

// True when the three arm directions about the centre split the turn into 180, 90 and 90.
bool IsRightAngledTee(const std::array<double, 3>& armsDeg)
{
    std::array<double, 3> sorted = armsDeg;
    std::sort(sorted.begin(), sorted.end());
    std::array<double, 3> gaps = {sorted[1] - sorted[0], sorted[2] - sorted[1],
                                  360.0 - sorted[2] + sorted[0]};
    std::sort(gaps.begin(), gaps.end());
    return gaps[0] == 90.0 && gaps[1] == 90.0 && gaps[2] == 180.0;
}

std::wstring CollarTableName(const UpdaterFrame& frame, int style, const RouteAxis& axis)
{
    if (frame.dragMode == 0)
        return L"Ｔカラー（ドン付）.csv";
    const std::array<double, 3> arms = {WholeDegrees(frame.s, axis.a),
                                        WholeDegrees(frame.s, axis.b), axis.dragDeg};
    if (style == 2 && IsRightAngledTee(arms))
        return L"両側分岐.csv";
    return L"片側分岐.csv";
}

int TeeTransitionIn(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    // Only a route piece has the axis the collar sits on; from an elbow or a tee the preview
    // stays as it is for this sample.
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    const auto& engine = duct::flex::KDuctEngine();
    const int style = palette.m_sideAlignCounter % 4;
    CDrag& pieces = *frame.drag;
    SetListKind(0);
    host::Point3d outs[3] = {axis.a, axis.b, frame.e};
    (void)KDuctCore_RedrawCheeseAtPoints(pieces.At(0), kRectangularShape, style, axis.a, frame.s,
                                         axis.b, frame.e, outs, frame.fullLength, frame.dragMode,
                                         0, frame.typeValue, nullptr, 1);
    SetPieceTable(pieces, 0, CollarTableName(frame, style, axis));
    const double length = KDuctCore_CalcSquareCircleLength(kRoundShape, frame.typeValue);
    const double distance = style == 0 ? length * 0.5 + 100.0
                                       : engine.shown.width * 0.5 + length * 0.5;
    host::Point3d at = ReformEdge(frame, kRectangularShape, outs[2], axis.dragDeg, distance, 0);
    if (style != 0)
        at = host::PolarPoint(frame.s, host::DegToRad(axis.dragDeg), distance);
    const int index = FittingIndex(frame);
    SetListKind(index);
    host::Point3d out1, out2;
    (void)KDuctCore_RedrawSquareCircleBlock(pieces.At(index), kRoundShape, frame.dragMode,
                                            frame.whisker, engine.shapeChange, at, axis.dragDeg,
                                            out1, out2, frame.fullLength, frame.typeValue, 1,
                                            style, nullptr);
    pieces.SetEntEnable(1, 0);
    pieces.SetEntEnable(0, style == 0 ? 1 : 0);
    if (frame.fullLength != 0)
        pieces.SetEntEnable(2, 0);
    pieces.SetEntEnable(index, style == 0 ? 0 : 1);
    return 0;
}

int RouteElbowTransitionIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                           host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    const auto& engine = duct::flex::KDuctEngine();
    CDrag& pieces = *frame.drag;
    const double length = KDuctCore_CalcSquareCircleLength(kRoundShape, frame.typeValue);
    const bool straight = IsStraightRun(axis);
    host::Point3d at;
    if (straight) {
        at = host::PolarPoint(frame.s, host::DegToRad(axis.dragDeg), length * 0.5);
    } else {
        SetListKind(0);
        host::Point3d out1 = axis.far;
        host::Point3d exit = frame.e;
        (void)KDuctCore_RedrawElbowAtPoints(pieces.At(0), kRectangularShape, frame.dragMode,
                                            frame.whisker, axis.far, frame.s, frame.e, out1, exit,
                                            frame.fullLength, frame.typeValue, nullptr);
        const double turn = std::abs(WholeDegrees(frame.s, axis.far) - axis.dragDeg);
        SetPieceTable(pieces, 0,
                      turn == 135.0 || turn == 225.0 ? L"エルボ４５゜.csv" : L"エルボ９０゜.csv");
        const double distance = frame.fullLength != 0
                                    ? length * 0.5 + 100.0
                                    : engine.symbolScale * kTransitionSymbolDistance;
        at = ReformEdge(frame, kRectangularShape, exit, axis.dragDeg, distance, 0);
    }
    const int index = FittingIndex(frame);
    SetListKind(index);
    host::Point3d out1, out2;
    (void)KDuctCore_RedrawSquareCircleBlock(pieces.At(index), kRoundShape, frame.dragMode,
                                            frame.whisker, engine.shapeChange, at, axis.dragDeg,
                                            out1, out2, frame.fullLength, frame.typeValue, 0, 0,
                                            nullptr);
    const int corner = straight ? 0 : 1;
    pieces.SetEntEnable(0, corner);
    pieces.SetEntEnable(1, corner);
    if (frame.fullLength != 0)
        pieces.SetEntEnable(2, 0);
    pieces.SetEntEnable(index, 1);
    return 0;
}

}  // namespace
}  // namespace tarvo::flexduct::preview

int KDuctCore_DragRouteElbowOffset(dragdata* drag, CKDuctView& palette, host::Line* band,
                                   host::ObjectId start)
{
    return tarvo::flexduct::preview::RouteElbowOffsetIn(drag, palette, band, start);
}

int KDuctCore_DragTeeTransition(dragdata* drag, CKDuctView& palette, host::Line* band,
                                host::ObjectId start)
{
    return tarvo::flexduct::preview::TeeTransitionIn(drag, palette, band, start);
}

int KDuctCore_DragRouteElbowTransition(dragdata* drag, CKDuctView& palette, host::Line* band,
                                       host::ObjectId start)
{
    return tarvo::flexduct::preview::RouteElbowTransitionIn(drag, palette, band, start);
}
