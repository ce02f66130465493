// Flexible-duct symbol contents from the shape program.
#include "tarvo/flexduct/symbols/flex_group_fillers.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"
#include "tarvo/duct/symbols/shape_groups_drawing.h"
#include "tarvo/flexduct/symbols/flex_angle_routines.h"
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"
#include "tarvo/flexduct/symbols/flex_stand_elbow_drawings.h"
#include "tarvo/flexduct/symbols/flex_straight_drawings.h"
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include "host/db/block_record.h"

#include <functional>
#include <initializer_list>

namespace {

using host::Point3d;

// One subtraction is enough for inputs under 720: a direction below 360 plus the 180 of the rules
// gives at most just under 540. 360 itself becomes 0, 725 would become 365, and a negative angle
// passes through unchanged.
double Below360(double angleDeg)
{
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

// Compares truth values, not numbers, so 2 and 1 agree while 2 and 0 do not.
bool Agree(int a, int b)
{
    return (a != 0) == (b != 0);
}

// Reads the shared engine state at the moment of the call, so a rule that uses it sees the value
// as it stands after the calculator has run.
int StartConnected()
{
    return tarvo::duct::flex::KDuctEngine().startConnected;
}

// The common steps: the calculator asked; on success the group drawn and its first two
// connection points taken, then angleRule sets the angle from the call as the calculator left
// it; without a shape the hand-drawn content. The group is freed on every path. true when drawn
// from the group.
bool FillFromGroup(host::BlockRecord& block, KDuctShapeCall& call, Point3d& c1, Point3d& c2,
                   const std::function<void()>& handDrawn,
                   const std::function<void(const KDuctShapeCall&)>& angleRule)
{
    (void)block.SetOrigin(Point3d());
    // Must come first: the success value, the group list, and the flag and directions that the
    // angle rule reads are all taken from the call after this.
    KDuctCore_CalcFillShape(call);
    bool drawn = false;
    // The angle rule is not run on this branch, so the caller's angle keeps its old value unless
    // the filler sets it, as the elbow filler does with the false return.
    if (call.success == 0) {
        handDrawn();
    } else {
        std::vector<Point3d> points;
        (void)KDuctCore_DrawGroupsIntoBlock(block, call.groups, points);
        // A group with fewer than two connection points still counts as drawn: c1 and c2 then keep
        // the values the caller passed in, and the angle is set all the same.
        if (points.size() >= 2) {
            c1 = points[0];
            c2 = points[1];
        }
        angleRule(call);
        drawn = true;
    }
    // Freed only after the drawing and the angle rule, since both are handed the call while its
    // list is still alive.
    KXFreeGroupAll(&call.groups);
    return drawn;
}

// Draws the group when the calculator made one, the connection points into points; false (and
// nothing drawn) when it did not. The group is freed.
bool DrawCalculatedGroup(host::BlockRecord& block, KDuctShapeCall& call,
                         std::vector<Point3d>& points)
{
    // The block's origin is not set here, unlike in FillFromGroup; the tee and cross fillers do
    // that themselves before calling.
    KDuctCore_CalcFillShape(call);
    const bool made = call.success != 0;
    if (made)
        (void)KDuctCore_DrawGroupsIntoBlock(block, call.groups, points);
    KXFreeGroupAll(&call.groups);
    return made;
}

// Works through pointers, so the caller's own points are changed in place. An angle of exactly 0
// leaves them untouched.
void TurnAboutOrigin(std::initializer_list<Point3d*> points, double angleDeg)
{
    if (angleDeg == 0.0)
        return;
    for (Point3d* p : points)
        (void)RootComn_2PointRotation(Point3d(), *p, angleDeg);
}

// Sets only the fields common to the kinds. The meaning of the value slots depends on the kind:
// values[2] is the kind for a hopper, the mode for an offset and the round-branch value for a tee,
// so a new filler must follow its own calculator's layout.
KDuctShapeCall CallOf(KDuctFillKind kind, int rect, int forked, int whisker)
{
    KDuctShapeCall call;
    call.kind = kind;
    call.rect = rect;
    call.forked = forked;
    call.whisker = whisker;
    return call;
}

}  // namespace

int KDuctCore_DrawGroupsIntoBlock(host::BlockRecord& block, const KXGroup* groups,
                                  std::vector<Point3d>& points)
{
    tarvo::duct::GroupDrawingRules rules;
    rules.wholeDegreeAngles = true;
    rules.connectMarkers = false;
    rules.skipRecordNodes = false;
    return tarvo::duct::DrawShapeGroupsByRules(block, groups, &points, rules);
}

void KDuctCore_CollectGroupConnectPoints(const KXGroup* groups, std::vector<Point3d>& points)
{
    (void)DuctCore_GetGroupConnectPoints(groups, points);
}

// With startConnected and flag both set and d3 = 270, the sum 450 comes back as 90; with both
// clear the result is simply d2.
double KDuctCore_RiserDownTeeAngle(int flag, int startConnected, double d1, double d2, double d3)
{
    if (startConnected == 0)
        return Below360(flag != 0 ? d1 : d2);
    return Below360(flag != 0 ? d3 + 180.0 : d1);
}

// With startConnected and flag both clear and d3 = 200, the sum 380 comes back as 20; d1 plays no
// part in that case.
double KDuctCore_RiserUpTeeAngle(int flag, int startConnected, double d1, double d3)
{
    if (startConnected == 0)
        return Below360(flag != 0 ? d1 + 180.0 : d3 + 180.0);
    return Below360(flag != 0 ? d1 : d3);
}

// Only rect 1 counts as rectangular. With flag and startConnected both set and d = 270,
// rectangular gives 90, whereas round ignores startConnected and gives 270.
double KDuctCore_InclineElbowAngle(int rect, int flag, int startConnected, double d)
{
    const bool turn = rect == 1 ? Agree(flag, startConnected) : flag == 0;
    return Below360(turn ? d + 180.0 : d);
}

// For d = 45, flag 1 with startConnected 0 gives 45, and flag 0 with startConnected 0 gives 225.
double KDuctCore_RouteFittingAngle(int flag, int startConnected, double d)
{
    return Below360(Agree(flag, startConnected) ? d + 180.0 : d);
}

// For d = 180 a clear flag gives 360, which is brought back to 0; a set flag leaves 180.
double KDuctCore_FlagClearTurnAngle(int flag, double d)
{
    return Below360(flag == 0 ? d + 180.0 : d);
}

// The answer depends on the engine's current and shown sizes at the time of the call, so both must
// be set beforehand.
int KDuctCore_IsHopperSmallerEnd(int rect)
{
    const auto& state = tarvo::duct::flex::KDuctEngine();
    int smaller = 0;
    KDuctCore_IsSizeSmaller(rect == 1 ? 1 : 0, state.current.width, state.current.height,
                            state.current.diameter, state.shown.width, state.shown.height,
                            state.shown.diameter, smaller);
    return smaller;
}

int KDuctCore_FillElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                             double d2, Point3d& c1, Point3d& c2, double& angleDeg, int variant)
{
    KDuctShapeCall call = CallOf(KDuctFillKind::Elbow, rect, forked, whisker);
    call.d[0] = d1;
    call.d[1] = d2;
    call.values[0] = variant;
    // Written only by the hand-drawn lambda; when the group is drawn the filler returns 0.
    int result = 0;
    const bool fromGroup = FillFromGroup(
        block, call, c1, c2,
        [&] { result = KDuctCore_DrawElbowSymbol(block, rect, forked, whisker, d1, d2, c1, c2); },
        [&](const KDuctShapeCall& done) { angleDeg = Below360(done.angleDeg); });
    // The hand-drawn elbow is drawn from d1 and d2 themselves, so it needs no further turn on
    // insertion. The group's points come in the group's own orientation and must be turned by the
    // same angle the caller will insert with.
    if (!fromGroup) {
        angleDeg = 0.0;
    } else if (angleDeg != 0.0) {
        (void)RootComn_2PointRotation(Point3d(), c1, angleDeg);
        (void)RootComn_2PointRotation(Point3d(), c2, angleDeg);
    }
    return result;
}

