// The shared start of the piece-end continuation handlers.
#include "tarvo/duct/drag/piece_end_start.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/preview/placement_steps.h"

#include "host/db/entities/line.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr double kBackwardsTurnDeg = 180.0;
constexpr int kStubPiece = 1;
constexpr int kStubLinePiece = 2;
constexpr int kCurrentWidthSize = 0;

}  // namespace

bool ReadPieceEnds(host::ObjectId piece, host::Point3d& first, host::Point3d& second)
{
    if (!piece.IsNull() && RuleComn_rootPoint(piece, first, second, false) == 0)
        return true;
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return false;
    first = points[0];
    second = points[1];
    return true;
}

PieceEndFrame ReadPieceEndFrame(host::ObjectId piece, const host::Line* line)
{
    PieceEndFrame frame;
    (void)ReadPieceEnds(piece, frame.first, frame.second);
    DraggedLineEnds(line, frame.start, frame.end);
    frame.routeDeg = AngleSeenFrom(frame.first, frame.second);
    DuctCore_GetPieceFarEnd(piece, frame.first, frame.second,
                            PlanDistance(frame.start, frame.first),
                            PlanDistance(frame.start, frame.second), frame.farEnd);
    frame.dragDeg = AngleSeenFrom(frame.start, frame.end);
    frame.turnDeg = std::fabs(frame.routeDeg - frame.dragDeg);
    if (frame.turnDeg == kBackwardsTurnDeg)
        frame.turnDeg = 0.0;
    frame.length = PlanDistance(frame.start, frame.end);
    return frame;
}

WholeTurn WholeTurnOf(const PieceEndFrame& frame)
{
    WholeTurn turn;
    turn.routeDeg = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(frame.routeDeg)));
    turn.dragDeg = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(frame.dragDeg)));
    turn.turnDeg = std::abs(turn.routeDeg - turn.dragDeg);
    turn.straight = turn.routeDeg == turn.dragDeg ||
                    turn.routeDeg == static_cast<int>(KXComn_AngleAptitude(turn.dragDeg + 180.0));
    return turn;
}

host::Point3d DrawPieceZeroElbow(dragdata* drag, const DragUpdateInputs& inputs,
                                 const PieceEndFrame& frame, int rectangular)
{
    SetCurrentPiece(0);
    DuctRedrawPalette palette = RedrawPaletteOf(inputs);
    palette.rectangular = rectangular;
    // The elbow's outlet is the end of its leg toward the drag's end.
    host::Point3d other = frame.start;
    host::Point3d outlet = frame.start;
    std::wstring table;
    if (DuctCore_DrawElbowPreview(PreviewPiece(drag, 0), palette, frame.farEnd, frame.start,
                                  frame.end, other, outlet, inputs.doubleLine, inputs.typeNumber,
                                  &table) != 0)
        return frame.start;
    SetPieceZeroTable(drag, table);
    return outlet;
}

host::Point3d DrawStub(dragdata* drag, const DragUpdateInputs& inputs, const host::Point3d& from,
                       double length, double angleDeg)
{
    host::Entity* stub = PreviewPiece(drag, kStubPiece);
    if (stub == nullptr)
        return PointAlong(from, length, angleDeg);
    SetCurrentPiece(kStubPiece);
    host::Entity* centreLine =
        inputs.doubleLine != 0 ? PreviewPiece(drag, kStubLinePiece) : nullptr;
    double endX = 0.0, endY = 0.0;
    host::Point3d startOut, endOut, end;
    (void)DuctCore_DrawFittingEdge(stub, centreLine, inputs.rectangular, inputs.doubleLine, endX,
                                   endY, length, angleDeg, from, startOut, endOut, from, end,
                                   kCurrentWidthSize);
    return end;
}

void SetPiecesOn(dragdata* drag, int piece0, int piece1, int piece2, int piece3)
{
    const int states[] = {piece0, piece1, piece2, piece3};
    for (int index = 0; index < 4; ++index) {
        if (states[index] >= 0)
            SetPieceOn(drag, index, states[index] != 0);
    }
}

}  // namespace tarvo::duct
