// Route-point fittings with a stub and an end piece behind them.
#include "tarvo/duct/preview/fitting_stub_placement.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/height_step.h"
#include "tarvo/duct/core/route_drag_geometry.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/preview/level_change_context.h"
#include "tarvo/duct/preview/placement_steps.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

namespace duct = tarvo::duct;
using duct::symbols::Toward;

// The shape of the fitting a transition follows or precedes: the duct's other one.
int OtherShape(int shape)
{
    // Any non-zero shape counts as rectangular, so the result is exactly 0 or 1 even if the input
    // is another non-zero value.
    return shape != 0 ? 0 : 1;
}

// The stubs and end pieces are laid out from the joint along this angle, so the argument order
// matters: swapping the two points would turn them to the opposite side of the joint.
double LegDirection(const host::Point3d& legPoint, const host::Point3d& joint)
{
    return RootComn_Get2PointAngle(legPoint, joint);
}

// Outside the customer variant RVM the elbow takes the height-reference offset of the palette's
// step, kept by the engine for the elbow geometry.
void PrepareElbowHeightOffset(const tarvo::duct::DuctPaletteModel* palette)
{
    // The result is kept by the engine and not returned here, so this has to run before the elbow
    // is made. The reducer and offset placements call it first for that reason.
    if (!duct::DuctOptions().rvmEngineVariant)
        (void)DuctCore_GetHeightRefOffset(palette);
}

// The end piece in slot 2, its parameter list in slot 3.
void PutEndPiece(duct::PreviewSlots& slots, std::unique_ptr<host::BlockReference> piece)
{
    // A null from a failed maker is stored as it is, which leaves the slot empty while the
    // placement carries on with the table names.
    slots[2] = std::move(piece);
}

// Slot 0: the elbow at the joint from the two leg directions.
void MakeMainElbow(duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
                   const host::Point3d& joint, double d1, double d2, duct::ArmEnds& armEnds,
                   int drawingMode, int material)
{
    // The attribute kind is engine state that outlives the call. Main symbols set 0 and end pieces
    // set 3 just before their maker runs, since the previous symbol may have left the other value.
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> elbow;
    (void)DuctCore_MakeElbowSymbol(elbow, shape, junctionShape, whisker, joint, d1, d2, armEnds[0],
                                   armEnds[1], drawingMode, material);
    // The status is ignored, so slot 0 may end up null. The placement still continues to the stub,
    // which is measured from the arm ends filled in by the call above.
    slots[0] = std::move(elbow);
}

// Returns the reducer to the caller, or null when none was made. The symbol's two arm ends are
// dropped because the placements need only its insertion point. A side other than 0 comes only
// from the shifted elbow, and a reducerKind of 3 only from the plain elbow.
std::unique_ptr<host::BlockReference> MakeEndReducer(int shape, int junctionShape, int whisker,
                                                     const host::Point3d& at, double directionDeg,
                                                     int drawingMode, int side, int reducerKind)
{
    DuctCore_SetRouteAttrKind(3);
    std::unique_ptr<host::BlockReference> reducer;
    host::Point3d first, second;
    (void)DuctCore_MakeHopperSymbol(reducer, shape, junctionShape, whisker, 0, at, directionDeg,
                                    first, second, drawingMode, 0, side, reducerKind);
    return reducer;
}

// The shape given here is the duct's own, even where the main fitting was drawn in the other
// shape. As with the reducer, the arm ends are dropped and a failure gives null.
std::unique_ptr<host::BlockReference> MakeEndTransition(int shape, int junctionShape, int whisker,
                                                        int transitionKind, const host::Point3d& at,
                                                        double directionDeg, int drawingMode)
{
    DuctCore_SetRouteAttrKind(3);
    std::unique_ptr<host::BlockReference> transition;
    host::Point3d first, second;
    (void)DuctCore_MakeTransitionSymbol(transition, shape, junctionShape, whisker, transitionKind,
                                        at, directionDeg, first, second, drawingMode, 0, 0, 0);
    return transition;
}

