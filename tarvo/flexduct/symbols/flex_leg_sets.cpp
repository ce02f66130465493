// The vertical-elbow, two-leg and three-leg sets of the flexible-duct route preview.
#include "tarvo/flexduct/symbols/flex_leg_sets.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/params/flex_symbol_primitives.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/symbols/flex_level_blocks.h"
#include "tarvo/flexduct/symbols/flex_riser_tee_block.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using host::Point3d;

// Length of the straight piece that mode 1 of the vertical elbow set draws; it is not multiplied
// by the symbol scale.
constexpr double kVerticalPieceLength = 30.0;
// The previewKind that treats round corners differently in the two-leg set: the arms are then not
// turned by 180 degrees, and on an unjoined run they may be swapped instead.
constexpr int kTwoLegPreviewKind = 4;
// Branch kind of a rectangular junction when forked is 0; the caller's branchValue then has no
// effect.
constexpr int kLegDirectTeeKind = 2;

// Gives the shared engine state by reference, so a value written here, such as routeAttrKind,
// outlasts the call. The two-leg and three-leg sets therefore assign that field before making a
// piece and do not rely on what an earlier set left.
tarvo::duct::flex::KDuctEngineState& LegEngine()
{
    return tarvo::duct::flex::KDuctEngine();
}

int WholeDirection(const Point3d& from, const Point3d& to)
{
    return static_cast<int>(RootComn_Get2PointAngle(to, from) + 0.5);
}

