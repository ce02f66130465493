// The incline, corner and junction pieces of a route point where the duct changes level.
#include "tarvo/duct/preview/level_change_pieces.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/preview/level_change_context.h"
#include "tarvo/duct/preview/level_piece_steps.h"
#include "tarvo/duct/preview/placement_steps.h"
#include "tarvo/duct/preview/route_point_symbols.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace tarvo::duct {

namespace {

// The tests here compare the drawing mode with this one value, so a mode other than 0 takes the
// double-line path.
constexpr int kSingleLine = 0;
// A fixed length the display factor does not touch, unlike the ScaledSymbolLength() added behind
// it in DuctCore_PlaceLevelChange: with a scaled symbol length of 50 the incline elbows sit 30 +
// 50 = 80 from the joint.
constexpr double kInclineStraightLength = 30.0;

// Directions made by adding 180 pass through here before they reach a maker or a comparison, since
// 270 + 180 gives 450, which would not compare equal to the same direction written as 90.
double FoldedDeg(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

// Fills the name of slot 0, the tee's, and does nothing when SlotName gives null. The result code
// is dropped, so a failed lookup does not stop the pieces from being placed. The values a, b and c
// are the three leg directions.
void AskJunctionBranchTable(PieceTableNames* names, int shape, int junctionShape, int teeKind,
                            int branchStyle, double a, double b, double c)
{
    if (std::wstring* name = SlotName(names, 0))
        (void)DuctCore_GetBranchTableName(shape, junctionShape, teeKind, branchStyle, a, b, c,
                                          name);
}

// One incline elbow into its slot: upward ("RBSLU") or downward ("RBSLD"). The descending flag
// goes to the maker as its UPDOWN value, the leg-angle class as its incline option.
void MakeInclineElbow(std::unique_ptr<host::Entity>& slot, bool upward, int shape,
                      int junctionShape, int whisker, double directionDeg,
                      const host::Point3d& at, host::Point3d& armEnd1, host::Point3d& armEnd2,
                      int drawingMode, int material, int descending, int legClass)
{
    // The slot takes over whatever the maker left here, so a maker that produces nothing leaves
    // the slot null, and a piece already in the slot is destroyed. Callers set the route attribute
    // kind just before calling, because this helper does not set it.
    std::unique_ptr<host::BlockReference> made;
    if (upward)
        (void)DuctCore_MakeInclineUpSymbol(made, shape, junctionShape, whisker, directionDeg, at,
                                           armEnd1, armEnd2, drawingMode, material, descending, 0,
                                           legClass);
    else
        (void)DuctCore_MakeInclineDownSymbol(made, shape, junctionShape, whisker, directionDeg,
                                             at, armEnd1, armEnd2, drawingMode, material,
                                             descending, 0, legClass);
    slot = std::move(made);
}

// Legs that meet at neither 0, 90, 180 nor 270 degrees.
bool AreOblique(double differenceDeg)
{
    // Expects an absolute difference and compares exactly, so the caller has to round the
    // directions first: 89.9999 would count as oblique. Legs at 350 and 10 differ by 340 and are
    // oblique; legs at 0 and 180 are not.
    return differenceDeg > 0.0 && differenceDeg < 360.0 && differenceDeg != 90.0 &&
           differenceDeg != 180.0 && differenceDeg != 270.0;
}

// 1 when the legs are in line, 2 when they are square, 0 otherwise; during a height change a
// straight-on pair (alpha + 180 = beta) counts as 0 too.
int LegAngleClass(double alpha, double beta, double difference, bool heightChange)
{
    // This test has to come first: legs at 0 and 180 would otherwise give class 1 below. Both
    // sides are folded, so 180 and 0 match as well (360 against 0). Legs with equal directions do
    // not match here and still give 1.
    if (heightChange && FoldedDeg(alpha + 180.0) == FoldedDeg(beta))
        return 0;
    // The class is handed to the incline elbow makers as their option, so its numbers must stay as
    // they are.
    if (difference == 0.0 || difference == 180.0)
        return 1;
    if (difference == 90.0 || difference == 270.0)
        return 2;
    return 0;
}

// In the size table the even indices hold the current sizes and the odd ones the next, as the
// replacement in MakeJunctionPieces shows. Pair 0 and 1 is not compared, and the only caller asks
// for non-round ducts. The comparison is exact, so the smallest difference counts as a change.
bool SizeChangesAtCorner()
{
    return DuctCore_GetHopperSize(3) != DuctCore_GetHopperSize(2) ||
           DuctCore_GetHopperSize(5) != DuctCore_GetHopperSize(4);
}

// The reducer behind the incline elbows of a rectangular corner whose size changes.
void PlaceCornerReducer(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                        bool descending, const host::Point3d& joint,
                        const InclineElbowDirections& directions, LevelArmEnds& armEnds,
                        int drawingMode, int material, int branchStyle,
                        const LevelChangeContext& context, PieceTableNames* names)
{
    // Branch styles repeat in threes: 4 gives side 1 and 3 gives side 0. With reverse side on, 1
    // and 2 change places and 0 stays, so style 5 gives 2 and then 1.
    int side = branchStyle % 3;
    if (context.reverseSide && (side == 1 || side == 2))
        side = 3 - side;
    // The reference elbow: the upward one when descending, the downward one when ascending.
    const host::Point3d& legEnd = descending ? armEnds[3] : armEnds[5];
    // Must name the same elbow as legEnd above. The caller writes the upward elbow's arms to
    // armEnds[2] and [3] and the downward one's to [4] and [5], so both elbows have to be made
    // before this routine runs.
    const double referenceDeg = descending ? directions.upDeg : directions.downDeg;
    double reducerLength = 0.0;
    (void)DuctCore_CalcReducerLength(shape, material, reducerLength, &side);
    // Half the reducer's length beyond the elbow's arm end: a length of 400 and an arm end 250
    // from the joint put the insertion point 200 + 250 = 450 away.
    double distance = reducerLength * 0.5 + PlanDistance(joint, legEnd);
    // Single-line drawing replaces the distance above altogether: it depends on symbol sizes and
    // no longer on the elbow's arm end or the computed reducer length.
    if (drawingMode == kSingleLine)
        distance = context.reverseSide ? ScaledSymbolLength()
                                       : DuctCore_GetReducerSymbolSizes().overallLength *
                                             SymbolPlacementScale() * 0.5;
    const host::Point3d at = PointAlong(joint, distance, referenceDeg);
    // Only the reducer's own direction turns; its position stays on the reference side of the
    // joint. With a reference direction of 270 the reversed reducer points to 90.
    const double directionDeg = FoldedDeg(context.reverseSide ? referenceDeg + 180.0 : referenceDeg);
    // Turned back, the reducer's arms come in the other order.
    host::Point3d& first = context.reverseSide ? armEnds[7] : armEnds[6];
    host::Point3d& second = context.reverseSide ? armEnds[6] : armEnds[7];
    // The attribute kind is engine-wide state, so it has to be set before the maker runs;
    // otherwise the kind of the last incline elbow would still be in force.
    DuctCore_SetRouteAttrKind(3);
    std::unique_ptr<host::BlockReference> made;
    (void)DuctCore_MakeHopperSymbol(made, shape, junctionShape, whisker, 0, at, directionDeg, first,
                                    second, drawingMode, 0, side, 0);
    slots[3] = std::move(made);
    AskReducerTableFor(names, 3, shape);
}

// The six current sizes, put back when the junction ends.
class CurrentSizesKept {
public:
    // Takes the whole table, current and next sizes alike, so it must be constructed before the
    // first size is overwritten.
    CurrentSizesKept()
    {
        for (int i = 0; i < 6; ++i)
            m_sizes[i] = DuctCore_GetHopperSize(i);
    }
    // Restoring in the destructor covers every way out of the enclosing scope. The sizes are
    // shared engine state, and a replaced set left behind would change the pieces made afterwards.
    ~CurrentSizesKept()
    {
        for (int i = 0; i < 6; ++i)
            DuctCore_SetHopperSize(i, m_sizes[i]);
    }
    // A copy would write the saved sizes back a second time, at a moment of its own.
    CurrentSizesKept(const CurrentSizesKept&) = delete;
    CurrentSizesKept& operator=(const CurrentSizesKept&) = delete;

private:
    std::array<double, 6> m_sizes{};
};

// What separates the two public junction routines. With all rules off, a non-round duct gets tee,
// stub and two elbows in the current sizes, and the joint always moves to the stub's end.
struct JunctionRules {
    bool riserForRectangular = false;  // a section document or a height change makes a riser tee
    bool replaceSizes = false;         // the incline elbows take the next sizes
    bool keepJointForStyle3 = false;   // branch style 3 keeps the joint at the tee
};

// Builds one of two sets. The riser set fills slots 0 and 1 at the joint and leaves the joint
// alone. The other fills slot 0 with the tee, 1 and 4 with the stub, and 2 and 3 with the incline
// elbows, and may move the joint for the caller. Maker results are ignored and the return value is
// 0 either way.
int MakeJunctionPieces(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                       int descending, host::Point3d& joint, const host::Point3d& legPoint1,
                       const host::Point3d& legPoint2, const host::Point3d& legPoint3,
                       LevelArmEnds& armEnds, int drawingMode, int material, int teeKind,
                       int branchStyle, const JunctionRules& rules, PieceTableNames* names)
{
    ClearPreviewSlots(slots);
    // The directions are taken before the joint moves. Measured from the stub's end, the first two
    // legs would generally point elsewhere and the tee would be drawn with wrong arms.
    const double e = DirectionFrom(joint, legPoint1);
    const double f = DirectionFrom(joint, legPoint2);
    const double g = DirectionFrom(joint, legPoint3);
    const bool down = descending != 0;
    // Shape 0 is the round duct, which takes this path under any rules; other shapes come here
    // only by the riser rule, and then their riser tee is made with kind 0 whatever teeKind says.
    if (shape == 0 || rules.riserForRectangular) {
        // The riser tee turns up when the route goes down, and down when it goes up.
        const int riserTeeKind = shape == 0 ? teeKind : 0;
        DuctCore_SetRouteAttrKind(0);
        std::unique_ptr<host::BlockReference> tee;
        int riserOption3 = 0;
        if (down)
            (void)DuctCore_MakeRiserUpSymbol(tee, shape, 0, junctionShape, whisker, descending,
                                             joint, e, f, g, armEnds[0], armEnds[1], armEnds[2],
                                             drawingMode, material, riserOption3, riserTeeKind, 0,
                                             0);
        else
            (void)DuctCore_MakeRiserDownSymbol(tee, shape, 0, junctionShape, whisker, descending,
                                               joint, e, f, g, armEnds[0], armEnds[1], armEnds[2],
                                               drawingMode, material, riserOption3, riserTeeKind,
                                               0, 0);
        slots[0] = std::move(tee);
        // The table is asked with the kind from JunctionTeeKind, not with the one the symbol was
        // made with; for a rectangular riser the two can differ.
        const int tableTeeKind = JunctionTeeKind(shape, junctionShape, teeKind);
        AskJunctionBranchTable(names, shape, junctionShape, tableTeeKind, branchStyle, e, f, g);
        DuctCore_SetRouteAttrKind(1);
        // The elbow runs opposite to the riser: a descending route has the riser-up tee and a
        // downward elbow, an ascending one the riser-down tee and an upward elbow. It follows the
        // third leg, the one that changes level.
        MakeInclineElbow(slots[1], !down, shape, junctionShape, whisker, g, joint, armEnds[3],
                         armEnds[4], drawingMode, material, descending, 0);
        AskElbowTableFor(names, 1, shape, 180.0, 0.0, material);
        return 0;
    }

    const int rectTeeKind = JunctionTeeKind(shape, junctionShape, teeKind);
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> tee;
    (void)DuctCore_MakeTeeSymbol(tee, shape, junctionShape, whisker, joint, e, f, g, armEnds[0],
                                 armEnds[1], armEnds[2], drawingMode, material, rectTeeKind, 0,
                                 branchStyle);
    slots[0] = std::move(tee);
    AskJunctionBranchTable(names, shape, junctionShape, rectTeeKind, branchStyle, e, f, g);

    // The stub reaches past the tee's arm and the vertical elbow's.
    double teeReach = 0.0;
    // Both reaches start at 0, so a calculation that writes nothing adds nothing to the stub.
    double elbowReach = 0.0;
    (void)DuctCore_CalcTeeMinReach(shape, material, teeReach);
    (void)DuctCore_CalcVerticalElbowReach(shape, material, elbowReach);
    // With a tee reach of 300 and an elbow reach of 250 the stub is 300 + 100 + 250 = 650 long,
    // which leaves 100 between the two fittings.
    const double stubLength = teeReach + 100.0 + elbowReach;
    DuctCore_SetRouteAttrKind(1);
    double endX = 0.0;
    double endY = 0.0;
    host::Point3d stubEnd;
    (void)DuctCore_DrawFittingEdge(slots[1], slots[4], shape, drawingMode, endX, endY, stubLength,
                                   g, joint, armEnds[3], armEnds[4], joint, stubEnd, 0);
    // Has to happen before the incline elbows, which are placed at the joint. When the rule holds
    // for style 3 they are placed at the tee instead, although the stub is still drawn.
    if (!(rules.keepJointForStyle3 && branchStyle == 3))
        joint = stubEnd;

    // Held by pointer because the sizes are saved only under the rule, yet the guard must outlive
    // the if block: it restores them on return, after both elbows are made and their table names
    // asked.
    std::unique_ptr<CurrentSizesKept> kept;
    if (rules.replaceSizes) {
        kept = std::make_unique<CurrentSizesKept>();
        // Each current size takes the next one beside it, so with 800 now and 600 next the incline
        // elbows come out at 600. The tee, the stub and the reaches were done earlier and keep the
        // current sizes.
        DuctCore_SetHopperSize(0, DuctCore_GetHopperSize(1));
        DuctCore_SetHopperSize(2, DuctCore_GetHopperSize(3));
        DuctCore_SetHopperSize(4, DuctCore_GetHopperSize(5));
    }
    // Only the attribute kinds depend on the drawing mode: 2 and 3 in single-line drawing, 3 and 4
    // otherwise. The elbows stay in slots 2 and 3 in both.
    const int firstSlot = drawingMode == kSingleLine ? 2 : 3;
    const double backDeg = FoldedDeg(g + 180.0);
    DuctCore_SetRouteAttrKind(firstSlot);
    // The first elbow faces back to the tee and the second onward along the third leg. For a leg
    // at 90 going down, the upward elbow points to 270 and the downward one to 90; going up, the
    // two types change places.
    MakeInclineElbow(slots[2], down, shape, junctionShape, whisker, backDeg, joint, armEnds[5],
                     armEnds[6], drawingMode, material, descending, 0);
    AskElbowTableFor(names, 2, shape, 180.0, 0.0, material);
    DuctCore_SetRouteAttrKind(firstSlot + 1);
    MakeInclineElbow(slots[3], !down, shape, junctionShape, whisker, g, joint, armEnds[7],
                     armEnds[8], drawingMode, material, descending, 0);
    AskElbowTableFor(names, 3, shape, 180.0, 0.0, material);
    return 0;
}

}  // namespace

// The switches matter only for some corners. A rectangular corner that is not oblique gets beta
// and alpha with or without reverse side: legs at 0 and 90 give 90 and 0. An oblique one keeps
// both elbows on one line: legs at 0 and 45 give 180 and 0 along the first leg, or with reverse
// side 45 and 225 along the second.
InclineElbowDirections CornerInclineDirections(int shape, bool descending, double alpha,
                                               double beta, const LevelChangeContext& context)
{
    const bool oblique = AreOblique(std::abs(alpha - beta));
    const bool round = shape == 0;
    const bool twoLegKind = context.routePointKind == 4;
    // The pair as it is when descending; ascending takes it the other way round.
    InclineElbowDirections pair;
    if (context.reverseSide) {
        // For a round duct outside the two-leg kind, reverse side gives the same pair as the plain
        // case below; it makes a difference only for that kind or when swap is set.
        if (round && !twoLegKind)
            pair = {beta + 180.0, alpha + 180.0};
        else if (!round && oblique)
            pair = {beta, beta + 180.0};
        else
            pair = {beta, alpha};
    } else {
        // Swap is tested before the two-leg kind and so wins over it. It is read only for round
        // ducts and only with reverse side off.
        if (round && context.swap)
            pair = {beta, alpha};
        else if (round && twoLegKind)
            pair = {alpha, beta};
        else if (round)
            pair = {beta + 180.0, alpha + 180.0};
        else if (oblique)
            pair = {alpha + 180.0, alpha};
        else
            pair = {beta, alpha};
    }
    // The cases above are written for a descending route only, so this exchange must follow them
    // all.
    if (!descending)
        std::swap(pair.upDeg, pair.downDeg);
    // Folding is left to the end because the sums above can pass 360: beta = 270 gives 450.
    return {FoldedDeg(pair.upDeg), FoldedDeg(pair.downDeg)};
}

}  // namespace tarvo::duct