// Index 2 matches the end piece's slot. When SlotName gives null no name is wanted and the table
// is not consulted.
void AskTransitionName(duct::PieceTableNames* names, int shape)
{
    if (std::wstring* name = duct::SlotName(names, 2))
        (void)DuctCore_GetTransitionTableName(shape, name);
}

// Clears the slots and makes the tee at the joint in slot 0 from the three legs; returns the
// third leg's direction.
double MakeMainTee(duct::PreviewSlots& slots, int teeShape, int junctionShape, int whisker,
                   const host::Point3d& joint, const host::Point3d& leg1Point,
                   const host::Point3d& leg2Point, const host::Point3d& leg3Point,
                   duct::ArmEnds& armEnds, int drawingMode, int material, int teeKind,
                   int branchStyle, duct::PieceTableNames* names)
{
    // Clearing must come before the tee is made, or it would remove the new piece; it also keeps
    // pieces of an earlier pass from staying in slots that are not refilled.
    duct::ClearPreviewSlots(slots);
    const double d1 = LegDirection(leg1Point, joint);
    const double d2 = LegDirection(leg2Point, joint);
    const double d3 = LegDirection(leg3Point, joint);
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> tee;
    (void)DuctCore_MakeTeeSymbol(tee, teeShape, junctionShape, whisker, joint, d1, d2, d3,
                                 armEnds[0], armEnds[1], armEnds[2], drawingMode, material, teeKind,
                                 0, branchStyle);
    slots[0] = std::move(tee);
    // The name is asked for even if the tee could not be drawn. It uses the same directions and
    // kind as the symbol, so the text and the drawing describe the same branch.
    if (std::wstring* name = duct::SlotName(names, 0))
        (void)DuctCore_GetBranchTableName(teeShape, junctionShape, teeKind, branchStyle, d1, d2, d3,
                                          name);
    // The caller lays the stub and end piece along this value, so they share the exact angle the
    // tee was drawn with.
    return d3;
}

// Clears the slots and makes the cross at the joint in slot 0 from the four legs; returns the
// fourth leg's direction.
double MakeMainCross(duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
                     const host::Point3d& joint, const host::Point3d& leg1Point,
                     const host::Point3d& leg2Point, const host::Point3d& leg3Point,
                     const host::Point3d& leg4Point, duct::ArmEnds& armEnds, int drawingMode,
                     int material, duct::PieceTableNames* names)
{
    duct::ClearPreviewSlots(slots);
    // The order of the legs fixes the order of the arm ends: leg 4 fills armEnds[3], the arm from
    // which the cross placements run their stub.
    const double d[4] = {LegDirection(leg1Point, joint), LegDirection(leg2Point, joint),
                         LegDirection(leg3Point, joint), LegDirection(leg4Point, joint)};
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> cross;
    (void)DuctCore_MakeCrossSymbol(cross, shape, junctionShape, whisker, joint, d[0], d[1], d[2],
                                   d[3], armEnds[0], armEnds[1], armEnds[2], armEnds[3],
                                   drawingMode, material);
    slots[0] = std::move(cross);
    if (std::wstring* name = duct::SlotName(names, 0))
        (void)DuctCore_GetCrossTableName(shape, name);
    return d[3];
}

// The elbow (drawn in elbowShape, its table named by the duct's shape) and the stub on the
// second leg of the elbow families; the leg directions and the stub's end come back.
struct ElbowStub {
    // Both directions are kept because the offset placement compares them to choose its form; the
    // other elbow placements use only d2, to turn the end piece.
    double d1 = 0.0;
    double d2 = 0.0;
    host::Point3d end;
};