// The remainder keeps the sign in C++, hence the added turn and the second remainder: -90 gives
// 270, 360 gives 0 and 540 gives 180.
int BelowFullTurn(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

// The result lies at z 0 whatever height from has, which keeps the pieces placed from it in the
// plan.
Point3d LegAlong(const Point3d& from, double distance, double directionDeg)
{
    Point3d on;
    RootComn_PointRotation2(from, distance, directionDeg, on);
    on.z = 0.0;
    return on;
}

// Deletes what an earlier call left, so that a slot the chosen branch does not fill reads as empty
// and not as a stale piece.
void ClearLegs(KDuctPlacedPieces& pieces)
{
    for (auto& piece : pieces)
        piece.reset();
}

// Takes over the piece and deletes what the slot held. A builder that failed leaves made null, and
// the slot then becomes empty, which is how the caller can tell.
void PutLeg(std::unique_ptr<host::Entity>& slot, std::unique_ptr<host::BlockReference> made)
{
    slot = std::move(made);
}

// The first elbow angle is fixed at 180 and second tells the table which elbow is meant; a null
// text means the name was not asked for.
void ElbowText(int rect, double second, std::wstring* text)
{
    if (text != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, 180.0, second, text, 0);
}

// A piece a set made but does not hand on: deleted, and its definition erased when nothing else
// refers to it, so that no rebuild leaves a definition behind.
void DropUnkept(std::unique_ptr<host::BlockReference>& piece)
{
    if (!piece)
        return;
    // The definition's id has to be read while the piece still exists; after the reset there is
    // nothing left to ask.
    const host::ObjectId definition = piece->BlockRecordId();
    piece.reset();
    hostutil::EraseBlockIfUnreferenced(definition);
}

// Picks the builder by up and ignores its result, since a failure shows as an empty slot. The
// builders know variant as material and shapeClass as swingType, and their last argument, further,
// is 0 for the pieces made here.
void PlaceIncline(std::unique_ptr<host::Entity>& slot, bool up, int rect, int forked, int whisker,
                  double directionDeg, const Point3d& at, Point3d& c1, Point3d& c2,
                  int useShapeProgram, int variant, int upDown, int shapeClass)
{
    std::unique_ptr<host::BlockReference> made;
    if (up)
        (void)KDuctCore_MakeInclineUpElbowSymbol(made, rect, forked, whisker, directionDeg, at, c1,
                                                 c2, useShapeProgram, variant, upDown, shapeClass,
                                                 0);
    else
        (void)KDuctCore_MakeInclineDownElbowSymbol(made, rect, forked, whisker, directionDeg, at,
                                                   c1, c2, useShapeProgram, variant, upDown,
                                                   shapeClass, 0);
    PutLeg(slot, std::move(made));
}

bool IsSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// Directions in degrees of the three legs as seen from the junction, not rounded.
struct LegDirections {
    double e1, e2, e3;
};

LegDirections LegDirectionsOf(const KDuctThreeLegPoints& points)
{
    return {RootComn_Get2PointAngle(points.leg1, points.junction),
            RootComn_Get2PointAngle(points.leg2, points.junction),
            RootComn_Get2PointAngle(points.leg3, points.junction)};
}

void BranchText(int rect, int forked, int branchKind, const LegDirections& e, std::wstring* text)
{
    if (text != nullptr)
        (void)KDuctCore_GetBranchTableName(rect, forked, branchKind, 0, e.e1, e.e2, e.e3, text);
}

// The rectangular junction: tee, edge along the third leg, incline pair at the edge's end.
void ThreeLegsWithTee(KDuctPlacedPieces& pieces, int rect, int forked, int teeFlag,
                      KDuctThreeLegPoints& points, int useShapeProgram, int variant,
                      int branchValue, const KDuctSetTexts& texts)
{
    auto& state = LegEngine();
    // The directions are taken before the junction is moved to the edge's end below; taken later
    // they would be measured from the wrong point.
    const LegDirections e = LegDirectionsOf(points);
    const int branchKind = forked != 0 ? branchValue : kLegDirectTeeKind;
    state.routeAttrKind = 0;
    std::unique_ptr<host::BlockReference> tee;
    (void)KDuctCore_MakeTeeSymbolBlock(tee, rect, forked, state.whiskerFlag, points.junction, e.e1,
                                       e.e2, e.e3, points.c1, points.c2, points.c3,
                                       useShapeProgram, variant, branchKind, 0, 0);
    PutLeg(pieces[0], std::move(tee));
    BranchText(rect, forked, branchKind, e, texts.first);

    // The edge has to hold the reducer, a gap of 100 and the incline elbow: a reducer of 300 and
    // an elbow of 250 give 300 + 100 + 250 = 650.
    double hopper = 0.0, leg = 0.0;
    (void)KDuctCore_ProbeReducerLength(rect, variant, hopper);
    (void)KDuctCore_GetInclineElbowLength(rect, variant, leg);
    double endX = 0.0, endY = 0.0;
    Point3d start, finish, end;
    std::unique_ptr<host::Entity> edgeLine;
    (void)KDuctCore_DrawFittingEdge(pieces[1], edgeLine, rect, useShapeProgram, endX, endY,
                                    hopper + 100.0 + leg, e.e3, points.junction, start, finish,
                                    points.junction, end, 0);
    // From here on the junction is the far end of the edge, where both incline elbows go. The
    // change reaches the caller through points, so the original junction must be set again before
    // the same points are used for another set.
    points.junction = end;

    const int e3 = static_cast<int>(e.e3);
    // The two elbows face opposite ways. With the third leg at 90, a set teeFlag gives up 270 and
    // down 90, and a clear one gives up 90 and down 270.
    const double upDirection = BelowFullTurn(teeFlag != 0 ? e3 + 180 : e3);
    const double downDirection = BelowFullTurn(teeFlag != 0 ? e3 : e3 + 180);
    // The elbow pair gets the values 3 and 4 with shape programs, or 2 and 3 without; the
    // increment between the two placements makes the second value.
    state.routeAttrKind = useShapeProgram != 0 ? 3 : 2;
    Point3d i1, i2;
    const bool upFirst = teeFlag != 0;
    // Piece 2 faces back towards the junction in both cases and piece 3 along the third leg;
    // teeFlag only decides which of the two is the incline-up elbow.
    PlaceIncline(pieces[2], upFirst, rect, forked, state.whiskerFlag,
                 upFirst ? upDirection : downDirection, points.junction, i1, i2, useShapeProgram,
                 variant, 0, 0);
    ElbowText(rect, 0.0, texts.second);
    ++state.routeAttrKind;
    PlaceIncline(pieces[3], !upFirst, rect, forked, state.whiskerFlag,
                 upFirst ? downDirection : upDirection, points.junction, i1, i2, useShapeProgram,
                 variant, 0, 0);
    ElbowText(rect, 0.0, texts.third);
}

// The round junction (and a joined run's junction in a section drawing): riser tee and one
// incline elbow along the third leg.
void ThreeLegsWithRiserTee(KDuctPlacedPieces& pieces, int rect, int forked, int teeFlag,
                           KDuctThreeLegPoints& points, int useShapeProgram, int variant,
                           int branchKind, const KDuctSetTexts& texts)
{
    auto& state = LegEngine();
    const LegDirections e = LegDirectionsOf(points);
    state.routeAttrKind = 0;
    std::unique_ptr<host::BlockReference> tee;
    // Here teeFlag chooses between the riser-up and riser-down tee, and the builder also receives
    // its value.
    if (teeFlag != 0)
        (void)KDuctCore_MakeRiserUpTeeSymbol(tee, rect, forked, state.whiskerFlag, teeFlag,
                                             points.junction, e.e1, e.e2, e.e3, points.c1,
                                             points.c2, points.c3, useShapeProgram, variant, 0,
                                             branchKind);
    else
        (void)KDuctCore_MakeRiserDownTeeSymbol(tee, rect, forked, state.whiskerFlag, teeFlag,
                                               points.junction, e.e1, e.e2, e.e3, points.c1,
                                               points.c2, points.c3, useShapeProgram, variant, 0,
                                               branchKind);
    PutLeg(pieces[0], std::move(tee));
    BranchText(rect, forked, branchKind, e, texts.first);
    state.routeAttrKind = 1;
    Point3d i1, i2;
    // The elbow goes the opposite way to the tee: a riser-up tee is paired with an incline-down
    // elbow and a riser-down tee with an incline-up one. No edge is drawn, so it sits at the
    // junction itself, which stays unmoved.
    PlaceIncline(pieces[1], teeFlag == 0, rect, forked, state.whiskerFlag, e.e3, points.junction,
                 i1, i2, useShapeProgram, variant, 0, 0);
    ElbowText(rect, 0.0, texts.second);
}

}  // namespace

