// The tee and cross junction sets of the flexible-duct route preview.
#include "tarvo/flexduct/symbols/flex_junction_sets.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <cmath>
#include <utility>

namespace {

using host::Point3d;

// Assembles a branch preview from separately built pieces: a tee or cross at the centre, an edge
// along the branching leg and a reducer or transition further out. The sets follow the same order:
// clear the slots, place the junction, work out the edge's start and length, draw the edge, place
// the last fitting. The order matters, because the junction fills connection points that the edge
// may start from, and the edge yields the end where most of the last fittings sit. Angles are
// measured once from the caller's points and reused. The helpers also write the list kind into the
// shared engine state before each fitting is built.
constexpr int kSetListJunction = 0;
constexpr int kSetListLast = 3;
constexpr int kSetDirectTeeKind = 2;
constexpr int kSetRoundRouteTeeKind = 1;
constexpr int kSetPlainHopper = 0;
// The hand-drawn fitting lengths the edge is counted from.
constexpr double kSetHopperLength = 138.564064606;
// Half of this plus 100, both times the symbol scale, gives the hand-drawn edge length: 200 at
// scale 1 and 400 at scale 2.
constexpr double kSetTransitionLength = 200.0;

// Returns a reference, so an assignment through it changes the engine state that the block
// builders share.
tarvo::duct::flex::KDuctEngineState& SetEngine()
{
    return tarvo::duct::flex::KDuctEngine();
}

// Target point first, as the helper expects; the result is the direction seen from the first
// argument of this function.
double SetDirection(const Point3d& from, const Point3d& to)
{
    return RootComn_Get2PointAngle(to, from);
}

// Measured in plan, with z ignored: from (0, 0, 0) to (3, 4, 50) the distance is 5.
double SetDistance(const Point3d& a, const Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The result is put on z = 0 even if the starting point has a height, which matches the plan
// distances used with it.
Point3d SetAlong(const Point3d& from, double distance, double directionDeg)
{
    Point3d on;
    RootComn_PointRotation2(from, distance, directionDeg, on);
    on.z = 0.0;
    return on;
}

// Needed because builder results are not checked: without it, a failed builder would leave a piece
// from an earlier call in its slot. Entities still held in the slots are destroyed here.
void ClearSet(KDuctPlacedPieces& pieces)
{
    for (auto& piece : pieces)
        piece.reset();
}

// Moves the reference into a slot of the base entity type. A null reference leaves the slot empty,
// which is how a failed builder shows in the set.
void PutPiece(std::unique_ptr<host::Entity>& slot, std::unique_ptr<host::BlockReference> made)
{
    slot = std::move(made);
}

// The hand-drawn start distance of an edge: symbolScale x symbolLength.
double HandDrawnStart()
{
    return SetEngine().symbolScale * SetEngine().symbolLength;
}

// The reducer sets' edge length: half the probed reducer + 100, or hand-drawn symbolScale x
// (138.564064606 / 2 + 100).
double ReducerEdgeLength(int rect, int useShapeProgram, int calculatorValue)
{
    // A positive value calls for the probed length, and a probe of 300 gives an edge of 250. The
    // probe's result is ignored; if it writes nothing, the starting 0 leaves an edge of 100.
    if (useShapeProgram != 0) {
        double probe = 0.0;
        (void)KDuctCore_ProbeReducerLength(rect, calculatorValue, probe);
        return probe / 2.0 + 100.0;
    }
    // Here both terms grow with the symbol scale: about 169.28 at scale 1 and 338.56 at scale 2.
    // The probed length above is not scaled.
    const double scale = SetEngine().symbolScale;
    return scale * kSetHopperLength * 0.5 + scale * 100.0;
}

// The edge from start along directionDeg (its ends into edgeStart and edgeEnd): pieces 1 and 3.
Point3d DrawSetEdge(KDuctPlacedPieces& pieces, int rect, int useShapeProgram, double length,
                    double directionDeg, const Point3d& hatchStart, const Point3d& start,
                    Point3d& edgeStart, Point3d& edgeEnd)
{
    double endX = 0.0, endY = 0.0;
    // Starts out equal to the start point, so if the drawing call does not move it, the next
    // fitting is placed at the start of the edge.
    Point3d end = start;
    (void)KDuctCore_DrawFittingEdge(pieces[1], pieces[3], rect, useShapeProgram, endX, endY, length,
                                    directionDeg, hatchStart, edgeStart, edgeEnd, start, end, 0);
    return end;
}

void PlaceSetHopper(KDuctPlacedPieces& pieces, int rect, int forked, int whisker, int smallerEnd,
                    const Point3d& at, double directionDeg, int useShapeProgram,
                    int calculatorValue, std::wstring* label)
{
    // Set before the builder runs, and after the junction was built with kind 0. The value is left
    // in the engine when the set is finished.
    SetEngine().routeAttrKind = kSetListLast;
    std::unique_ptr<host::BlockReference> hopper;
    // The fitting's own connection points are not part of the set and are dropped.
    Point3d h1, h2;
    (void)KDuctCore_MakeHopperSymbol(hopper, rect, forked, whisker, smallerEnd, at, directionDeg,
                                     h1, h2, useShapeProgram, calculatorValue, 0, kSetPlainHopper);
    PutPiece(pieces[2], std::move(hopper));
    if (label != nullptr)
        (void)KDuctCore_GetReducerTableName(rect, label);
}

void PlaceSetTransition(KDuctPlacedPieces& pieces, int rect, int forked, int whisker, int kind,
                        const Point3d& at, double directionDeg, int useShapeProgram,
                        int calculatorValue, int value2, int value3, std::wstring* label)
{
    // Has to come after the junction, which needs kind 0, and before the builder call below.
    SetEngine().routeAttrKind = kSetListLast;
    std::unique_ptr<host::BlockReference> transition;
    Point3d t1, t2;
    (void)KDuctCore_MakeTransitionSymbol(transition, rect, forked, whisker, kind, at, directionDeg,
                                         t1, t2, useShapeProgram, calculatorValue, value2, value3);
    PutPiece(pieces[2], std::move(transition));
    // The name depends on the shape alone and is filled even if the transition could not be built.
    if (label != nullptr)
        (void)KDuctCore_GetShapeTransitionTableName(rect, label);
}

struct TeeDirections {
    double d1, d2, d3;
};

// Taken from the leg points before anything is built. The tee, its label, the edge and the last
// fitting then share the same unrounded angles and stay in line.
TeeDirections TeeDirectionsOf(const KDuctTeeSetPoints& points)
{
    return {SetDirection(points.centre, points.leg1), SetDirection(points.centre, points.leg2),
            SetDirection(points.centre, points.leg3)};
}

// The shape passed in is the tee's own, which can differ from the route's. The call fills the
// connection points in the caller's struct, and the sets read c3 from there, so it must run before
// the edge start is computed.
void PlaceSetTee(KDuctPlacedPieces& pieces, int teeRect, int forked, KDuctTeeSetPoints& points,
                 const TeeDirections& d, int useShapeProgram, int calculatorValue,
                 const KDuctTeeValues& tee)
{
    SetEngine().routeAttrKind = kSetListJunction;
    std::unique_ptr<host::BlockReference> made;
    (void)KDuctCore_MakeTeeSymbolBlock(made, teeRect, forked, SetEngine().whiskerFlag,
                                       points.centre, d.d1, d.d2, d.d3, points.c1, points.c2,
                                       points.c3, useShapeProgram, calculatorValue, tee.teeKind,
                                       tee.roundBranch, tee.armValue);
    PutPiece(pieces[0], std::move(made));
}

// Takes the tee kind as it stands at the call, so a set has to adjust the kind first. Without a
// string to fill, the table is not consulted.
void TeeBranchLabel(int rect, int forked, const KDuctTeeValues& tee, const TeeDirections& d,
                    std::wstring* label)
{
    if (label != nullptr)
        (void)KDuctCore_GetBranchTableName(rect, forked, tee.teeKind, tee.armValue, d.d1, d.d2,
                                           d.d3, label);
}

struct CrossDirections {
    double d1, d2, d3, d4;
};

// Also hands the directions back through d, because the edge and the last fitting follow the
// fourth one. That leg is measured from its own point here, not derived from the third.
void PlaceSetCross(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                   KDuctCrossSetPoints& points, CrossDirections& d, int useShapeProgram,
                   int calculatorValue, std::wstring* label)
{
    d = {SetDirection(points.centre, points.leg1), SetDirection(points.centre, points.leg2),
         SetDirection(points.centre, points.leg3), SetDirection(points.centre, points.leg4)};
    SetEngine().routeAttrKind = kSetListJunction;
    std::unique_ptr<host::BlockReference> made;
    (void)KDuctCore_MakeCrossSymbolBlock(made, rect, forked, whisker, points.centre, d.d1, d.d2,
                                         d.d3, d.d4, points.c1, points.c2, points.c3, points.c4,
                                         useShapeProgram, calculatorValue);
    PutPiece(pieces[0], std::move(made));
    if (label != nullptr)
        (void)KDuctCore_GetCrossTableName(rect, label);
}

}  // namespace

int KDuctCore_MakeTeeReducerSet(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                                int reducerWhisker, int smallerEnd, KDuctTeeSetPoints& points,
                                int useShapeProgram, int calculatorValue,
                                const KDuctTeeValues& tee, std::wstring* branchLabel,
                                std::wstring* reducerLabel)
{
    ClearSet(pieces);
    outReal = 0.0;
    // A copy, so the changed kind reaches the tee and its label but not the caller's struct.
    KDuctTeeValues values = tee;
    if (rect == 1 && forked == 0)
        values.teeKind = kSetDirectTeeKind;
    const TeeDirections d = TeeDirectionsOf(points);
    PlaceSetTee(pieces, rect, forked, points, d, useShapeProgram, calculatorValue, values);
    TeeBranchLabel(rect, forked, values, d, branchLabel);

    // From the shape program the edge begins where the tee's third arm ends, so the tee must
    // already be placed. The hand-drawn distance comes from the engine's symbol size instead.
    const double startDistance =
        useShapeProgram != 0 ? SetDistance(points.centre, points.c3) : HandDrawnStart();
    // Computed into its own variable because the edge call below overwrites c3 with the edge's
    // start.
    const Point3d start = SetAlong(points.centre, startDistance, d.d3);
    const double length = ReducerEdgeLength(rect, useShapeProgram, calculatorValue);
    const Point3d end = DrawSetEdge(pieces, rect, useShapeProgram, length, d.d3, points.centre,
                                    start, points.c3, points.edgeEnd);
    // Placed at the end the edge reported, so the reducer follows the edge if its length changes.
    PlaceSetHopper(pieces, rect, forked, reducerWhisker, smallerEnd, end, d.d3, useShapeProgram,
                   calculatorValue, reducerLabel);
    return 0;
}

int KDuctCore_MakeTeeTransitionSet(KDuctPlacedPieces& pieces, double& outReal, int rect,
                                   int forked, int transitionWhisker, int transitionKind,
                                   KDuctTeeSetPoints& points, int useShapeProgram,
                                   int calculatorValue, KDuctTeeValues& tee,
                                   std::wstring* branchLabel, std::wstring* transitionLabel)
{
    ClearSet(pieces);
    outReal = 0.0;
    // The tee sits on the transition's other end, in the other shape.
    if (rect == 0)
        tee.teeKind = kSetRoundRouteTeeKind;
    // Swaps the shape: a round route (0) gets a rectangular tee (1), and a non-zero value gets a
    // round one. The edge uses this shape too, while the transition and both labels keep the
    // route's.
    const int teeRect = rect != 0 ? 0 : 1;
    const TeeDirections d = TeeDirectionsOf(points);
    // The tee values are the caller's own here, so a kind changed for a round route is still
    // changed after the call.
    PlaceSetTee(pieces, teeRect, forked, points, d, useShapeProgram, calculatorValue, tee);
    TeeBranchLabel(rect, forked, tee, d, branchLabel);

    // The distance to c3 is used in both drawing modes, and it must be read before the edge call
    // overwrites c3.
    const Point3d start = SetAlong(points.centre, SetDistance(points.centre, points.c3), d.d3);
    const double t = KDuctCore_CalcSquareCircleLength(rect, calculatorValue);
    const auto& state = SetEngine();
    // The size on the tee's side of the transition: the diameter for a rectangular route, the
    // width otherwise.
    const double otherSize = rect == 1 ? state.current.diameter : state.current.width;
    // With t = 300, a round route without an arm value gets 150 + 100 = 250. With an arm value and
    // a width of 500 it gets 250 + 150 = 400. A rectangular route with a diameter of 400 gets 200
    // + 150 = 350.
    const double length = rect == 0 && tee.armValue == 0 ? t / 2.0 + 100.0 : otherSize / 2.0 + t / 2.0;
    (void)DrawSetEdge(pieces, teeRect, useShapeProgram, length, d.d3, points.centre, start,
                      points.c3, points.edgeEnd);
    // The position is measured from the centre, not taken from the edge's end, which is why the
    // end returned above is dropped.
    PlaceSetTransition(pieces, rect, forked, transitionWhisker, transitionKind,
                       SetAlong(points.centre, length, d.d3), d.d3, useShapeProgram,
                       calculatorValue, tee.roundBranch, tee.armValue, transitionLabel);
    return 0;
}

int KDuctCore_MakeCrossReducerSet(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                  int reducerValue, KDuctCrossSetPoints& points,
                                  int useShapeProgram, int calculatorValue,
                                  std::wstring* crossLabel, std::wstring* reducerLabel)
{
    ClearSet(pieces);
    CrossDirections d{};
    PlaceSetCross(pieces, rect, forked, whisker, points, d, useShapeProgram, calculatorValue,
                  crossLabel);
    // The start comes from the engine's symbol size in both drawing modes; the mode affects the
    // length alone.
    const Point3d start = SetAlong(points.centre, HandDrawnStart(), d.d4);
    const double length = ReducerEdgeLength(rect, useShapeProgram, calculatorValue);
    // The edge's ends go into fields of their own, so c4 keeps the cross's connection point,
    // unlike c3 in the tee sets.
    const Point3d end = DrawSetEdge(pieces, rect, useShapeProgram, length, d.d4, points.centre,
                                    start, points.edgeStart, points.edgeEnd);
    PlaceSetHopper(pieces, rect, forked, whisker, reducerValue, end, d.d4, useShapeProgram,
                   calculatorValue, reducerLabel);
    return 0;
}

int KDuctCore_MakeCrossTransitionSet(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                     int transitionKind, KDuctCrossSetPoints& points,
                                     int useShapeProgram, int calculatorValue,
                                     std::wstring* crossLabel, std::wstring* transitionLabel)
{
    ClearSet(pieces);
    CrossDirections d{};
    PlaceSetCross(pieces, rect, forked, whisker, points, d, useShapeProgram, calculatorValue,
                  crossLabel);
    // These are the hand-drawn values; the shape program replaces both below.
    double startDistance = HandDrawnStart();
    double length = SetEngine().symbolScale * kSetTransitionLength * 0.5 +
                    SetEngine().symbolScale * 100.0;
    if (useShapeProgram != 0) {
        // Reads the connection point filled by PlaceSetCross, so the cross has to come first.
        startDistance = SetDistance(points.centre, points.c4);
        // Half the transition plus a fixed 100, without the symbol scale: a transition length of
        // 300 gives an edge of 250.
        length = KDuctCore_CalcSquareCircleLength(rect, calculatorValue) / 2.0 + 100.0;
    }
    const Point3d start = SetAlong(points.centre, startDistance, d.d4);
    const Point3d end = DrawSetEdge(pieces, rect, useShapeProgram, length, d.d4, points.centre,
                                    start, points.edgeStart, points.edgeEnd);
    // A cross has no round-branch or arm value to pass on, so the transition gets zeros where the
    // tee set passes its own two.
    PlaceSetTransition(pieces, rect, forked, whisker, transitionKind, end, d.d4, useShapeProgram,
                       calculatorValue, 0, 0, transitionLabel);
    return 0;
}
