// The point a route goes back to beside a hopper symbol: the crossing of the joined piece's axis
// with the hopper's, found from the last step and the route object before it; and the undo of
// a piece drawn from a hopper, which starts the drag again there.
#include "route_commit_fixture.h"
#include "route_drag_harness.h"

#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_hopper.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class RouteHopperTest : public RouteCommitTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteCommitTest::SetUp());
        drag->Data().drag = drag.get();
        (void)DuctCore_MakeDragLine({0, 0, 0}, {100, 0, 0}, &drag->Data(), &Palette());
        symbols = tarvo_test::BuildSampleDuctSymbols(*duct);
        // The hopper RBH-H01 runs from (3800, 0) to (4200, 0).
        oblique = duct->DuctPiece(L"RT-HP1", {3000, -1000, 0}, {3600, -400, 0}, 400, 300, 2500);
        level = duct->DuctPiece(L"RT-HP2", {4200, 300, 0}, {5000, 300, 0}, 400, 300, 2500);
    }

    tarvo_test::SampleDuctSymbols symbols;
    host::ObjectId oblique;  // its axis meets the hopper's at (4000, 0)
    host::ObjectId level;    // parallel to the hopper
};

TEST_F(RouteHopperTest, ThePointMovesToTheCrossingOfThePieceAndHopperAxes)
{
    struct Case {
        const char* what;
        int mode;
        host::ObjectIdList steps;
        host::ObjectIdList routeObjects;
        int result;
    };
    const host::ObjectId hopper = symbols.reducer;
    const Case cases[] = {
        {"mode 2: piece placed after the hopper it started from", 2, {oblique}, {hopper, oblique},
         0},
        {"mode 1: hopper placed after the piece", 1, {oblique, hopper}, {oblique, hopper}, 0},
        {"mode 2: the axes are parallel", 2, {level}, {hopper, level}, -1},
        {"mode 2: joined to an elbow, no hopper", 2, {oblique}, {run.elbow, oblique}, -1},
        {"mode 1: the last step is a piece", 1, {hopper, oblique}, {hopper, oblique}, -1},
        {"mode 2: the piece is the route's first object", 2, {oblique}, {oblique}, -1},
        {"an unknown mode", 3, {oblique}, {hopper, oblique}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d point{10, 20, 0};
        EXPECT_EQ(duct::AdjustPointAtHopper(c.mode, c.steps, c.routeObjects, point), c.result);
        const host::Point3d expected = c.result == 0 ? host::Point3d{4000, 0, 0}
                                                     : host::Point3d{10, 20, 0};
        EXPECT_LT(point.DistanceTo(expected), 0.01) << point.x << "," << point.y;
    }
}

TEST_F(RouteHopperTest, ThePalettesEntryReadsItsOwnLists)
{
    duct::CommittedParts(Palette()) = {oblique};
    Palette().m_routePieceIds = {symbols.reducer, oblique};
    host::Point3d point{};
    EXPECT_EQ(DuctCore_AdjustPointAtHopper(2, &Palette(), point), 0);
    EXPECT_LT(point.DistanceTo({4000, 0, 0}), 0.01);
    EXPECT_EQ(DuctCore_AdjustPointAtHopper(2, nullptr, point), -1);
}

TEST_F(RouteHopperTest, UndoingAPieceDrawnFromAHopperStartsAgainOnTheHoppersAxis)
{
    duct::CommittedParts(Palette()) = {oblique};
    Palette().m_routePieceIds = {symbols.reducer, oblique};
    RouteDragHarness harness(*drag, Palette(), Palette().m_routePieceIds);
    (void)harness.Run(UndoStep());
    EXPECT_TRUE(oblique.IsErased());
    EXPECT_FALSE(symbols.reducer.IsErased());
    EXPECT_EQ(Palette().m_routePieceIds, (host::ObjectIdList{symbols.reducer}));
    const auto* line = dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->Start().DistanceTo({4000, 0, 0}), 0.01)
        << "not the piece's own start (3000, -1000)";
    EXPECT_LT(drag->m_basePoint.DistanceTo({4000, 0, 0}), 0.01);
}

}  // namespace
}  // namespace tarvo::testing
