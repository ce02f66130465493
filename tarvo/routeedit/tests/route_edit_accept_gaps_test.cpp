// An accepted route edit keeps the hidden-line gaps of a moved piece: a pipe piece cut under two
// higher pipes crossing it, moved across them, still shows its two gaps where they cross it.
#include "tarvo/routeedit/edit/route_edit_accept.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Cuts a pipe piece under two higher ones, moves it through the route-edit drag and compares its
// line ranges before and after. The steps depend on each other: the model is built from the picked
// piece, the drag move works on that model, and the accept writes the result. The drag data points
// at the fixture's model, and the edit state is shared, so both are cleared after the test.
class RouteEditAcceptGapsTest : public HideDrawingTest {
protected:
    void TearDown() override
    {
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        HideDrawingTest::TearDown();
    }
    CDrag drag;
    routeedit::RouteEditModel model;
};

TEST_F(RouteEditAcceptGapsTest, TheGapsOfAMovedPieceStayWhereTheCoversCrossIt)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    // The covers reach from y -500 to 500, so they still cross the piece at x 300 and 700 after it
    // has moved to y 200.
    for (const double x : {300.0, 700.0}) {
        const host::ObjectId cover = Piece({x, -500, 0}, {x, 500, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(cover, piece, nullptr, false), 0);
    }
    const auto before = LayerLineRangesAlongX(piece, L"PIPE");
    ASSERT_EQ(before.size(), 3u) << "two gaps cut";
    kxcomn_test::RouteDrawingBuilder builder(Db());
    const host::ObjectId group = builder.Group(L"*", {piece});

    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.basePoint = {500, 0, 0};
    state.pickedRouteKind = 1;
    state.pickedParts = {piece};
    routeedit::RouteEditMotion motion{};
    ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, piece, 1, drag, model, motion), 0);
    dragdata& data = drag.Data();
    data.drag = &drag;
    data.userData = &model;
    // Measured from the base point (500, 0) this is a move of 200 straight across, so the x ranges
    // must not change.
    data.point = {500, 200, 0};
    routeedit::RouteEdit_OnDragMove(&data);
    ASSERT_EQ(routeedit::RouteEdit_OnDragAccept(&data), 0);

    EXPECT_NEAR(tarvo::InsertionPointOf(piece).y, 200.0, 1e-6) << "the piece moved across";
    const auto after = LayerLineRangesAlongX(piece, L"PIPE");
    // Asserted before the loop, which indexes both lists.
    ASSERT_EQ(after.size(), before.size()) << "both gaps are there";
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].first, before[i].first, 1e-6) << i;
        EXPECT_NEAR(after[i].second, before[i].second, 1e-6) << i;
    }
}

}  // namespace
}  // namespace tarvo::testing
