// The plan symbol makers: each chooses its prefix, its geometry for the drawing mode and its
// writer, and leaves the block steps to MakeSymbolBlock.
#include "tarvo/duct/symbols/plan_symbol_makers.h"

#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/straight_writers.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"
#include "tarvo/duct/symbols/fitting_outlines.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/duct/symbols/symbols_45.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <array>

using host::Point3d;
using tarvo::duct::symbols::MakeSymbolBlock;
using tarvo::duct::symbols::SymbolBlockRequest;
using tarvo::duct::symbols::SymbolRequest;

namespace {

// Each maker hands MakeSymbolBlock a request and a callback that does the fitting's own work. The
// callback draws first, then calls the fitting's writer, then returns the angle by which the block
// reference is turned. The order matters because the outline routines fill in angles, and at times
// arm ends or options, that the writer takes. The callbacks capture parameters and locals by
// reference, so they must run before the maker returns. Results of the drawing routines and
// writers are discarded; a maker's result is that of MakeSymbolBlock, apart from the hopper
// maker's early -1. The writers share the current parameter-list slot, so it must be chosen before
// a maker is called.
constexpr int kSingleLine = 0;

// The reducer, offset and transition makers take no material; their geometry reads 0.
constexpr int kNoMaterial = 0;

// The writers of the list as it is (keep flag 1) and of a fresh list (0).
constexpr int kKeepList = 1;
// The level and riser-down makers pass kKeepList and the others pass this one. The flag is a plain
// int among other ints, and its place in the argument list differs from writer to writer, so a
// misplaced flag still compiles.
constexpr int kFreshList = 0;

// The layout values the in-line single-line routines take from these makers.
constexpr int kOffsetLayout = 3;
// The joint routine gets this value in both drawing modes. kOffsetLayout likewise goes to the
// single-line and the outline routine of the offset, so changing either constant affects both
// modes.
constexpr int kJointLayout = 1;

// Only 0 and 1 are tested, so 2, 7 and -1 all give "RBTH" and the result is never null. The tee
// maker can therefore use it without a check.
const wchar_t* TeePrefix(int teeKind)
{
    return teeKind == 0 ? L"RBT" : teeKind == 1 ? L"RBTD" : L"RBTH";
}

// Returns null for a kind outside 0 to 3, and the caller has to test for that before building a
// request. Kinds 1 and 2 share one prefix, so a block name does not tell them apart; the drawing
// routines get the kind itself.
const wchar_t* HopperPrefix(int reducerKind)
{
    // The array is local, but its entries point to string literals, which last for the whole
    // program, so the returned pointer stays valid after the call.
    constexpr const wchar_t* kPrefixes[] = {L"RBHP", L"RBHPRR", L"RBHPRR", L"RBHPHI"};
    // Both bounds are tested before the array is indexed: kind 3 reads the last entry, while -1
    // and 4 give null without touching the array.
    return reducerKind >= 0 && reducerKind <= 3 ? kPrefixes[reducerKind] : nullptr;
}

// Falls back to the first prefix instead of null, so the transition maker has no failure path of
// its own for an unknown kind.
const wchar_t* TransitionPrefix(int transitionKind)
{
    constexpr const wchar_t* kPrefixes[] = {L"RBVA", L"RBVB", L"RBVC", L"RBVD"};
    // Kind 2 gives "RBVC"; 0, -1 and 9 all give "RBVA". The range starts at 1 because kind 0 and
    // the fallback share entry 0.
    return transitionKind >= 1 && transitionKind <= 3 ? kPrefixes[transitionKind] : kPrefixes[0];
}

}  // namespace