// The smallerEnd argument reaches only the calculator; the hand-drawn hopper takes its smaller end
// from the engine's sizes. Unlike the elbow's, c1 and c2 are not turned by the angle here, and the
// drawing's result is dropped in favour of 0.
int KDuctCore_FillHopperBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                              int smallerEnd, double directionDeg, Point3d& c1, Point3d& c2,
                              double& angleDeg, int value1, int value2, int kind)
{
    KDuctShapeCall call = CallOf(KDuctFillKind::Hopper, rect, forked, whisker);
    call.d[0] = directionDeg;
    call.flag = smallerEnd;
    call.values[0] = value1;
    call.values[1] = value2;
    call.values[2] = kind;
    (void)FillFromGroup(
        block, call, c1, c2,
        [&] {
            (void)KDuctCore_DrawHopperSymbol(block, KDuctCore_IsHopperSmallerEnd(rect),
                                             directionDeg, kind, c1, c2);
        },
        [&](const KDuctShapeCall& done) {
            // Uses the flag and direction held in the call after calculation, not the arguments,
            // so a change the calculator makes to them carries into the angle.
            angleDeg = KDuctCore_FlagClearTurnAngle(done.flag, done.d[0]);
        });
    return 0;
}

int KDuctCore_FillVerticalElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                     int down, double directionDeg, Point3d& c1, Point3d& c2,
                                     double& angleDeg, int variant)
{
    KDuctShapeCall call = CallOf(KDuctFillKind::VerticalElbow, rect, forked, whisker);
    call.d[0] = directionDeg;
    call.flag = down;
    call.values[0] = variant;
    (void)FillFromGroup(
        block, call, c1, c2,
        [&] {
            (void)KDuctCore_DrawVerticalElbowSymbol(block, rect, forked, whisker, down,
                                                    directionDeg, c1, c2);
        },
        [&](const KDuctShapeCall& done) {
            // With down and startConnected both set and a direction of 90 the angle is 270; if
            // only one of them is set it stays 90.
            angleDeg = KDuctCore_RouteFittingAngle(done.flag, StartConnected(), done.d[0]);
        });
    return 0;
}

