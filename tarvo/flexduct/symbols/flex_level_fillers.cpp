// Shape-program fillers of the flexible-duct fittings leaving the level and of the X/Y elbow.
#include "tarvo/flexduct/symbols/flex_level_fillers.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/symbols/flex_45_drawings.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_incline_drawings.h"
#include "tarvo/flexduct/symbols/flex_riser_tee_drawings.h"
#include "tarvo/flexduct/symbols/flex_route_riser_drawings.h"
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace {

using host::Point3d;

// Fills a block definition with one fitting's symbol, from the shape program when its calculator
// succeeds and by hand otherwise. A filler packs its arguments into a shape call and hands it to
// DrawLevelGroup, whose answer picks the branch: true leads on to the insert angle, false to the
// hand-drawn routine. The result is 0 on both branches, so it does not tell a caller which drawing
// was made. Several angle rules also read the engine's start-connected flag, which makes that
// shared state an input besides the arguments and one to be set before the fill.
int LevelStartConnected()
{
    return tarvo::duct::flex::KDuctEngine().startConnected;
}

// Sets only what the fillers have in common. The d entries, flag and values keep KDuctShapeCall's
// defaults until the filler writes them, and the meaning of a values entry depends on the kind:
// values[0] is the style for the riser-up tee but the material for the incline elbows.
KDuctShapeCall LevelCallOf(KDuctFillKind kind, int rect, int forked, int whisker)
{
    KDuctShapeCall call;
    call.kind = kind;
    call.rect = rect;
    call.forked = forked;
    call.whisker = whisker;
    return call;
}

// The common steps: the calculator asked; on success the group drawn and its first two
// connection points taken (true); otherwise nothing drawn (false). The group is freed.
bool DrawLevelGroup(host::BlockRecord& block, KDuctShapeCall& call, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    // The calculator answers through the call itself: success decides the branch here, groups
    // holds the shape to draw, and angleDeg stays readable for the filler afterwards, which the
    // 45-degree tee and the X/Y elbow rely on.
    KDuctCore_CalcFillShape(call);
    const bool made = call.success != 0;
    if (made) {
        std::vector<Point3d> points;
        (void)KDuctCore_DrawGroupsIntoBlock(block, call.groups, points);
        // c1 and c2 change together or not at all. With fewer than two points the shape still
        // counts as made, so true goes back, no hand drawing is added on top and the caller's
        // points stay as they came in.
        if (points.size() >= 2) {
            c1 = points[0];
            c2 = points[1];
        }
    }
    // Runs on both branches and has to follow the drawing, which reads the groups. A filler must
    // not touch call.groups after this function returns.
    KXFreeGroupAll(&call.groups);
    return made;
}

}  // namespace

void KDuctCore_DrawRiserTeeWithPoints(host::BlockRecord& block, int rect, int forked, int whisker,
                                      int upDown, double d1, double d2, double d3, Point3d& c1,
                                      Point3d& c2, Point3d& c3)
{
    (void)KDuctCore_DrawRiserTeeSymbol(block, rect, forked, whisker, upDown, d1, d2, d3);
    const std::vector<Point3d> points = tarvo::duct::BlockConnectPoints(block);
    Point3d* const slots[3] = {&c1, &c2, &c3};
    // Stops at the shorter of the three slots and the points found: with two points c1 and c2 are
    // written and c3 keeps the caller's value, with four the last one is ignored.
    for (std::size_t i = 0; i < 3 && i < points.size(); ++i)
        *slots[i] = points[i];
}

// style, kind and branchKind reach the calculator alone, so the hand-drawn tee does not vary with
// them.
int KDuctCore_FillRiserUpTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                  int upDown, double d1, double d2, double d3, Point3d& c1,
                                  Point3d& c2, Point3d& c3, double& angleDeg, int style, int kind,
                                  int branchKind)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::RiserUpTee, rect, forked, whisker);
    call.d[0] = d1, call.d[1] = d2, call.d[2] = d3;
    call.flag = upDown;
    call.values[0] = style, call.values[1] = kind, call.values[2] = branchKind;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        KDuctCore_DrawRiserTeeWithPoints(block, rect, forked, whisker, upDown, d1, d2, d3, c1, c2,
                                         c3);
        return 0;
    }
    // Reached only after the group was drawn, so a caller that may get the fall-back has to
    // initialise angleDeg itself. The rule takes d1 and d3; d2 plays no part in the angle.
    angleDeg = KDuctCore_RiserUpTeeAngle(upDown, LevelStartConnected(), d1, d3);
    return 0;
}

// material, upDown, swingType and further count only while the calculator makes the shape: the
// hand-drawn elbow receives rect, forked, whisker and d1.
int KDuctCore_FillInclineDownElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                        int material, int upDown, double d1, Point3d& c1,
                                        Point3d& c2, double& angleDeg, int swingType, int further)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::InclineDownElbow, rect, forked, whisker);
    call.d[0] = d1;
    call.flag = upDown;
    call.values[0] = material, call.values[1] = swingType, call.values[2] = further;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_DrawInclineDownElbowSymbol(block, rect, forked, whisker, d1, c1, c2);
        return 0;
    }
    angleDeg = KDuctCore_InclineElbowAngle(rect, upDown, LevelStartConnected(), d1);
    return 0;
}