// drawingMode comes before shape here, while in the other makers it follows the arm ends. These
// are all ints, so a call copied from another maker compiles with its arguments in the wrong
// places.
int DuctCore_MakeStandSymbol(std::unique_ptr<host::BlockReference>& out, int drawingMode, int shape,
                             int junctionShape, int material, double armDeg, double singleAngleDeg,
                             double doubleAngleDeg, const Point3d& insertion)
{
    // The stand duct's two arm points are its centre; they go to the writer only.
    const std::array<Point3d*, 0> none{};
    // The array of arm ends is empty because this maker has no arm-end parameters to fill. It is a
    // named local, so it outlives the whole call, including the callback.
    return MakeSymbolBlock(
        out, SymbolRequest(L"RBS", insertion, drawingMode == kSingleLine, none),
        [&](host::BlockRecord& record) {
            // The drawing routines need two points to write to. Nothing reads them after the
            // drawing, and they are dropped when the callback ends.
            Point3d first, second;
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawStandSymbol(record, shape, junctionShape, armDeg, first, second);
            else
                (void)DuctCore_DrawStandShape(record, shape, junctionShape, doubleAngleDeg, first,
                                              second);
            (void)DuctCore_WriteEndPara(shape, junctionShape, material, armDeg, singleAngleDeg,
                                        doubleAngleDeg, 0.0, 0.0, kFreshList);
            // The test must match the one that chose the drawing routine, or the reference is
            // turned by the other mode's angle. With singleAngleDeg 30 and doubleAngleDeg 120,
            // mode 0 returns 30 and mode 1 returns 120; the writer gets both angles in either
            // mode.
            return drawingMode == kSingleLine ? singleAngleDeg : doubleAngleDeg;
        });
}

// The writer takes upDown and swingNo before material, while the outline routine takes material
// first. Keep each call in its own order, since the compiler cannot tell these ints apart.
int DuctCore_MakeElbow45Symbol(std::unique_ptr<host::BlockReference>& out, int shape,
                               int junctionShape, int whisker, int upDown, int swingNo,
                               const Point3d& insertion, double direction1Deg, double direction2Deg,
                               Point3d& armEnd1, Point3d& armEnd2, int drawingMode, int material)
{
    // The temporary array of arm-end pointers lives until this full call ends, which covers the
    // callback. A request kept in a variable needs a named array instead, as in
    // DuctCore_MakeInclineDownSymbol.
    return MakeSymbolBlock(
        out,
        SymbolRequest(L"RB45L", insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            // Stays 0 in single-line mode, because that routine has no angle to give back; the
            // outline routine receives it as its last argument. It must be initialised here, as
            // the writer and the return read it in both modes.
            double rotationDeg = 0.0;
            if (drawingMode == kSingleLine)
                (void)DuctCore_Draw45ElbowSymbol(record, shape, junctionShape, whisker, upDown,
                                                 swingNo, direction1Deg, direction2Deg, armEnd1,
                                                 armEnd2);
            else
                (void)DuctCore_DrawElbow45Shape(record, shape, junctionShape, whisker, material,
                                                upDown, swingNo, direction1Deg, direction2Deg,
                                                armEnd1, armEnd2, rotationDeg);
            // The writer gets a copy, so whatever it does with that argument, the angle returned
            // for the reference stays the one from the drawing step.
            double writtenDeg = rotationDeg;
            (void)DuctCore_WriteElbow45Para(record.Id(), shape, junctionShape, whisker, upDown,
                                            swingNo, material, direction1Deg, direction2Deg,
                                            armEnd1, armEnd2, writtenDeg, 0, kFreshList);
            return rotationDeg;
        });
}

