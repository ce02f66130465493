// The join of the dragged duct to a located route piece: the joint code for open and closed
// targets at the same and at other heights, of the same and of other sizes and shapes; the
// points handed back; the size taken into the current duct sizes; and nothing written when the
// points or the route group are missing.
#include "tarvo/duct/fitting/route_join_piece.h"

#include "duct_route_builder.h"
#include "duct_run_fixture.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// Build draws the pieces and sets the engine state, and Join makes the call and returns what it
// wrote. Build, or the same setup by hand, has to come first, because Join passes the last piece
// and the call works from the located object in the engine state.
class RouteJoinPieceTest : public RouteDrawingTest {
protected:
    // The target RT-T01 (0,0)-(1000,0), 400 x 200 at level 2500, in a route group with a fitting
    // at its second end (and, for a closed target, one at its first end too); the new duct's
    // last piece ends at (1500, 800).
    void Build(bool closed)
    {
        // A test may call Build repeatedly; each call replaces the builder, the target and the
        // last piece.
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        target = duct->DuctPiece(L"RT-T01", {0, 0, 0}, {1000, 0, 0}, 400, 200, 2500);
        host::ObjectIdList members{target};
        // The fitting's first point lies on the target's end at (1000, 0), which makes that end
        // taken and leaves (0, 0) free in the open form.
        members.push_back(duct->Fitting(L"RBL-E01", {1100, 0, 0}, {{1000, 0, 0}, {1100, 100, 0}},
                                        {}, 400, 200, 2500));
        if (closed)
            members.push_back(duct->Fitting(L"RBL-E02", {-100, 0, 0}, {{0, 0, 0}, {-100, 100, 0}},
                                            {}, 400, 200, 2500));
        duct->Group(L"*", members);
        last = duct->DuctPiece(L"RT-N01", {1500, 800, 0}, {1500, 1500, 0}, 400, 200, 2500);

        // The current duct starts out equal to the target in shape, area (400 x 200 = 80000),
        // level and sizes, so a test has to change just the one value it is about.
        duct::DuctEngineState& engine = duct::DuctEngine();
        engine.route.LocatedObject = target;
        engine.route.RectangularShape = 1;
        engine.route.PieceArea = 400 * 200;
        engine.route.StartHeight = 2500;
        engine.fittingSizeSet = {400, 200, 0, 400, 200, 0, 0};
        // Cleared so that a true value after the call can only come from that call.
        engine.routeJoin = false;
    }
    void TearDown() override
    {
        // The builder was made on the fixture's database, so it goes before the base class tears
        // down.
        duct.reset();
        RouteDrawingTest::TearDown();
    }

