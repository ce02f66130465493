// The accepted point of a route begun on a fitting or symbol: once its first straight piece is
// committed the fitting is joined to it again, so the piece's length counts from the fitting's
// position; a route begun on equipment keeps the length it was drawn with.
#include "route_drag_harness.h"
#include "route_preview_fixture.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_start.h"

#include <gtest/gtest.h>

#include <string>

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
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }

    host::ObjectIdList routeObjects;
    tarvo_test::SampleDuctSymbols symbols;
};

TEST_F(RouteAcceptRejoinTest, TheFirstPieceFromASymbolIsJoinedBackToIt)
{
    // The reducer at (4000,0) has its port at (4200,0): the piece drawn from the port to
    // (6000,0) is 1800 long, 2000 from the reducer's position.
    RouteDragHarness harness(*drag, Palette(), routeObjects);
    EXPECT_EQ(harness.Run(PickAt(symbols.reducer, {4150, 50, 0})).lastResult, 0);
    const auto accepted = harness.Run(AcceptAt({6000, 0, 0}));
    EXPECT_EQ(accepted.routeEnd, 0);
    ASSERT_EQ(routeObjects.size(), 2u);
    EXPECT_EQ(routeObjects[0], symbols.reducer);
    ASSERT_EQ(DuctCore_GetPartKindDetail(routeObjects[1]), 1);
    EXPECT_EQ(Attr(routeObjects[1], L"S304"), L"2000");
}

TEST_F(RouteAcceptRejoinTest, TheFirstPieceFromEquipmentKeepsItsDrawnLength)
{
    RouteDragHarness harness(*drag, Palette(), routeObjects);
    EXPECT_EQ(harness.Run(PickAt(run.fan, {50, 350, 0})).lastResult, 0);
    const auto accepted = harness.Run(AcceptAt({0, 1500, 0}));
    EXPECT_EQ(accepted.routeEnd, 0);
    ASSERT_EQ(routeObjects.size(), 2u);
    ASSERT_EQ(DuctCore_GetPartKindDetail(routeObjects[1]), 1);
    EXPECT_EQ(Attr(routeObjects[1], L"S304"), L"1200");
}

}  // namespace
}  // namespace tarvo::testing