// Differs from the down filler only in the calculator kind and the hand drawing; the packing and
// the angle rule are the same, so a change to either usually has to be made in both.
int KDuctCore_FillInclineUpElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                      int material, int upDown, double d1, Point3d& c1, Point3d& c2,
                                      double& angleDeg, int swingType, int further)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::InclineUpElbow, rect, forked, whisker);
    call.d[0] = d1;
    call.flag = upDown;
    call.values[0] = material, call.values[1] = swingType, call.values[2] = further;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_DrawInclineUpElbowSymbol(block, rect, forked, whisker, d1, c1, c2);
        return 0;
    }
    angleDeg = KDuctCore_InclineElbowAngle(rect, upDown, LevelStartConnected(), d1);
    return 0;
}

int KDuctCore_FillRouteTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                int material, int upDown, int /*unused*/, double d1, Point3d& c1,
                                Point3d& c2, Point3d& c3, double& angleDeg, int further)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::RouteTee, rect, forked, whisker);
    call.d[0] = d1;
    call.flag = upDown;
    // values[1] stays at its default. The route elbow puts its direction flag there and the
    // 45-degree fillers their swing number, but this tee has nothing to pass in that entry.
    call.values[0] = material, call.values[2] = further;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_DrawRouteTeeSymbol(block, rect, forked, whisker, upDown, d1, c1, c2, c3);
        return 0;
    }
    // c3 has not been written on this path, as DrawLevelGroup takes two points only; just the
    // hand-drawn tee above fills it.
    angleDeg = KDuctCore_RouteFittingAngle(upDown, LevelStartConnected(), d1);
    return 0;
}

int KDuctCore_FillRouteElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                  int material, int upDown, int directionFlag, double d1,
                                  Point3d& c1, Point3d& c2, double& angleDeg)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::RouteElbow, rect, forked, whisker);
    call.d[0] = d1;
    call.flag = upDown;
    // directionFlag goes to the calculator only; the hand-drawn elbow is given upDown and d1 but
    // not this flag.
    call.values[0] = material, call.values[1] = directionFlag;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_DrawRouteElbowSymbol(block, rect, forked, whisker, upDown, d1, c1, c2);
        return 0;
    }
    angleDeg = KDuctCore_RouteFittingAngle(upDown, LevelStartConnected(), d1);
    return 0;
}

int KDuctCore_Fill45ElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                               int upDown, int swingNo, int material, double d1, double d2,
                               Point3d& c1, Point3d& c2, double& angleDeg, int swingType)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::Elbow45, rect, forked, whisker);
    call.d[0] = d1, call.d[1] = d2;
    call.flag = upDown;
    // The swing number takes values[1] and the swing type values[2], whereas the incline elbows
    // carry their swing type in values[1]. The order must match what the calculator reads for this
    // kind.
    call.values[0] = material, call.values[1] = swingNo, call.values[2] = swingType;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_Draw45ElbowSymbol(block, rect, forked, whisker, upDown, swingNo, d1, d2, c1,
                                          c2);
        return 0;
    }
    angleDeg = 0.0;
    return 0;
}

int KDuctCore_Fill45TeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                             int upDown, int swingNo, int material, double d1, double d2, double d3,
                             Point3d& c1, Point3d& c2, Point3d& c3, double& angleDeg, int swingType)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::Tee45, rect, forked, whisker);
    call.d[0] = d1, call.d[1] = d2, call.d[2] = d3;
    call.flag = upDown;
    call.values[0] = material, call.values[1] = swingNo, call.values[2] = swingType;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_Draw45TeeSymbol(block, rect, forked, whisker, upDown, swingNo, d1, d2, d3,
                                        c1, c2, c3);
        angleDeg = 0.0;
        return 0;
    }
    // Takes off one full turn at most: 405 becomes 45 and 360 becomes 0, but 725 would leave 365.
    // The result is therefore below 360 only for a calculator angle under 720, and a negative
    // angle passes unchanged.
    angleDeg = call.angleDeg >= 360.0 ? call.angleDeg - 360.0 : call.angleDeg;
    return 0;
}

int KDuctCore_FillXYElbowBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                               int upDown, int swingNo, int material, double d1, double d2,
                               Point3d& c1, Point3d& c2, double& angleDeg)
{
    KDuctShapeCall call = LevelCallOf(KDuctFillKind::XYElbow, rect, forked, whisker);
    call.d[0] = d1, call.d[1] = d2;
    call.flag = upDown;
    call.values[0] = material, call.values[1] = swingNo;
    if (!DrawLevelGroup(block, call, c1, c2)) {
        (void)KDuctCore_Draw45ElbowSymbol(block, rect, forked, whisker, upDown, swingNo, d1, d2, c1,
                                          c2);
        angleDeg = 0.0;
        return 0;
    }
    angleDeg = call.angleDeg >= 360.0 ? call.angleDeg - 360.0 : call.angleDeg;
    // The group's points belong to the unturned block, so they are turned about its origin by the
    // insert angle to stay on the symbol once it is inserted turned. The other fillers leave this
    // to their callers.
    if (angleDeg != 0.0) {
        (void)RootComn_2PointRotation(Point3d(), c1, angleDeg);
        (void)RootComn_2PointRotation(Point3d(), c2, angleDeg);
    }
    return 0;
}