// The order is fixed: clear the slots, draw the elbow, then derive the stub from armEnds[1], which
// the elbow call fills. elbowShape affects only the drawn elbow. The table name, stub length and
// stub drawing follow shape, which differs from it in the transition placement.
ElbowStub ElbowAndStub(duct::PreviewSlots& slots, int elbowShape, int shape, int junctionShape,
                       int whisker, const host::Point3d& joint, const host::Point3d& leg1Point,
                       const host::Point3d& leg2Point, duct::ArmEnds& armEnds, int drawingMode,
                       int material, duct::EndPiece endPiece, int sizeKind,
                       duct::PieceTableNames* names)
{
    duct::ClearPreviewSlots(slots);
    ElbowStub stub;
    stub.d1 = LegDirection(leg1Point, joint);
    stub.d2 = LegDirection(leg2Point, joint);
    MakeMainElbow(slots, elbowShape, junctionShape, whisker, joint, stub.d1, stub.d2, armEnds,
                  drawingMode, material);
    duct::AskElbowTableFor(names, 0, shape, stub.d1, stub.d2, material);
    const duct::StubRun run =
        duct::CommonStub(drawingMode, joint, stub.d2, armEnds[1], endPiece, shape, material);
    stub.end = duct::DrawStub(slots, shape, drawingMode, run, sizeKind, armEnds[1]);
    return stub;
}

// Sides 1 and 2 change places and other values, such as 0, pass through, so applying it twice
// gives the side back.
int MirroredSide(int side)
{
    return side == 1 ? 2 : side == 2 ? 1 : side;
}

// Legs parallel: their directions differ by 0 or 180 (to three decimals).
bool LegsParallel(double d1, double d2)
{
    // Rounding first makes the exact comparisons below usable. Directions 0 and 179.9998 differ by
    // 180.0 after rounding and count as parallel; 0 and 90 do not.
    const double difference = DuctCore_Round3(std::fabs(d1 - d2));
    return difference == 0.0 || difference == 180.0;
}

}  // namespace

int DuctCore_PlaceJunctionWithReducer(duct::PreviewSlots& slots, int shape, int junctionShape,
                                      int whisker, host::Point3d& joint,
                                      const host::Point3d& leg1Point,
                                      const host::Point3d& leg2Point,
                                      const host::Point3d& leg3Point, duct::ArmEnds& armEnds,
                                      int drawingMode, int material, int teeKind, int branchStyle,
                                      duct::PieceTableNames* names)
{
    // The tee kind is first passed through JunctionTeeKind with both shapes, and that result, not
    // the caller's teeKind, drives both the symbol and its table name.
    const double d3 =
        MakeMainTee(slots, shape, junctionShape, whisker, joint, leg1Point, leg2Point, leg3Point,
                    armEnds, drawingMode, material,
                    duct::JunctionTeeKind(shape, junctionShape, teeKind), branchStyle, names);
    const duct::StubRun run = duct::CommonStub(drawingMode, joint, d3, armEnds[2],
                                               duct::EndPiece::Reducer, shape, material);
    const host::Point3d end = duct::DrawStub(slots, shape, drawingMode, run, 0, armEnds[2]);
    PutEndPiece(slots, MakeEndReducer(shape, junctionShape, whisker, end, d3, drawingMode, 0, 0));
    duct::AskReducerTableFor(names, 2, shape);
    // joint moves to the reducer only at the end, because the tee and the stub are both measured
    // from its old position. The caller gets back the point where the reducer sits.
    joint = end;
    return 0;
}