// The kind acts in three places: it picks the prefix, goes to the outline routine and is recorded
// by the writer. The single-line routine gets neither teeKind nor teeOption, so in mode 0 kinds 0
// and 1 with equal other arguments are drawn by the same call and differ only in block name and
// written values.
int DuctCore_MakeTeeSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int junctionShape,
                           int whisker, const Point3d& insertion, double direction1Deg,
                           double direction2Deg, double direction3Deg, Point3d& armEnd1,
                           Point3d& armEnd2, Point3d& armEnd3, int drawingMode, int material,
                           int teeKind, int teeOption, int branchStyle)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(TeePrefix(teeKind), insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2, &armEnd3}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            // branchStyle is the one tee option that reaches both routines. The outline routine
            // takes it twice, in two neighbouring arguments, and both must be changed together if
            // the style is ever derived here.
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawTeeSymbol(record, shape, junctionShape, whisker, direction1Deg,
                                             direction2Deg, direction3Deg, armEnd1, armEnd2,
                                             armEnd3, branchStyle);
            else
                (void)DuctCore_DrawTeeShape(record, shape, junctionShape, whisker, material,
                                            direction1Deg, direction2Deg, direction3Deg, armEnd1,
                                            armEnd2, armEnd3, teeKind, teeOption, branchStyle,
                                            branchStyle, rotationDeg);
            (void)DuctCore_MakeTeeDuctPara(record.Id(), shape, junctionShape, whisker, material,
                                           direction1Deg, direction2Deg, direction3Deg, 0.0, 0.0,
                                           0.0, rotationDeg, teeKind, teeOption, kFreshList,
                                           branchStyle);
            // The writer has just recorded this same angle, so the list and the reference agree.
            // In mode 0 both are 0.
            return rotationDeg;
        });
}

// The four directions and the four arm ends are passed on in the order given, with no sorting or
// folding into a range. Callers must number both alike, so that armEnd3 is read back as the end of
// the third arm.
int DuctCore_MakeCrossSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                             int junctionShape, int whisker, const Point3d& insertion,
                             double direction1Deg, double direction2Deg, double direction3Deg,
                             double direction4Deg, Point3d& armEnd1, Point3d& armEnd2,
                             Point3d& armEnd3, Point3d& armEnd4, int drawingMode, int material)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(L"RBC", insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2, &armEnd3, &armEnd4}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            // Material reaches the outline routine and the writer but not the single-line routine.
            // Changing it in mode 0 alters what is recorded, not what is drawn.
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawCrossSymbol(record, shape, junctionShape, whisker, direction1Deg,
                                               direction2Deg, direction3Deg, direction4Deg, armEnd1,
                                               armEnd2, armEnd3, armEnd4);
            else
                (void)DuctCore_DrawCrossShape(
                    record, shape, junctionShape, whisker, material, direction1Deg, direction2Deg,
                    direction3Deg, direction4Deg, armEnd1, armEnd2, armEnd3, armEnd4, rotationDeg);
            (void)DuctCore_MakeCrossDuctPara(
                record.Id(), shape, junctionShape, whisker, material, direction1Deg, direction2Deg,
                direction3Deg, direction4Deg, 0.0, 0.0, 0.0, 0.0, rotationDeg, kFreshList);
            // Returning the angle, not a status, is what MakeSymbolBlock expects from the
            // callback; a -1 returned here would mean a turn of -1 degree.
            return rotationDeg;
        });
}

// Follows the same steps as the cross with two arms. The arm ends are filled by either drawing
// routine and are not given to the writer, which gets zeros in their place and the rotation after
// them.
int DuctCore_MakeElbowSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                             int junctionShape, int whisker, const Point3d& insertion,
                             double direction1Deg, double direction2Deg, Point3d& armEnd1,
                             Point3d& armEnd2, int drawingMode, int material)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(L"RBL", insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawElbowSymbol(record, shape, junctionShape, whisker, direction1Deg,
                                               direction2Deg, armEnd1, armEnd2);
            else
                (void)DuctCore_DrawElbowShape(record, shape, junctionShape, whisker, material,
                                              direction1Deg, direction2Deg, armEnd1, armEnd2,
                                              rotationDeg);
            (void)DuctCore_MakeElbowDuctPara(record.Id(), shape, junctionShape, whisker, material,
                                             direction1Deg, direction2Deg, 0.0, 0.0, rotationDeg,
                                             kFreshList);
            return rotationDeg;
        });
}

