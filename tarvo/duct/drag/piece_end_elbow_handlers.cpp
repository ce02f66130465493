// The continuation from a straight piece's end with an elbow (or, for a small turn of a
// rectangular duct, a bent reducer) and with a forty-five-degree fitting.
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/duct/drag/piece_end_start.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/geom/point_vector.h"
#include "hostutil/drag/drag_angles.h"

#include <cmath>

namespace tarvo::duct::piece_end_elbow {
namespace {

// Redraws and switches the preview pieces while a drag continues from the end of a straight piece.
// Each entry point reads the palette inputs and the frame of start, route and drag angles, redraws
// the candidate pieces, and only then chooses which are visible, so a piece that ends up off may
// be redrawn too. Pieces are addressed by index, and SetCurrentPiece is called before each direct
// block redraw. Besides the preview, the elbow handler writes pieceEnd.smallTurn and, for round
// ducts, preview.hopperCorner in the shared engine state.
constexpr double kSmallTurnDeg = 15.0;
using hostutil::drag::kFullTurnDeg;
constexpr double kHalfTurnDeg = 180.0;
constexpr int kHopperKind0 = 0;
constexpr int kFirstOfPair = 0;
constexpr int kSecondOfPair = 1;

// The raise of a piece drawn by 3D rotation, read only when the drag runs along the route and
// the option 3DRAISESPECIALLY is on.
struct PieceRaise {
    int kind = 0;  // 0 none, 1, 2 or 3 (3 the other variant)
    // Added to both the route and the drag angle when the forty-five-degree pair is redrawn; it
    // stays 0 without a raise.
    double angleDeg = 0.0;
    int sign = 0;
};

PieceRaise ReadPieceRaise(host::ObjectId piece, const PieceEndFrame& frame)
{
    PieceRaise raise;
    // Both directions of the route count: for a route of 30 degrees, drags at 30 and 210 pass. The
    // comparison is exact, so a drag at 30.5 returns the default raise of kind 0.
    const bool alongRoute = frame.dragDeg == frame.routeDeg ||
                            frame.dragDeg == KXComn_AngleAptitude(frame.routeDeg + kHalfTurnDeg);
    if (!alongRoute || DuctOptions().raise3dSpecially == 0)
        return raise;
    double pieceRad = 0.0, paletteRad = 0.0, difference = 0.0;
    host::Point3d point;
    raise.kind =
        DuctCore_GetPieceRaise3D(piece, pieceRad, paletteRad, difference, point, raise.sign);
    // Kind 1 with a negative sign is turned half round, so a difference of 30 becomes 210; other
    // kinds, and a sign of 0 or more, keep the difference.
    raise.angleDeg = raise.kind == 1 && raise.sign < 0 ? difference + kHalfTurnDeg : difference;
    return raise;
}

// The small turn of a rectangular duct: N = (drag - route) mod 360; the bend is N within 15
// degrees either way, else 15; length Q = L cos(bend), offset R = L sin(bend), negative on the
// right (N above 180).
DuctHopperBend SmallTurnBend(const PieceEndFrame& frame, int& side)
{
    // The full turn added before fmod keeps a negative difference in range: route 10 and drag 0
    // give 350, not -10.
    const double n = std::fmod(frame.dragDeg - frame.routeDeg + kFullTurnDeg, kFullTurnDeg);
    double bendDeg = kSmallTurnDeg;
    // An n of exactly 0 falls in neither range and keeps the default of 15, as does a turn of 90.
    // An n of 350 gives a bend of 10.
    if (n > 0.0 && n <= kSmallTurnDeg)
        bendDeg = n;
    else if (n >= kFullTurnDeg - kSmallTurnDeg && n < kFullTurnDeg)
        bendDeg = kFullTurnDeg - n;
    const double rad = bendDeg * 3.14159265358979323846 / kHalfTurnDeg;
    side = n <= kHalfTurnDeg ? 1 : 2;
    DuctHopperBend bend;
    bend.bend = 1;
    // The frame's length is the slanted side of a right triangle: 1000 at n = 350 gives about
    // 984.8 along the route and -173.6 across it, with side 2.
    bend.length = frame.length * std::cos(rad);
    bend.offset = frame.length * std::sin(rad) * (side == 1 ? 1.0 : -1.0);
    // This is the whole turn n, 350 in that example, not the bend of 10 used for the length and
    // offset.
    bend.angleDeg = n;
    return bend;
}

void RedrawSmallTurnReducer(dragdata* drag, const DragUpdateInputs& inputs,
                            const PieceEndFrame& frame)
{
    int side = 1;
    const DuctHopperBend bend = SmallTurnBend(frame, side);
    // The block sits at the middle of the run along the route, not of the slanted drag: for a bend
    // length of 984.8 it lies 492.4 from the start.
    const host::Point3d position = PointAlong(frame.start, bend.length / 2.0, frame.routeDeg);
    host::Point3d out1, out2;
    SetCurrentPiece(1);
    (void)DuctCore_RedrawHopperBlock(PreviewPiece(drag, 1), RedrawPaletteOf(inputs), frame.start,
                                     position, frame.routeDeg, out1, out2, inputs.doubleLine,
                                     inputs.typeNumber, side, kHopperKind0, bend);
}

void RedrawFortyFivePair(dragdata* drag, const DragUpdateInputs& inputs, const PieceEndFrame& frame,
                         const PieceRaise& raise)
{
    // The same raise goes onto both angles, so the turn between route and drag is kept while the
    // pair as a whole is rotated.
    const double routeDeg = KXComn_AngleAptitude(raise.angleDeg + frame.routeDeg);
    const double dragDeg = KXComn_AngleAptitude(raise.angleDeg + frame.dragDeg);
    // Both variants are redrawn with the same start and angles and differ in the pair argument;
    // ShowRaisePair picks the visible one on a straight drag.
    for (const int index : {2, 3}) {
        SetCurrentPiece(index);
        (void)DuctCore_Redraw45ElbowBlock(PreviewPiece(drag, index), RedrawPaletteOf(inputs),
                                          frame.start, routeDeg, dragDeg,
                                          index == 2 ? kFirstOfPair : kSecondOfPair, 0,
                                          inputs.doubleLine, inputs.typeNumber, 0, raise.kind);
    }
}

// Pieces 2 and 3 of a straight drag: both off without a raise, else the one of the raise's sign.
void ShowRaisePair(dragdata* drag, const PieceRaise& raise)
{
    // A sign of 0 counts as positive and shows piece 2, so with a raise exactly one of the two is
    // on.
    SetPieceOn(drag, 2, raise.kind != 0 && raise.sign >= 0);
    SetPieceOn(drag, 3, raise.kind != 0 && raise.sign < 0);
}

// Pieces 4 and 5, the straight piece's block and line: the block in double-line drawing, the
// line in single-line drawing.
void ShowStraightEnds(dragdata* drag, const DragUpdateInputs& inputs)
{
    SetPieceOn(drag, 4, inputs.doubleLine != 0);
    SetPieceOn(drag, 5, inputs.doubleLine == 0);
}

void ShowRectangular(dragdata* drag, const DragUpdateInputs& inputs, const WholeTurn& turn,
                     const PieceRaise& raise)
{
    PieceEndDragValues& values = DuctEngine().pieceEnd;
    // This case comes before the turn is looked at: pieces 0 and 1 go off, the later pieces keep
    // their state, and smallTurn stays 0.
    if (DuctEngine().preview.hopperCorner) {
        SetPiecesOn(drag, 0, 0, -1, -1);
        return;
    }
    if (turn.straight) {
        // The -1 entries leave pieces 2 and 3 untouched, since ShowRaisePair sets them next.
        SetPiecesOn(drag, 0, 0, -1, -1);
        ShowRaisePair(drag, raise);
        ShowStraightEnds(drag, inputs);
        return;
    }
    // Turns wrap at 360, so 10 and 350 are both small while 20 is not. With the fifteen-degree
    // elbow chosen, even a small turn goes on to the elbow, piece 0.
    const bool small =
        turn.turnDeg <= kSmallTurnDeg || turn.turnDeg >= kFullTurnDeg - kSmallTurnDeg;
    if (small && !inputs.fifteenDegreeElbow) {
        SetPiecesOn(drag, 0, 1, 0, 0);
        SetPieceOn(drag, 4, false);
        SetPieceOn(drag, 5, false);
        values.smallTurn = 1;
        return;
    }
    SetPiecesOn(drag, 1, 0, 0, 0);
    ShowStraightEnds(drag, inputs);
}

void ShowRound(dragdata* drag, const DragUpdateInputs& inputs, const WholeTurn& turn,
               const PieceRaise& raise)
{
    const PieceEndDragValues& values = DuctEngine().pieceEnd;
    DuctEngine().preview.hopperCorner = false;
    if (turn.straight) {
        // On a straight round drag, piece 1 is the route joint, shown only where the previous and
        // current joint settings differ.
        SetPiecesOn(drag, 0, values.routeJointPrevious != values.routeJointCurrent ? 1 : 0, -1, -1);
        ShowRaisePair(drag, raise);
    } else {
        SetPiecesOn(drag, 1, 0, 0, 0);
    }
    ShowStraightEnds(drag, inputs);
}

}  // namespace

int DragElbowFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                          host::ObjectId start)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    const PieceEndFrame frame = ReadPieceEndFrame(start, line);
    const PieceRaise raise = ReadPieceRaise(start, frame);
    if (frame.Turning()) {
        // The inner block limits this object's lifetime to the elbow drawing; it is destroyed
        // before the other pieces are redrawn.
        const SectionViewForElbow sectionView(start, palette, frame);
        (void)DrawPieceZeroElbow(drag, inputs, frame, inputs.rectangular);
    }
    const int count = PreviewPieceCount(drag);
    if (count >= 2) {
        // Piece 1 has two roles: the route joint for a round duct, the small-turn reducer for a
        // rectangular one. The count checks skip redraws of pieces the preview does not hold.
        if (inputs.rectangular == 0) {
            SetCurrentPiece(1);
            (void)DuctCore_RedrawRouteJointBlock(PreviewPiece(drag, 1), RedrawPaletteOf(inputs),
                                                 frame.start, frame.routeDeg, inputs.doubleLine,
                                                 inputs.typeNumber);
        } else {
            RedrawSmallTurnReducer(drag, inputs, frame);
        }
    }
    if (count >= 4)
        RedrawFortyFivePair(drag, inputs, frame, raise);

    // The reset has to come before ShowRectangular, which sets the flag to 1 when it shows the
    // reducer; otherwise an earlier drag step's value would remain.
    DuctEngine().pieceEnd.smallTurn = 0;
    const WholeTurn turn = WholeTurnOf(frame);
    if (inputs.rectangular != 0)
        ShowRectangular(drag, inputs, turn, raise);
    else
        ShowRound(drag, inputs, turn, raise);
    return 0;
}

int DragFromRouteEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                     host::ObjectId start, int* forceFirstEnd)
{
    const DragUpdateInputs inputs = ReadDragUpdateInputs(palette);
    int fittingKind = 0;
    int secondFlag = 0;
    (void)DuctCore_Get45FittingArgs(fittingKind, secondFlag);

    PieceEndFrame frame = ReadPieceEndFrame(start, line);
    const double toFirst = frame.start.DistanceTo(frame.first);
    const double toSecond = frame.start.DistanceTo(frame.second);
    host::Point3d farEnd = frame.first;
    // Without the force, the end farther from the start is taken: distances of 200 to the first
    // and 800 to the second choose the second, and equal nonzero distances keep the first. The
    // pointer may be null and is only read.
    if (forceFirstEnd != nullptr && *forceFirstEnd == 1)
        farEnd = frame.first;
    else if (toFirst == 0.0 || (toSecond != 0.0 && toFirst < toSecond))
        farEnd = frame.second;
    // The route angle is measured anew from the start toward the chosen end, and this local value,
    // not frame.routeDeg, feeds both the redraw and the turn class.
    const double routeDeg = AngleSeenFrom(frame.start, farEnd);

    SetCurrentPiece(0);
    (void)DuctCore_Redraw45ElbowBlock(PreviewPiece(drag, 0), RedrawPaletteOf(inputs), frame.start,
                                      routeDeg, frame.dragDeg, fittingKind, secondFlag,
                                      inputs.doubleLine, inputs.typeNumber,
                                      TurnClassOf(routeDeg, frame.dragDeg), 0);
    const bool doubleLine = inputs.doubleLine != 0;
    // Piece 0, the fitting, is always on; piece 1 shows in double-line drawing and piece 2 in
    // single-line drawing, while piece 3 is left untouched.
    SetPiecesOn(drag, 1, doubleLine ? 1 : 0, doubleLine ? 0 : 1, -1);
    return 0;
}

}  // namespace tarvo::duct::piece_end_elbow

int DuctCore_DragElbowFromPieceEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                                   host::Line* line, host::ObjectId start)
{
    return tarvo::duct::piece_end_elbow::DragElbowFromPieceEnd(drag, palette, line, start);
}

int DuctCore_DragFromRouteEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                              host::Line* line, host::ObjectId start, int* forceFirstEnd)
{
    return tarvo::duct::piece_end_elbow::DragFromRouteEnd(drag, palette, line, start,
                                                          forceFirstEnd);
}