using tarvo::duct::LevelArmEnds;
using tarvo::duct::LevelChangeContext;
using tarvo::duct::PieceTableNames;
using tarvo::duct::PreviewSlots;

// Without incline, one level symbol is made at the joint. With it, a short straight runs along the
// leg and an upward and a downward elbow share one point beyond it. The joint is not moved in
// either case.
int DuctCore_PlaceLevelChange(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                              int descending, int incline, const host::Point3d& joint,
                              const host::Point3d& legPoint, LevelArmEnds& armEnds,
                              int drawingMode, int material, PieceTableNames* names)
{
    using namespace tarvo::duct;
    ClearPreviewSlots(slots);
    const double legDeg = DuctCore_Round3(tarvo::duct::DirectionFrom(joint, legPoint));
    const double backDeg = FoldedDeg(legDeg + 180.0);
    const bool down = descending != 0;
    if (incline == 0) {
        // The slot tells the direction: 1 for down, 2 for up. The other slots stay empty after the
        // clearing above, and only armEnds[0] and [1] are written.
        const int slot = down ? 1 : 2;
        DuctCore_SetRouteAttrKind(slot);
        std::unique_ptr<host::BlockReference> made;
        (void)DuctCore_MakeLevelSymbol(made, shape, junctionShape, whisker, down ? 1 : 0, legDeg,
                                       joint, armEnds[0], armEnds[1], drawingMode, material);
        slots[slot] = std::move(made);
        AskElbowTableFor(names, slot, shape, 180.0, 270.0, material);
        return 0;
    }

    const host::Point3d straightEnd = PointAlong(joint, kInclineStraightLength, legDeg);
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> straight;
    (void)DuctCore_MakeStraightPiece(straight, joint, straightEnd);
    slots[0] = std::move(straight);
    armEnds[0] = joint;
    // The straight piece's maker returns no arm ends, so they are recorded here from the two
    // points it was given.
    armEnds[1] = straightEnd;
    // Both elbows are single-line symbols, whatever the drawing mode.
    const host::Point3d elbowPoint = PointAlong(straightEnd, ScaledSymbolLength(), legDeg);
    DuctCore_SetRouteAttrKind(1);
    // Slots go by type, the upward elbow in 1 and the downward in 2, but arm ends go by side:
    // armEnds[2] and [3] belong to the elbow facing along the leg, [4] and [5] to the one facing
    // back. That is why the indices change with the direction of travel.
    MakeInclineElbow(slots[1], true, shape, junctionShape, whisker, down ? backDeg : legDeg,
                     elbowPoint, down ? armEnds[4] : armEnds[2], down ? armEnds[5] : armEnds[3],
                     kSingleLine, 0, descending, 0);
    AskElbowTableFor(names, 1, shape, 180.0, 270.0, material);
    DuctCore_SetRouteAttrKind(2);
    MakeInclineElbow(slots[2], false, shape, junctionShape, whisker, down ? legDeg : backDeg,
                     elbowPoint, down ? armEnds[2] : armEnds[4], down ? armEnds[3] : armEnds[5],
                     kSingleLine, 0, descending, 0);
    AskElbowTableFor(names, 2, shape, 180.0, 270.0, material);
    return 0;
}