// Takes no material, so kNoMaterial fills that argument in the outline routine and in the writer.
// The writer does not get reducerKind; the kind shows only in the prefix and in what is drawn.
int DuctCore_MakeHopperSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                              int junctionShape, int whisker, int directionFlag,
                              const Point3d& insertion, double directionDeg, Point3d& armEnd1,
                              Point3d& armEnd2, int drawingMode, int reducerOption1,
                              int reducerOption2, int reducerKind)
{
    const wchar_t* prefix = HopperPrefix(reducerKind);
    // Leaves before a request exists, so out, the arm ends and the parameter list keep their
    // values. A kind of 4 ends here.
    if (prefix == nullptr)
        return -1;
    return MakeSymbolBlock(
        out,
        SymbolRequest(prefix, insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            // The two modes take their pointing from different sources: the single-line call
            // compares the current sizes, the outline uses directionFlag. The writer records
            // directionFlag in both, so in mode 0 the recorded flag need not match the way the
            // symbol points. The sizes must be current before the call.
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawHopperSymbol(record, shape, junctionShape, whisker,
                                                tarvo::duct::ReducerDoesNotNarrow(shape),
                                                directionDeg, armEnd1, armEnd2, reducerKind);
            else
                (void)DuctCore_DrawReducerShape(
                    record, shape, junctionShape, whisker, kNoMaterial, directionFlag, directionDeg,
                    armEnd1, armEnd2, reducerOption1, reducerOption2, reducerKind, rotationDeg);
            (void)DuctCore_MakeHopperDuctPara(record.Id(), shape, junctionShape, whisker,
                                              directionFlag, kNoMaterial, directionDeg, 0.0, 0.0,
                                              rotationDeg, reducerOption1, reducerOption2, 0.0, 0.0,
                                              0.0, 0.0, kFreshList);
            return rotationDeg;
        });
}

// The writer is told to keep the list, so items it does not set carry over from whatever the
// current slot held before the call.
int DuctCore_MakeLevelSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                             int junctionShape, int whisker, int downward, double directionDeg,
                             const Point3d& insertion, Point3d& armEnd1, Point3d& armEnd2,
                             int drawingMode, int material)
{
    // Reduces the flag to 0 or 1 once, so that the prefix, both drawing routines and the writer
    // see the same value: a downward of 5 becomes 1 and gives "RBSLD".
    const int down = downward != 0 ? 1 : 0;
    return MakeSymbolBlock(
        out,
        SymbolRequest(down == 0 ? L"RBSLU" : L"RBSLD", insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            // Unlike rotationDeg in the other makers, this angle never reaches the reference.
            // Returning it would turn an outline that already took directionDeg a second time.
            double outlineDeg = 0.0;
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawLevelSymbol(record, shape, junctionShape, whisker, down,
                                               directionDeg, armEnd1, armEnd2);
            else
                (void)DuctCore_DrawStandElbowShape(record, shape, junctionShape, whisker, material,
                                                   down, directionDeg, armEnd1, armEnd2,
                                                   outlineDeg);
            (void)DuctCore_WriteElbowPara(record.Id(), shape, junctionShape, whisker, material,
                                          down, 0, directionDeg, 0.0, 0.0, outlineDeg, kKeepList);
            // The symbol is turned inside the block; the outline's angle is the writer's only.
            return 0.0;
        });
}

// There is no branch on the mode around the drawing call; drawingMode itself is passed on and the
// routine tells the modes apart. The arm ends go to the writer as the drawing routine left them,
// so the drawing has to come first.
int DuctCore_MakeRoundJointSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                  int junctionShape, int whisker, const Point3d& insertion,
                                  double directionDeg, Point3d& armEnd1, Point3d& armEnd2,
                                  int drawingMode, int material)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(L"RB", insertion, drawingMode == kSingleLine, std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            (void)DuctCore_DrawJointSymbol(record, shape, junctionShape, whisker, drawingMode,
                                           directionDeg, armEnd1, armEnd2, kJointLayout);
            // Worked out here because the joint routine gives no angle back. For a direction of
            // 90, mode 0 records and returns 0 and mode 1 records and returns 90; the writer also
            // gets the direction itself as a separate argument.
            const double rotationDeg = drawingMode == kSingleLine ? 0.0 : directionDeg;
            (void)DuctCore_WriteRouteJointPara(record.Id(), shape, junctionShape, whisker, material,
                                               directionDeg, armEnd1, armEnd2, rotationDeg,
                                               kFreshList);
            return rotationDeg;
        });
}