    // The start values are ones no expected result uses, so an output that still holds them was
    // not written.
    struct Outcome {
        int code = -99;
        int heightDiffers = -99;
        host::Point3d first{-1, -1, -1}, second{-1, -1, -1}, third{-1, -1, -1};
    };
    // The call is expected to return -1 in every test here, also where it writes nothing, so only
    // the outputs tell the outcomes apart.
    Outcome Join()
    {
        Outcome out;
        dragdata drag;
        // The foot of this point on the target's line is (200, 0), 200 from one end and 800 from
        // the other. It matters when no fitting decides which end is free.
        drag.point = host::Point3d(200, 50, 0);
        EXPECT_EQ(-1, DuctCore_DragJoinRoutePiece(&drag, {last}, nullptr, 0, out.code, drag.point,
                                                  out.first, out.second, out.third, 0,
                                                  out.heightDiffers));
        return out;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
    host::ObjectId target, last;
};

// Each case rebuilds the drawing, changes one property of the new duct and checks the code with
// the points. Where a change is tried on both forms, the closed target's code is one above the
// open one's: 0 and 1, 4 and 5, 6 and 7, 9 and 10.
TEST_F(RouteJoinPieceTest, JointCodesAtOpenAndClosedTargets)
{
    enum Change { kNone, kLevel150, kLevel1500, kArea, kRound };
    const struct {
        const char* what;
        bool closed;
        Change change;
        int code;
        int heightDiffers;
        bool joined;
    } cases[] = {
        {"open, same height and size: no joint", false, kNone, 0, 0, false},
        {"open, a rise of 150 between ducts 200 high: the ranges overlap", false, kLevel150, 19, 1,
         true},
        {"open, a rise of 1500: two elbows", false, kLevel1500, 4, 1, true},
        {"open, another size", false, kArea, 6, 0, true},
        {"open, a round duct at a rectangular target: shape only", false, kRound, 9, 0, true},
        {"closed, same height and size", true, kNone, 1, 0, false},
        {"closed, a rise", true, kLevel1500, 5, 1, true},
        {"closed, another size", true, kArea, 7, 0, true},
        {"closed, a round duct: shape only", true, kRound, 10, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.closed);
        duct::DuctEngineState& engine = duct::DuctEngine();
        // The target spans 2500 to 2700 and the new duct 2650 to 2850, so they share 50.
        if (c.change == kLevel150)
            engine.route.StartHeight = 2650;
        // From 4000 the new duct lies 1300 above the target's top at 2700, so the ranges are
        // apart.
        if (c.change == kLevel1500)
            engine.route.StartHeight = 4000;
        // Only the area changes, to 150000 against 80000; the widths and heights in the size set
        // still match, so the area alone has to bring the size joint.
        if (c.change == kArea)
            engine.route.PieceArea = 500 * 300;
        if (c.change == kRound) {
            // A round duct's level is its centre: the rectangular target's centre height.
            engine.route.RectangularShape = 0;
            // The target's bottom at 2500 plus half its height of 200 gives 2600, so no height
            // difference is reported and the shape alone decides the code.
            engine.route.StartHeight = 2600;
        }
        const Outcome out = Join();
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.heightDiffers, c.heightDiffers);
        // The flag stays false for the plain codes 0 and 1 and is set for every code that needs a
        // joint.
        EXPECT_EQ(engine.routeJoin, c.joined);
        EXPECT_EQ(engine.route.ShapeSwitch, c.change == kRound ? 1 : 0);
        if (c.change == kLevel1500) {
            EXPECT_EQ(engine.preview.levelFlag, c.closed ? 0 : 1)
                << "the target lies below the start";
        }
        // This is the end of the new duct that faces the target.
        const host::Point3d g0(1500, 800, 0);
        // A closed target hands back both its ends and then the new duct's end. An open one hands
        // back its taken end and the new duct's end, and leaves the third point unwritten.
        if (c.closed) {
            EXPECT_TRUE(SamePoint(out.first, host::Point3d(0, 0, 0)));
            EXPECT_TRUE(SamePoint(out.second, host::Point3d(1000, 0, 0)));
            EXPECT_TRUE(SamePoint(out.third, g0));
        } else {
            EXPECT_TRUE(SamePoint(out.first, host::Point3d(1000, 0, 0)))
                << "the end the fitting touches; the new duct meets the free one";
            EXPECT_TRUE(SamePoint(out.second, g0));
            EXPECT_TRUE(SamePoint(out.third, host::Point3d(-1, -1, -1)));
        }
        // Build does not reset this switch, so a round case would otherwise leave it set for the
        // next one.
        engine.route.ShapeSwitch = 0;
    }
}

TEST_F(RouteJoinPieceTest, AnotherSizeGoesIntoThePieceBeforeTheJoint)
{
    Build(false);
    duct::DuctEngineState& engine = duct::DuctEngine();
    engine.route.PieceArea = 500 * 300;
    // The A sizes start at 500 x 300 and must come back as the target's 400 x 200, while the B
    // sizes stay as set.
    engine.fittingSizeSet.widthA = 500;
    engine.fittingSizeSet.heightA = 300;
    (void)Join();
    EXPECT_EQ(engine.fittingSizeSet.widthA, 400);
    EXPECT_EQ(engine.fittingSizeSet.heightA, 200);
    EXPECT_EQ(engine.fittingSizeSet.widthB, 400) << "the new duct keeps its size";

    // Building again brings the area back to 80000, equal to the target's, so only the width of
    // 300 against 400 can give code 6.
    Build(false);
    engine.fittingSizeSet.widthB = 300;
    engine.fittingSizeSet.widthA = 300;
    EXPECT_EQ(Join().code, 6) << "same area, another width";
    EXPECT_EQ(engine.fittingSizeSet.widthA, 400);
}

TEST_F(RouteJoinPieceTest, WithoutFittingsTheFarEndFromTheDragsCornerIsHandedBack)
{
    // Set up by hand, because Build always puts a fitting at the second end; here the group holds
    // the target alone and both ends are free.
    duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    target = duct->DuctPiece(L"RT-T01", {0, 0, 0}, {1000, 0, 0}, 400, 200, 2500);
    duct->Group(L"*", {target});
    last = duct->DuctPiece(L"RT-N01", {1500, 800, 0}, {1500, 1500, 0}, 400, 200, 2500);
    duct::DuctEngine().route.LocatedObject = target;
    duct::DuctEngine().route.RectangularShape = 1;
    duct::DuctEngine().route.PieceArea = 400 * 200;
    duct::DuctEngine().route.StartHeight = 2500;
    duct::DuctEngine().fittingSizeSet = {400, 200, 0, 400, 200, 0, 0};
    const Outcome out = Join();
    EXPECT_EQ(out.code, 0);
    EXPECT_TRUE(SamePoint(out.first, host::Point3d(1000, 0, 0)))
        << "the cursor's foot (200, 0) is nearer L";
}