int DuctCore_PlaceJunctionWithTransition(
    duct::PreviewSlots& slots, int shape, int junctionShape, int whisker, host::Point3d& joint,
    const host::Point3d& leg1Point, const host::Point3d& leg2Point, const host::Point3d& leg3Point,
    duct::ArmEnds& armEnds, int drawingMode, int material, int& teeKind, int branchStyle,
    int transitionKind, int useNextWidth, duct::PieceTableNames* names)
{
    // A round duct branches from a rectangular tee of kind 1, which the caller is told.
    if (shape == 0)
        teeKind = 1;
    // The tee is made in the other shape, since the transition behind it changes over to the
    // duct's shape. teeKind must be settled before this call, as it decides the symbol and the
    // name.
    const double d3 =
        MakeMainTee(slots, OtherShape(shape), junctionShape, whisker, joint, leg1Point, leg2Point,
                    leg3Point, armEnds, drawingMode, material, teeKind, branchStyle, names);

    // This run is built by hand instead of through CommonStub because its length includes half the
    // size of a tee of the other shape. The start is the arm end's distance laid off along d3, so
    // it lies on the leg's line even if the arm end does not.
    duct::StubRun run;
    run.directionDeg = d3;
    run.start = Toward(joint, d3, duct::PlanDistance(joint, armEnds[2]));
    // Half the transition is combined with half the tee's size, or with a fixed 100. With a
    // transition of 300, a rectangular duct and a next diameter of 400 give 150 + 200 = 350. A
    // round duct with a next width of 500 gives 400, or 250 when useNextWidth is 0.
    const double half = duct::EndPieceLength(duct::EndPiece::Transition, shape, material) * 0.5;
    if (shape != 0)
        run.length = half + DuctCore_GetHopperSize(1) * 0.5;
    else if (useNextWidth != 0)
        run.length = half + DuctCore_GetHopperSize(3) * 0.5;
    else
        run.length = half + 100.0;
    (void)duct::DrawStub(slots, shape, drawingMode, run, 0, armEnds[2]);
    // The transition sits the stub's length from the joint, not at the stub's end.
    const host::Point3d at = Toward(joint, d3, run.length);
    PutEndPiece(slots, MakeEndTransition(shape, junctionShape, whisker, transitionKind, at, d3,
                                         drawingMode));
    AskTransitionName(names, shape);
    // The returned joint is the transition's insertion point, so further pieces must be measured
    // from there and not from the tee's centre.
    joint = at;
    return 0;
}

int DuctCore_PlaceCrossWithReducer(duct::PreviewSlots& slots, int shape, int junctionShape,
                                   int whisker, host::Point3d& joint,
                                   const host::Point3d& leg1Point, const host::Point3d& leg2Point,
                                   const host::Point3d& leg3Point, const host::Point3d& leg4Point,
                                   duct::ArmEnds& armEnds, int drawingMode, int material,
                                   duct::PieceTableNames* names)
{
    const double d4 =
        MakeMainCross(slots, shape, junctionShape, whisker, joint, leg1Point, leg2Point, leg3Point,
                      leg4Point, armEnds, drawingMode, material, names);
    // The direction and length of the common run are kept and only its start is replaced, which is
    // why the run is not const here as it is in the other placements.
    duct::StubRun run = duct::CommonStub(drawingMode, joint, d4, armEnds[3],
                                         duct::EndPiece::Reducer, shape, material);
    // The cross's stub starts a symbol length out in both drawing modes.
    run.start = Toward(joint, d4, duct::ScaledSymbolLength());
    (void)duct::DrawStub(slots, shape, drawingMode, run, 0, armEnds[3]);
    PutEndPiece(slots, MakeEndReducer(shape, junctionShape, whisker, joint, d4, drawingMode, 0, 0));
    duct::AskReducerTableFor(names, 2, shape);
    return 0;
}

int DuctCore_PlaceCrossWithTransition(
    duct::PreviewSlots& slots, int shape, int junctionShape, int whisker, host::Point3d& joint,
    const host::Point3d& leg1Point, const host::Point3d& leg2Point, const host::Point3d& leg3Point,
    const host::Point3d& leg4Point, duct::ArmEnds& armEnds, int drawingMode, int material,
    int transitionKind, duct::PieceTableNames* names)
{
    const double d4 =
        MakeMainCross(slots, shape, junctionShape, whisker, joint, leg1Point, leg2Point, leg3Point,
                      leg4Point, armEnds, drawingMode, material, names);
    // Unlike the reducer form, this one keeps the common run's own start. The transition goes to
    // the end that DrawStub returns, so a change to the run moves both together.
    const duct::StubRun run = duct::CommonStub(drawingMode, joint, d4, armEnds[3],
                                               duct::EndPiece::Transition, shape, material);
    const host::Point3d end = duct::DrawStub(slots, shape, drawingMode, run, 0, armEnds[3]);
    PutEndPiece(slots, MakeEndTransition(shape, junctionShape, whisker, transitionKind, end, d4,
                                         drawingMode));
    AskTransitionName(names, shape);
    // The joint is handed back at the transition, after the last use of its old position.
    joint = end;
    return 0;
}