// offsetOption1 goes to the outline routine and the writer, offsetOption2 to the writer only.
// Neither affects the single-line symbol.
int DuctCore_MakeOffsetSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                              int junctionShape, int whisker, int straight,
                              const Point3d& insertion, double directionDeg, Point3d& armEnd1,
                              Point3d& armEnd2, int drawingMode, int offsetOption1,
                              int offsetOption2)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(L"RBMS", insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            // straight and the layout value go to both routines, so these two settings hold across
            // the modes. Only the outline routine also takes the material placeholder and can set
            // rotationDeg.
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawOffsetSymbol(record, shape, junctionShape, whisker, straight,
                                                directionDeg, armEnd1, armEnd2, kOffsetLayout);
            else
                (void)DuctCore_DrawOffsetShape(record, shape, junctionShape, whisker, kNoMaterial,
                                               straight, directionDeg, armEnd1, armEnd2,
                                               offsetOption1, kOffsetLayout, rotationDeg);
            (void)DuctCore_WriteSModelPara(
                record.Id(), shape, junctionShape, whisker, straight, kNoMaterial, directionDeg,
                0.0, 0.0, rotationDeg, offsetOption1, offsetOption2, 0, 0.0, 0.0, 0.0, kFreshList);
            return rotationDeg;
        });
}

// DuctCore_MakeShapeHopperSymbol in the header is a reference to this very function, so a change
// to the signature or behaviour here applies to its callers too. The last parameter has no name
// because it is not read, but callers still have to pass it.
int DuctCore_MakeTransitionSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                  int junctionShape, int whisker, int transitionKind,
                                  const Point3d& insertion, double directionDeg, Point3d& armEnd1,
                                  Point3d& armEnd2, int drawingMode, int transitionOption1,
                                  int transitionOption2, int /*transitionOption3*/)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(TransitionPrefix(transitionKind), insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            // The kind goes on as given, not limited to the range TransitionPrefix accepts. The
            // two options go to the outline routine and, after the list flag, to the writer; the
            // single-line routine gets neither.
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawTransitionSymbol(record, shape, junctionShape, whisker,
                                                    transitionKind, directionDeg, armEnd1, armEnd2);
            else
                (void)DuctCore_DrawTransitionShape(record, shape, junctionShape, whisker,
                                                   kNoMaterial, transitionKind, directionDeg,
                                                   armEnd1, armEnd2, transitionOption1,
                                                   transitionOption2, rotationDeg);
            (void)DuctCore_MakeSquareCircleDuctPara(record.Id(), shape, junctionShape, whisker,
                                                    transitionKind, kNoMaterial, directionDeg,
                                                    armEnd1, armEnd2, rotationDeg, kFreshList,
                                                    transitionOption1, transitionOption2);
            return rotationDeg;
        });
}