int KDuctCore_MakeVerticalElbowPieces(KDuctPlacedPieces& pieces, int rect, int forked,
                                      int whisker, int mode, int down, const Point3d& start,
                                      const Point3d& toward, Point3d& c1, Point3d& c2, Point3d& c3,
                                      Point3d& c4, int useShapeProgram, int variant,
                                      const KDuctSetTexts& texts)
{
    ClearLegs(pieces);
    const int a = WholeDirection(start, toward);
    const int back = BelowFullTurn(a + 180);
    // Mode 0 makes a single elbow. The slot and the text both depend on down, so the other slots
    // stay empty and the other texts are left as they were.
    if (mode == 0) {
        std::unique_ptr<host::BlockReference> elbow;
        (void)KDuctCore_MakeVerticalElbowSymbol(elbow, rect, forked, whisker, down != 0 ? 1 : 0, a,
                                                start, c1, c2, useShapeProgram, variant);
        PutLeg(pieces[down != 0 ? 1 : 2], std::move(elbow));
        ElbowText(rect, 270.0, down != 0 ? texts.first : texts.second);
        return 0;
    }
    // Mode 1 first draws the straight piece from start, then steps on by one symbol length. With a
    // symbolScale of 50 and a symbolLength of 4 the elbow pair stands 30 + 200 = 230 from start.
    const Point3d end = LegAlong(start, kVerticalPieceLength, a);
    std::unique_ptr<host::BlockReference> piece;
    (void)KDuctCore_MakeStraightPieceBlock(piece, start, end);
    PutLeg(pieces[0], std::move(piece));
    c1 = start;
    c2 = end;
    const auto& state = LegEngine();
    const Point3d beyond = LegAlong(end, state.symbolScale * state.symbolLength, a);
    // The pair shares one point and faces opposite ways. With a at 0, a set down turns the
    // incline-up elbow to 180 and the incline-down elbow to 0, and a clear down does the reverse.
    // Slots and texts do not change with it: up is piece 1 with the first text, down is piece 2
    // with the second.
    if (down != 0) {
        PlaceIncline(pieces[1], true, rect, forked, whisker, back, beyond, c3, c4, useShapeProgram,
                     variant, 0, 0);
        ElbowText(rect, 270.0, texts.first);
        PlaceIncline(pieces[2], false, rect, forked, whisker, a, beyond, c1, c2, useShapeProgram,
                     variant, 0, 0);
    } else {
        PlaceIncline(pieces[1], true, rect, forked, whisker, a, beyond, c1, c2, useShapeProgram,
                     variant, 0, 0);
        ElbowText(rect, 270.0, texts.first);
        PlaceIncline(pieces[2], false, rect, forked, whisker, back, beyond, c3, c4,
                     useShapeProgram, variant, 0, 0);
    }
    ElbowText(rect, 270.0, texts.second);
    return 0;
}