int KDuctCore_FillOffsetBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                              int sideValue, double directionDeg, int mode, Point3d& c1,
                              Point3d& c2, double& angleDeg, int value1, int value2)
{
    KDuctShapeCall call = CallOf(KDuctFillKind::Offset, rect, forked, whisker);
    call.d[0] = directionDeg;
    // The side value doubles as the flag of the angle rule: side value 0 with direction 200 gives
    // 380, hence 20, while any non-zero side value keeps 200.
    call.flag = sideValue;
    call.values[0] = value1;
    call.values[1] = value2;
    call.values[2] = mode;
    (void)FillFromGroup(
        block, call, c1, c2,
        [&] { (void)KDuctCore_DrawOffsetSymbol(block, sideValue, directionDeg, mode, c1, c2); },
        [&](const KDuctShapeCall& done) {
            angleDeg = KDuctCore_FlagClearTurnAngle(done.flag, done.d[0]);
        });
    return 0;
}

// The angle comes from the directionDeg argument rather than from the call, and the kind never
// adds a half turn.
int KDuctCore_FillTransitionBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                  int kind, double directionDeg, Point3d& c1, Point3d& c2,
                                  double& angleDeg, int value1, int value2, int value3)
{
    KDuctShapeCall call = CallOf(KDuctFillKind::Transition, rect, forked, whisker);
    call.d[0] = directionDeg;
    call.flag = kind;
    call.values[0] = value1;
    call.values[1] = value2;
    call.values[2] = value3;
    (void)FillFromGroup(
        block, call, c1, c2,
        [&] { (void)KDuctCore_DrawTransitionSymbol(block, kind, directionDeg, c1, c2); },
        [&](const KDuctShapeCall&) { angleDeg = Below360(directionDeg); });
    return 0;
}

int KDuctCore_FillTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                           double d2, double d3, Point3d& c1, Point3d& c2, Point3d& c3,
                           double& angleDeg, int armValue, int style, int kind, int roundBranch)
{
    (void)block.SetOrigin(Point3d());
    KDuctShapeCall call = CallOf(KDuctFillKind::Tee, rect, forked, whisker);
    call.d[0] = d1, call.d[1] = d2, call.d[2] = d3;
    call.values[0] = style, call.values[1] = kind, call.values[2] = roundBranch;
    std::vector<Point3d> points;
    // The group list is already freed when this returns, on both outcomes, so leaving early here
    // leaks nothing. armValue matters only to the single-line drawing.
    if (!DrawCalculatedGroup(block, call, points)) {
        angleDeg = 0.0;
        return KDuctCore_DrawTeeSingleLine(block, rect, forked, whisker, d1, d2, d3, c1, c2, c3,
                                           armValue);
    }
    angleDeg = call.angleDeg;
    // The group lists the leg that becomes c3 first, so the points are taken in the order 1, 2, 0.
    // With fewer than three the caller's values stay and go through the turn and the sort below.
    if (points.size() >= 3) {
        c1 = points[1];
        c2 = points[2];
        c3 = points[0];
    }
    // The turn has to precede the sort, which matches the points to directions and so needs them
    // in their final orientation.
    TurnAboutOrigin({&c1, &c2, &c3}, angleDeg);
    (void)KDuctCore_SortLegsByAngle(3, call.d[0], call.d[1], call.d[2], 0.0, Point3d(), &c1, &c2,
                                    &c3, nullptr);
    return 0;
}

// There is no sort after the turn, unlike for the tee: which leg ends up in which of c1 to c4
// rests entirely on the order of the group's connection points.
int KDuctCore_FillCrossBlock(host::BlockRecord& block, int rect, int forked, int whisker, double d1,
                             double d2, double d3, double d4, Point3d& c1, Point3d& c2, Point3d& c3,
                             Point3d& c4, double& angleDeg, int kind)
{
    (void)block.SetOrigin(Point3d());
    KDuctShapeCall call = CallOf(KDuctFillKind::Cross, rect, forked, whisker);
    call.d[0] = d1, call.d[1] = d2, call.d[2] = d3, call.d[3] = d4;
    call.values[0] = kind;
    std::vector<Point3d> points;
    if (!DrawCalculatedGroup(block, call, points)) {
        angleDeg = 0.0;
        return KDuctCore_DrawCrossSingleLine(block, rect, forked, whisker, d1, d2, d3, d4, c1, c2,
                                             c3, c4);
    }
    angleDeg = call.angleDeg;
    // The first point in the list goes to c4 and the others move up one place, so points 0, 1, 2,
    // 3 become c4, c1, c2, c3.
    if (points.size() >= 4) {
        c1 = points[1];
        c2 = points[2];
        c3 = points[3];
        c4 = points[0];
    }
    TurnAboutOrigin({&c1, &c2, &c3, &c4}, angleDeg);
    return 0;
}