// The unnamed int sits between shape and junctionShape and must still be passed. Leaving it out of
// a call would shift every int after it by one place.
int DuctCore_MakeRiserDownSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                 int /*unused*/, int junctionShape, int whisker, int upDown,
                                 const Point3d& insertion, double direction1Deg,
                                 double direction2Deg, double direction3Deg, Point3d& armEnd1,
                                 Point3d& armEnd2, Point3d& armEnd3, int drawingMode, int material,
                                 int& riserOption3, int riserOption1, int riserOption2, int swhType)
{
    return MakeSymbolBlock(
        out,
        SymbolRequest(L"RBSTD", insertion, drawingMode == kSingleLine,
                      std::array{&armEnd1, &armEnd2, &armEnd3}),
        [&](host::BlockRecord& record) {
            double rotationDeg = 0.0;
            // The single-line routine takes no arm ends and none of the riser options. The outline
            // routine takes riserOption3, which is a reference to the caller's variable, so it may
            // change there; the writer runs afterwards and gets the value left by the drawing.
            if (drawingMode == kSingleLine)
                (void)DuctCore_DrawRiserTeeSymbol(record, shape, junctionShape, whisker, upDown,
                                                  direction1Deg, direction2Deg, direction3Deg);
            else
                (void)DuctCore_DrawRiserDownTeeShape(
                    record, shape, junctionShape, whisker, material, upDown, direction1Deg,
                    direction2Deg, direction3Deg, armEnd1, armEnd2, armEnd3, rotationDeg, 0.0,
                    riserOption1, riserOption2, swhType, riserOption3);
            (void)DuctCore_WriteRiserDownTeePara(
                record.Id(), shape, junctionShape, whisker, upDown, material, direction1Deg,
                direction2Deg, direction3Deg, 0.0, 0.0, 0.0, rotationDeg, riserOption1,
                riserOption2, swhType, kKeepList, riserOption3);
            return rotationDeg;
        });
}

// The prefix is the same as the level maker's for the downward case, so a name starting with
// "RBSLD" does not tell which of the two made the block. The parameter list is written afresh
// here, whereas the level maker keeps it.
int DuctCore_MakeInclineDownSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                   int junctionShape, int whisker, double directionDeg,
                                   const Point3d& insertion, Point3d& armEnd1, Point3d& armEnd2,
                                   int drawingMode, int material, int upDown, int swhType,
                                   int inclineOption)
{
    // Named, not a temporary, because the request is built in one statement and used in a later
    // one. A temporary array would be gone by then, and any view of it held by the request would
    // dangle.
    const std::array armEnds{&armEnd1, &armEnd2};
    SymbolBlockRequest request =
        SymbolRequest(L"RBSLD", insertion, drawingMode == kSingleLine, armEnds);
    // Must be set before MakeSymbolBlock is called. With the insertion point at (10, 0), an arm
    // end at (15, 0) and a rotation of 90, the arm end comes back at (10, 5). In mode 0 the
    // rotation is 0, so there is nothing to turn.
    request.turnArmEnds = true;
    return MakeSymbolBlock(out, request, [&](host::BlockRecord& record) {
        double rotationDeg = 0.0;
        // Kept apart from rotationDeg because in mode 0 the recorded angle and the reference's
        // rotation differ; in mode 1 they are equal.
        double writerDeg = 0.0;
        if (drawingMode == kSingleLine) {
            (void)DuctCore_DrawInclineDownSymbol(record, shape, junctionShape, whisker,
                                                 directionDeg);
            // upDown does not reach the single-line drawing routine; it counts in this angle and
            // in the writer. If the function gives 270, the list records 270 while the reference
            // keeps rotation 0.
            writerDeg = DuctCore_GetInclineDownAngle(shape, upDown, directionDeg);
        } else {
            (void)DuctCore_DrawInclineDownShape(record, shape, junctionShape, whisker, material,
                                                upDown, directionDeg, armEnd1, armEnd2, rotationDeg,
                                                swhType, inclineOption);
            // Has to follow the drawing call, which is what fills rotationDeg; read earlier, it
            // would still be 0.
            writerDeg = rotationDeg;
        }
        (void)DuctCore_WriteInclineDownElbowPara(record.Id(), shape, junctionShape, whisker,
                                                 material, upDown, directionDeg, armEnd1, armEnd2,
                                                 writerDeg, swhType, kFreshList, inclineOption);
        // Returns the drawn rotation and not writerDeg. Returning writerDeg would also turn the
        // single-line symbol, whose routine has already been given directionDeg.
        return rotationDeg;
    });
}