// The points corner and previous are taken by value because the oblique rectangular case uses them
// as working points. The order of steps matters: the corner elbow comes first, as its c2 may place
// the incline pair and its table name needs the arm angles before they are turned.
int KDuctCore_MakeTwoLegPieces(KDuctPlacedPieces& pieces, int& moved, double& outLength, int rect,
                               int forked, int whisker, int order, Point3d corner,
                               Point3d previous, const Point3d& next, Point3d& c1, Point3d& c2,
                               int useShapeProgram, int variant, const KDuctSetTexts& texts)
{
    ClearLegs(pieces);
    moved = 0;
    outLength = 0.0;
    auto& state = LegEngine();
    const int a1 = WholeDirection(corner, previous);
    const int a2 = WholeDirection(corner, next);
    const int gap = std::abs(a1 - a2);
    // With order 0 the up arm points towards previous and the down arm towards next; otherwise the
    // two are exchanged.
    int up = order == 0 ? a1 : a2;
    int down = order == 0 ? a2 : a1;
    // Class 1 means the legs are in line or folded back, 2 means a right angle and 0 another
    // angle. Legs at 10 and 280 have a gap of 270 and so get class 2.
    const int shapeClass = gap == 0 || gap == 180 ? 1 : gap == 90 || gap == 270 ? 2 : 0;

    state.routeAttrKind = 0;
    // Raised for the corner builder alone. The flag lives in the shared state, so it is lowered
    // again before the incline elbows are built.
    state.cornerElbow = 1;
    std::unique_ptr<host::BlockReference> elbow;
    std::unique_ptr<host::BlockReference> unkept;
    (void)KDuctCore_MakeCornerSymbols(elbow, unkept, rect, forked, whisker, previous, corner, next,
                                      c1, c2, useShapeProgram, variant);
    DropUnkept(unkept);
    PutLeg(pieces[0], std::move(elbow));
    state.cornerElbow = 0;
    // Asked for here because the code below turns or swaps up and down for the incline pair, while
    // this name belongs to the corner elbow.
    if (texts.first != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, up, down, texts.first, 0);

    const bool joined = state.startConnected != 0;
    if (rect == 0) {
        // A round corner with arms at 0 and 90 on an unjoined run with legAngleKeep 0 ends at 180
        // and 270, or at 90 and 0 when the preview kind is 4. With legAngleKeep set the angles
        // stay as they are. A joined run ignores legAngleKeep and is turned unless the kind is 4.
        const bool turn = joined ? state.previewKind != kTwoLegPreviewKind
                                 : state.legAngleKeep == 0 && state.previewKind != kTwoLegPreviewKind;
        if (!joined && state.legAngleKeep == 0 && state.previewKind == kTwoLegPreviewKind)
            std::swap(up, down);
        if (turn) {
            up = BelowFullTurn(up + 180);
            down = BelowFullTurn(down + 180);
        }
        // The rise-elbow rebuild sets the swap: each half takes the other arm's angle.
        if (state.elbowSwap != 0)
            std::swap(up, down);
    } else if (gap % 90 != 0) {
        // A rectangular corner off the right angles moves the pair along the second leg, clear of
        // the corner elbow.
        double reach = 0.0;
        Point3d base = corner;
        if (useShapeProgram != 0) {
            (void)KDuctCore_GetInclineElbowLength(rect, variant, reach);
            // Here c2 is still the corner elbow's end; the incline builders below reuse the
            // variable, so it has to be read now.
            previous = c2;
            base = previous;
        } else {
            previous = LegAlong(corner, state.symbolScale * state.symbolLength, a2);
            // Without shape programs the pair stands two symbol lengths from the corner: a scale
            // of 50 and a length of 4 give 400.
            reach = 2.0 * state.symbolScale * state.symbolLength;
        }
        corner = LegAlong(base, reach, a2);
        // Keeps one arm and makes the other its opposite. On an unjoined run with order 0 and up
        // at 30, down becomes 210 and up stays 30; with up at 200, down becomes 380 and is brought
        // back to 20. On a joined run with order 0 and down at 75, up becomes 255.
        if ((order != 0) == joined)
            down = up + 180;
        if (down < 360)
            up = BelowFullTurn(down + 180);
        else
            down -= 360;
        // Only this flag tells the caller about the move, as the new position stays in the local
        // copy of corner.
        moved = 1;
    } else if (!joined) {
        std::swap(up, down);
    }

    // The incline-up elbow gets 1 and the incline-down elbow 2, except on a joined run with order
    // set, where the values change places. The slots do not follow: up stays in piece 1.
    state.routeAttrKind = !joined ? 1 : order != 0 ? 2 : 1;
    PlaceIncline(pieces[1], true, rect, forked, whisker, up, corner, c1, c2, useShapeProgram,
                 variant, order, shapeClass);
    ElbowText(rect, 270.0, texts.second);
    state.routeAttrKind = !joined ? 2 : order != 0 ? 1 : 2;
    PlaceIncline(pieces[2], false, rect, forked, whisker, down, corner, c1, c2, useShapeProgram,
                 variant, order, shapeClass);
    ElbowText(rect, 270.0, texts.third);
    return 0;
}