TEST_F(RouteJoinPieceTest, MissingPointsOrGroupsLeaveTheOutputsAsTheyWere)
{
    // Everything but the located object is valid, so that object alone is the reason nothing is
    // written.
    Build(false);
    // A pipe piece: grouped, if at all, in no duct route group.
    const host::ObjectId ungrouped = duct->Piece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 1);
    const host::ObjectId oneMark = duct->PartAt(L"RBS-001", {0, 900, 0}, {{0, 900, 0}}, 2);
    // In turn: a piece in no duct route group, a part with a single point where two ends are
    // needed, and the null id.
    for (const host::ObjectId located : {ungrouped, oneMark, host::ObjectId()}) {
        duct::DuctEngine().route.LocatedObject = located;
        const Outcome out = Join();
        EXPECT_EQ(out.code, -99);
        EXPECT_EQ(out.heightDiffers, -99);
        EXPECT_TRUE(SamePoint(out.first, host::Point3d(-1, -1, -1)));
    }
    // The valid target is put back so that the empty piece list is the only thing missing. Join
    // cannot be used, as it always passes the last piece.
    duct::DuctEngine().route.LocatedObject = target;
    Outcome out;
    dragdata drag;
    EXPECT_EQ(-1,
              DuctCore_DragJoinRoutePiece(&drag, {}, nullptr, 0, out.code, drag.point, out.first,
                                          out.second, out.third, 0, out.heightDiffers));
    EXPECT_EQ(out.code, -99) << "no route piece yet";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// In a section drawing the height test is the plan comparison across the view direction, and
// its side gives the level relation.
class SectionRouteJoinTest : public LinkedDrawingsTest {};

TEST_F(SectionRouteJoinTest, ThePlanPositionsDecideTheHeightAndTheLevelRelation)
{
    // In the coaxial row -5 is the value set before the call, so it expects the level relation to
    // be left unwritten.
    const struct {
        const char* what;
        double lastPlanX, targetPlanX;
        int heightDiffers, levelFlag;
    } cases[] = {
        {"coaxial in the plan", 100, 100, 0, -5},
        {"the new duct at the smaller x (free direction)", 100, 600, 1, 0},
        {"the new duct at the larger x", 600, 100, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId target, last;
        {
            const EditLocks locks(*this);
            tarvo_test::DuctRouteBuilder section(sectionA->GetDatabase());
            target = section.DuctPiece(L"RT-T01", {0, 0, 0}, {1000, 0, 0}, 400, 200, 2500);
            section.Group(L"*", {target});
            last = section.DuctPiece(L"RT-N01", {1500, 800, 0}, {1500, 1500, 0}, 400, 200, 2500);
            // Both ends of a plan piece are the same point and y is 0 for both pieces, so their x
            // values alone differ.
            const host::ObjectId lastPlan =
                planParts->Piece(L"RT-001", {c.lastPlanX, 0, 0}, {c.lastPlanX, 0, 0}, 2);
            const host::ObjectId targetPlan =
                planParts->Piece(L"RT-002", {c.targetPlanX, 0, 0}, {c.targetPlanX, 0, 0}, 2);
            // The links tie each section piece to its plan counterpart; the plan positions can
            // reach the comparison only through them.
            ASSERT_EQ(KxceComn_SetPlane(lastPlan, last, nullptr, kPlaneLinkApp), 0);
            ASSERT_EQ(KxceComn_SetPlane(targetPlan, target, nullptr, kPlaneLinkApp), 0);
        }
        duct::DuctEngineState& engine = duct::DuctEngine();
        engine.route.LocatedObject = target;
        engine.route.RectangularShape = 1;
        engine.route.PieceArea = 400 * 200;
        // This equals the target's level, so a reported height difference can come only from the
        // plan positions.
        engine.route.StartHeight = 2500;
        engine.fittingSizeSet = {400, 200, 0, 400, 200, 0, 0};
        engine.preview.levelFlag = -5;
        MakeCurrent(*sectionA);
        int code = -99, heightDiffers = -99;
        host::Point3d first, second, third;
        dragdata drag;
        EXPECT_EQ(-1, DuctCore_DragJoinRoutePiece(&drag, {last}, nullptr, 0, code, drag.point,
                                                  first, second, third, 0, heightDiffers));
        EXPECT_EQ(heightDiffers, c.heightDiffers);
        // The plan positions lie 500 apart, yet the code is the one for overlapping ranges, not
        // the 4 of two elbows, since both ducts have level 2500 in the section.
        EXPECT_EQ(code, c.heightDiffers != 0 ? 19 : 0) << "open, no level step in the section";
        EXPECT_EQ(engine.preview.levelFlag, c.levelFlag);
        // The call has to leave the section drawing current, whatever it reads from the plan.
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        MakeCurrent(*plan);
    }
}

}  // namespace
}  // namespace tarvo::testing