int tarvo::duct::UpInclineElbowList(const LevelChangeContext& context, bool descending)
{
    // Gives the attribute kind of the upward incline elbow; the downward one takes 3 minus it, so
    // the two share kinds 1 and 2 without clashing. Only a descending route with reverse side
    // exchanges them.
    return context.reverseSide && descending ? 2 : 1;
}

// Places the corner elbow in slot 0, the upward and downward incline elbows in 1 and 2, and, where
// a rectangular size changes under side shift, a reducer in 3. The order matters: the elbow's arm
// end can decide where the joint moves, the incline elbows stand at the moved joint, and the
// reducer is measured from their arms.
int DuctCore_MakeTwoLegPieces(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                              int descending, int& movedJoint, host::Point3d& joint,
                              const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                              LevelArmEnds& armEnds, int drawingMode, int material,
                              int branchStyle, const LevelChangeContext& context,
                              PieceTableNames* names)
{
    using namespace tarvo::duct;
    ClearPreviewSlots(slots);
    // Reset on each call, so the caller reads 1 only if this call moved the joint.
    movedJoint = 0;
    // Rounded because the angle tests below compare exactly with 0, 90, 180 and 270; a tiny
    // residue from the geometry would turn a square corner into an oblique one.
    const double alpha = DuctCore_Round3(tarvo::duct::DirectionFrom(joint, legPoint1));
    const double beta = DuctCore_Round3(tarvo::duct::DirectionFrom(joint, legPoint2));
    const double difference = std::abs(alpha - beta);
    const int legClass = LegAngleClass(alpha, beta, difference, context.heightChange);
    const bool down = descending != 0;

    // Only the corner symbols' elbow is wanted here.
    MakeCornerElbowOnly(slots[0], shape, junctionShape, whisker, legPoint1, joint, legPoint2,
                        armEnds[0], armEnds[1], drawingMode, material);
    AskElbowTableFor(names, 0, shape, alpha, beta, material);

    const bool oblique = AreOblique(difference);
    // Worked out from the legs as seen from the corner, before the joint may move; the elbows keep
    // these directions at the new point.
    const InclineElbowDirections directions =
        CornerInclineDirections(shape, down, alpha, beta, context);
    if (shape != 0 && oblique) {
        // The level change moves off the corner along the second leg.
        if (drawingMode == kSingleLine) {
            // With a scaled symbol length of 50 the level change lands 100 from the corner.
            joint = PointAlong(joint, 2.0 * ScaledSymbolLength(), beta);
        } else {
            double reach = 0.0;
            (void)DuctCore_CalcVerticalElbowReach(shape, material, reach);
            // Starts from the corner elbow's second arm end, not from the corner, so the elbow
            // above must already have been made. The added reach leaves room for the vertical
            // elbow.
            joint = PointAlong(armEnds[1], reach, beta);
        }
        movedJoint = 1;
    }

    const int upSlot = UpInclineElbowList(context, down);
    // The kind may change, but the slot does not: the upward elbow stays in slot 1 and the
    // downward one in slot 2, so callers can rely on the slots for the type.
    DuctCore_SetRouteAttrKind(upSlot);
    MakeInclineElbow(slots[1], true, shape, junctionShape, whisker, directions.upDeg, joint,
                     armEnds[2], armEnds[3], drawingMode, material, descending, legClass);
    AskElbowTableFor(names, 1, shape, 180.0, 270.0, material);
    DuctCore_SetRouteAttrKind(3 - upSlot);
    MakeInclineElbow(slots[2], false, shape, junctionShape, whisker, directions.downDeg, joint,
                     armEnds[4], armEnds[5], drawingMode, material, descending, legClass);
    AskElbowTableFor(names, 2, shape, 180.0, 270.0, material);

    // Round ducts are excluded even with side shift on. When the condition fails, slot 3 stays
    // null and armEnds[6] and [7] are not written here.
    if (shape != 0 && context.sideShift && SizeChangesAtCorner())
        PlaceCornerReducer(slots, shape, junctionShape, whisker, down, joint, directions,
                           armEnds, drawingMode, material, branchStyle, context, names);
    return 0;
}