int DuctCore_PlaceElbowWithReducer(duct::PreviewSlots& slots, int shape, int junctionShape,
                                   int whisker, host::Point3d& joint,
                                   const host::Point3d& leg1Point, const host::Point3d& leg2Point,
                                   duct::ArmEnds& armEnds, int drawingMode, int material,
                                   const tarvo::duct::DuctPaletteModel* palette,
                                   duct::PieceTableNames* names)
{
    PrepareElbowHeightOffset(palette);
    // The elbow and the duct share one shape here, so shape is passed twice. Size kind 0 goes to
    // the stub, where the offset placement gives 1.
    const ElbowStub stub =
        ElbowAndStub(slots, shape, shape, junctionShape, whisker, joint, leg1Point, leg2Point,
                     armEnds, drawingMode, material, duct::EndPiece::Reducer, 0, names);
    // The reducer sits at the stub's end and points along the second leg. joint is left at the
    // corner although it is passed by reference, so the caller cannot read the reducer's position
    // from it.
    PutEndPiece(
        slots, MakeEndReducer(shape, junctionShape, whisker, stub.end, stub.d2, drawingMode, 0, 3));
    duct::AskReducerTableFor(names, 2, shape);
    return 0;
}

int DuctCore_PlaceElbowWithOffset(duct::PreviewSlots& slots, int shape, int junctionShape,
                                  int whisker, host::Point3d& joint, const host::Point3d& leg1Point,
                                  const host::Point3d& leg2Point, duct::ArmEnds& armEnds,
                                  int drawingMode, int material,
                                  const tarvo::duct::DuctPaletteModel* palette,
                                  duct::PieceTableNames* names)
{
    PrepareElbowHeightOffset(palette);
    // The helper clears the slots, so it has to run before the offset is put in slot 2. The stub
    // is sized by kind 1 instead of the kind 0 of the other elbow placements.
    const ElbowStub stub =
        ElbowAndStub(slots, shape, shape, junctionShape, whisker, joint, leg1Point, leg2Point,
                     armEnds, drawingMode, material, duct::EndPiece::Offset, 1, names);
    // The offset maker is given form 0 for parallel legs and form 1 otherwise: directions 0 and
    // 180 give 0, directions 0 and 90 give 1. It is inserted at the stub's end along the second
    // leg, and its own arm ends are not passed on.
    DuctCore_SetRouteAttrKind(3);
    std::unique_ptr<host::BlockReference> offset;
    host::Point3d first, second;
    (void)DuctCore_MakeOffsetSymbol(offset, shape, junctionShape, whisker,
                                    LegsParallel(stub.d1, stub.d2) ? 0 : 1, stub.end, stub.d2,
                                    first, second, drawingMode, 0, 0);
    PutEndPiece(slots, std::move(offset));
    if (std::wstring* name = duct::SlotName(names, 2))
        (void)DuctCore_GetSOffsetTableName(shape, name);
    return 0;
}

int DuctCore_PlaceElbowWithTransition(duct::PreviewSlots& slots, int shape, int junctionShape,
                                      int whisker, host::Point3d& joint,
                                      const host::Point3d& leg1Point,
                                      const host::Point3d& leg2Point, duct::ArmEnds& armEnds,
                                      int drawingMode, int material, int transitionKind,
                                      duct::PieceTableNames* names)
{
    // The elbow is drawn in the other shape while its table is still looked up by the duct's
    // shape. No height-reference offset is prepared on this path, which takes no palette.
    const ElbowStub stub = ElbowAndStub(slots, OtherShape(shape), shape, junctionShape, whisker,
                                        joint, leg1Point, leg2Point, armEnds, drawingMode, material,
                                        duct::EndPiece::Transition, 0, names);
    PutEndPiece(slots, MakeEndTransition(shape, junctionShape, whisker, transitionKind, stub.end,
                                         stub.d2, drawingMode));
    AskTransitionName(names, shape);
    // Here the joint does move, to the stub's end where the transition sits, in contrast to the
    // reducer and offset forms of the elbow.
    joint = stub.end;
    return 0;
}

