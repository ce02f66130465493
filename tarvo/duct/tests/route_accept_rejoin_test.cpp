// The accepted point of a route begun on a fitting or symbol: once its first straight piece is
// committed the fitting is joined to it again, so the piece still meets the fitting's port and
// its length marks count from the fitting's position; a route begun on equipment keeps the
// marks it was drawn with.
#include "route_drag_harness.h"
#include "route_preview_fixture.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/route/route_start.h"

#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteAcceptRejoinTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        KxComn_SetScale(100.0);
        symbols = tarvo_test::BuildSampleDuctSymbols(*duct);
        DuctCore_PrepareRouteEngine();
        drag->RemoveAll(1);
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    static void ExpectPoints(const std::vector<host::Point3d>& got,
                             const std::vector<host::Point3d>& expected)
    {
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].DistanceTo(expected[i]), 0.0, 0.01)
                << i << ": " << got[i].x << ", " << got[i].y;
        }
    }

    host::ObjectIdList routeObjects;
    tarvo_test::SampleDuctSymbols symbols;
};

TEST_F(RouteAcceptRejoinTest, TheFirstPieceFromASymbolIsJoinedBackToIt)
{
    // The reducer at (4000,0) has its port at (4200,0): the piece drawn from the port to
    // (6000,0) keeps its ends and measures from the reducer's position.
    RouteDragHarness harness(*drag, Palette(), routeObjects);
    EXPECT_EQ(harness.Run(PickAt(symbols.reducer, {4150, 50, 0})).lastResult, 0);
    (void)harness.Run(MoveTo({6000, 0, 0}));
    const auto accepted = harness.Run(AcceptAt({6000, 0, 0}));
    EXPECT_EQ(accepted.routeEnd, 0);
    ASSERT_EQ(routeObjects.size(), 2u);
    EXPECT_EQ(routeObjects[0], symbols.reducer);
    ASSERT_EQ(DuctCore_GetPartKindDetail(routeObjects[1]), 1);
    ExpectPoints(duct::ConnectPointsOf(routeObjects[1]), {{4200, 0, 0}, {6000, 0, 0}});
    ExpectPoints(duct::LengthPointsOf(routeObjects[1]), {{4000, 0, 0}, {6000, 0, 0}});
    ExpectPoints(duct::ConnectPointsOf(symbols.reducer), {{3800, 0, 0}, {4200, 0, 0}});
}

TEST_F(RouteAcceptRejoinTest, TheFirstPieceFromEquipmentKeepsItsDrawnLength)
{
    RouteDragHarness harness(*drag, Palette(), routeObjects);
    EXPECT_EQ(harness.Run(PickAt(run.fan, {450, -50, 0})).lastResult, 0);
    (void)harness.Run(MoveTo({500, -1200, 0}));
    const auto accepted = harness.Run(AcceptAt({500, -1200, 0}));
    EXPECT_EQ(accepted.routeEnd, 0);
    ASSERT_EQ(routeObjects.size(), 2u);
    ASSERT_EQ(DuctCore_GetPartKindDetail(routeObjects[1]), 1);
    ExpectPoints(duct::LengthPointsOf(routeObjects[1]), {{500, 0, 0}, {500, -1200, 0}});
}

TEST_F(RouteAcceptRejoinTest, APieceDrawnOntoAFittingIsJoinedToItsPort)
{
    // Drawn from (0,0) and ended on the reducer picked a little off its port (3800,0): the piece
    // ends at the port and its length mark runs, on its axis, to the reducer's position.
    RouteDragHarness harness(*drag, Palette(), routeObjects);
    (void)harness.Run(AcceptAt({0, 0, 0}));
    (void)harness.Run(MoveTo({3000, 0, 0}));
    (void)harness.Run(PickAt(symbols.reducer, {3850, 50, 0}));
    (void)harness.Run({1, {3850, 50, 0}, {symbols.reducer}});
    ASSERT_EQ(routeObjects.size(), 2u);
    ASSERT_EQ(DuctCore_GetPartKindDetail(routeObjects[0]), 1);
    EXPECT_EQ(routeObjects[1], symbols.reducer);
    ExpectPoints(duct::ConnectPointsOf(routeObjects[0]), {{0, 0, 0}, {3800, 0, 0}});
    ExpectPoints(duct::LengthPointsOf(routeObjects[0]), {{0, 0, 0}, {4000, 0, 0}});
}

}  // namespace
}  // namespace tarvo::testing