int DuctCore_MakeThreeLegPieces(PreviewSlots& slots, int shape, int junctionShape, int whisker,
                                int descending, host::Point3d& joint,
                                const host::Point3d& legPoint1, const host::Point3d& legPoint2,
                                const host::Point3d& legPoint3, LevelArmEnds& armEnds,
                                int drawingMode, int material, int teeKind, int branchStyle,
                                const LevelChangeContext& context, PieceTableNames* names)
{
    tarvo::duct::JunctionRules rules;
    // Either a section document with reverse side on or a height change is enough; a section
    // document alone still gets the tee with its stub. For round ducts the value makes no
    // difference.
    rules.riserForRectangular =
        (context.sectionDocument && context.reverseSide) || context.heightChange;
    rules.replaceSizes = context.nextSize && context.reverseSide;
    // Set for this routine only, so branch style 3 leaves the caller's joint at the tee here,
    // while DuctCore_PlaceRiserJunctionPieces moves it.
    rules.keepJointForStyle3 = true;
    return tarvo::duct::MakeJunctionPieces(slots, shape, junctionShape, whisker, descending, joint,
                                           legPoint1, legPoint2, legPoint3, armEnds, drawingMode,
                                           material, teeKind, branchStyle, rules, names);
}

int DuctCore_PlaceRiserJunctionPieces(PreviewSlots& slots, int shape, int junctionShape,
                                      int whisker, int descending, host::Point3d& joint,
                                      const host::Point3d& legPoint1,
                                      const host::Point3d& legPoint2,
                                      const host::Point3d& legPoint3, LevelArmEnds& armEnds,
                                      int drawingMode, int material, int teeKind,
                                      int branchStyle, PieceTableNames* names)
{
    // The empty rules leave every special case off, so engine switches have no say here: the
    // incline elbows use the current sizes, and only a round duct gets the riser tee.
    return tarvo::duct::MakeJunctionPieces(slots, shape, junctionShape, whisker, descending, joint,
                                           legPoint1, legPoint2, legPoint3, armEnds, drawingMode,
                                           material, teeKind, branchStyle, {}, names);
}