int DuctCore_PlaceShiftedElbowWithReducer(duct::PreviewSlots& slots, int shape, int junctionShape,
                                          int whisker, host::Point3d& joint,
                                          const host::Point3d& leg1Point,
                                          const host::Point3d& leg2Point, duct::ArmEnds& armEnds,
                                          int drawingMode, int material, int branchStyle,
                                          const tarvo::duct::DuctPaletteModel* palette,
                                          duct::PieceTableNames* names)
{
    // The engine holds neither switch on while a route is drawn.
    return duct::PlaceShiftedElbowWithReducer(
        slots, shape, junctionShape, whisker, joint, leg1Point, leg2Point, armEnds, drawingMode,
        material, branchStyle, palette, duct::LevelChangeContext{}, names);
}

namespace tarvo::duct {

namespace {

// Where the reducer behind a side-shifted corner sits: from the elbow's second arm end moved with
// the corner, then along the leg.
host::Point3d SideShiftedReducerPoint(const host::Point3d& joint, const host::Point3d& corner,
                                      const host::Point3d& secondArmEnd, double shift,
                                      double shiftDirectionDeg, double theta, double length,
                                      int branchStyle)
{
    const double currentWidth = DuctCore_GetHopperSize(2);
    const double nextWidth = DuctCore_GetHopperSize(3);
    // The arm ends were computed with the elbow still at the joint. Adding this displacement
    // brings them to where the elbow stands after it was moved to the corner.
    const host::Vector3d displacement = corner - joint;
    // With the joint at (0,0), corner (0,50), arm end (200,0), theta 0 and length 150, the point
    // is first (350,50). If the width shrinks and the shift was 50 towards 90 degrees, stepping
    // back 50 gives (350,0), on the leg's original line. Without a narrowing the point stays at
    // (350,50).
    if (shift != 0.0) {
        host::Point3d at = Toward(secondArmEnd + displacement, theta, length);
        if (currentWidth > nextWidth)
            at = Toward(at, shiftDirectionDeg + 180.0, shift);
        return at;
    }
    // With no shift, a narrowing is taken up by half the width difference across the leg. From 500
    // to 300 that is 100, towards theta + 90 for style 1 and theta - 90 for style 2. Other styles,
    // and equal or growing widths, keep the arm end on its line.
    host::Point3d base = secondArmEnd;
    if (currentWidth > nextWidth) {
        const double half = (currentWidth - nextWidth) * 0.5;
        if (branchStyle == 1)
            base = Toward(base, theta + 90.0, half);
        else if (branchStyle == 2)
            base = Toward(base, theta - 90.0, half);
    }
    return Toward(base + displacement, theta, length);
}

}  // namespace

// Makes an elbow, moves it to a shifted corner and puts a stub and a reducer behind it on the
// second leg. The elbow's arm ends feed the corner calculation, the corner moves the elbow, and
// the arm ends and switches then decide the stub's run and the reducer's place, direction and
// side. joint is only read, so the caller keeps the unshifted corner.
int PlaceShiftedElbowWithReducer(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                                 host::Point3d& joint, const host::Point3d& leg1Point,
                                 const host::Point3d& leg2Point, ArmEnds& armEnds, int drawingMode,
                                 int material, int branchStyle,
                                 const tarvo::duct::DuctPaletteModel* /*palette*/,
                                 const LevelChangeContext& switches, PieceTableNames* names)
{
    ClearPreviewSlots(slots);
    const double d1 = LegDirection(leg1Point, joint);
    const double theta = LegDirection(leg2Point, joint);
    MakeMainElbow(slots, shape, junctionShape, whisker, joint, d1, theta, armEnds, drawingMode,
                  material);
    duct::AskElbowTableFor(names, 0, shape, d1, theta, material);

    const double currentWidth = DuctCore_GetHopperSize(2);
    const double nextWidth = DuctCore_GetHopperSize(3);
    host::Point3d corner, cornerPoint;
    double shiftDirectionDeg = 0.0;
    // The general corner offset is tried first. Only when it gives exactly 0 does the second
    // calculation run, and it receives the same output variables, so corner and shiftDirectionDeg
    // belong to whichever ran last.
    double shift = DuctCore_CalcCornerOffset(shape, armEnds[0], joint, armEnds[1], currentWidth,
                                             nextWidth, corner, cornerPoint, shiftDirectionDeg);
    if (shift == 0.0)
        shift = DuctCore_CalcSideCornerOffset(branchStyle, shape, armEnds[0], joint, armEnds[1],
                                              currentWidth, nextWidth, corner, cornerPoint,
                                              shiftDirectionDeg);
    // The elbow was drawn at the joint and is moved only now, because the corner depends on its
    // arm ends. armEnds is not changed by the move and still describes the elbow at the joint.
    DuctCore_SetReferencePosition(slots[0].get(), corner);

    // The switch has no effect on a round duct, which keeps the plain run and puts its reducer at
    // the stub's end.
    const bool sideShifted = switches.sideShift && shape != 0;
    const int side = switches.reverseSide ? MirroredSide(branchStyle) : branchStyle;
    StubRun run;
    run.directionDeg = theta;
    // True-size drawing uses the real reducer length. With 300, the run is 150 + 100 = 250, or 150
    // when side-shifted, where the extra 100 is left out. The length calculation is given the side
    // only in the shifted case and null otherwise.
    if (drawingMode != 0) {
        run.start = Toward(joint, theta, PlanDistance(joint, armEnds[1]));
        double reducerLength = 0.0;
        (void)DuctCore_CalcReducerLength(shape, material, reducerLength,
                                         sideShifted ? &side : nullptr);
        run.length = reducerLength * 0.5 + (sideShifted ? 0.0 : 100.0);
    } else {
        // Single-line drawing uses the symbol's nominal size instead. With an overall length of
        // 400 and a scale of 0.5, half the symbol is 100; a round duct adds 0.5 * 100 for a run of
        // 150, while a rectangular one stays at 100.
        const double scale = SymbolPlacementScale();
        run.start = Toward(joint, theta, ScaledSymbolLength());
        run.length = DuctCore_GetReducerSymbolSizes().overallLength * scale * 0.5 +
                     (shape == 0 ? scale * 100.0 : 0.0);
    }
    // Copied before armEnds[1] is handed to DrawStub, so the reducer point below starts from the
    // elbow's own arm end whatever the stub drawing leaves there.
    const host::Point3d secondArmEnd = armEnds[1];
    const host::Point3d end = DrawStub(slots, shape, drawingMode, run, 0, armEnds[1]);

    // These are the values for an unshifted run: reducer at the stub's end, along the leg, on the
    // side of branchStyle. The block below replaces them only for a side shift.
    host::Point3d at = end;
    double reducerDeg = theta;
    int reducerSide = branchStyle;
    if (sideShifted) {
        at = SideShiftedReducerPoint(joint, corner, secondArmEnd, shift, shiftDirectionDeg, theta,
                                     run.length, branchStyle);
        if (switches.reverseSide) {
            // Turning the reducer by 180 degrees swaps its left and right, so the side is mirrored
            // along with it; changing one without the other would put the sloping side across the
            // leg. At theta 270 the sum is 450, which is the same direction as 90.
            reducerDeg = symbols::FoldAngle(theta + 180.0);
            reducerSide = MirroredSide(branchStyle);
        }
    }
    PutEndPiece(slots, MakeEndReducer(shape, junctionShape, whisker, at, reducerDeg, drawingMode,
                                      reducerSide, 0));
    duct::AskReducerTableFor(names, 2, shape);
    return 0;
}

}  // namespace tarvo::duct