// The whisker setting of these pieces comes from the engine's whiskerFlag and not from the whisker
// argument.
int KDuctCore_MakeThreeLegPieces(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                 int teeFlag, KDuctThreeLegPoints& points, int useShapeProgram,
                                 int variant, int branchValue, const KDuctSetTexts& texts)
{
    (void)whisker;
    ClearLegs(pieces);
    // The drawing's role is asked only when the run is joined, because the first test ends the
    // expression otherwise.
    const bool sectionJoined = LegEngine().startConnected != 0 && IsSectionDrawing();
    if (rect != 0 && !sectionJoined) {
        ThreeLegsWithTee(pieces, rect, forked, teeFlag, points, useShapeProgram, variant,
                         branchValue, texts);
        return 0;
    }
    // A rectangular junction gets here only when joined in a section drawing, and keeps the rule
    // of the plain tee that forked 0 means the direct kind. A round one passes branchValue on
    // unchanged.
    const int branchKind =
        rect != 0 ? (forked != 0 ? branchValue : kLegDirectTeeKind) : branchValue;
    ThreeLegsWithRiserTee(pieces, rect, forked, teeFlag, points, useShapeProgram, variant,
                          branchKind, texts);
    return 0;
}

// Only rect decides the form here, so a joined rectangular run keeps its tee, edge and incline
// pair in any drawing.
int KDuctCore_MakeThreeLegPiecesPlan(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                     int teeFlag, KDuctThreeLegPoints& points,
                                     int useShapeProgram, int variant, int branchValue,
                                     const KDuctSetTexts& texts)
{
    (void)whisker;
    ClearLegs(pieces);
    if (rect != 0)
        ThreeLegsWithTee(pieces, rect, forked, teeFlag, points, useShapeProgram, variant,
                         branchValue, texts);
    else
        ThreeLegsWithRiserTee(pieces, rect, forked, teeFlag, points, useShapeProgram, variant,
                              branchValue, texts);
    return 0;
}
