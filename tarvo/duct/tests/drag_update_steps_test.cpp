// The shared steps of the drag-update handlers: angles, the branch mode, the stub length and the
// stub and reducer of a preview.
#include "tarvo/duct/drag/drag_update_steps.h"

#include "drag_update_fixture.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

TEST(DragUpdateSteps, AnglesAreRoundedToThreeDecimalsInOneTurn)
{
    EXPECT_EQ(duct::AngleSeenFrom({10, 10, 0}, {20, 20, 0}), 45.0);
    EXPECT_EQ(duct::AngleSeenFrom({0, 0, 0}, {0, -5, 0}), 270.0);
    EXPECT_EQ(duct::AngleSeenFrom({0, 0, 0}, {-5, 0, 0}), 180.0);
    // A direction a hair below the x axis rounds to 0, not to a negative angle.
    EXPECT_EQ(duct::AngleSeenFrom({0, 0, 0}, {1000, -0.001, 0}), 0.0);
    EXPECT_EQ(duct::AngleSeenFrom({0, 0, 0}, {1000, 1, 0}), 0.057);
}

TEST(DragUpdateSteps, BranchModeIsTheCounterModuloTheHandlersBase)
{
    duct::DragUpdateInputs in;
    in.branchCounter = 59;
    EXPECT_EQ(duct::BranchModeOf(in, 3), 2);
    EXPECT_EQ(duct::BranchModeOf(in, 4), 3);
    in.branchCounter = -1;
    EXPECT_EQ(duct::BranchModeOf(in, 3), 2);
}

class DragUpdateStubSteps : public DragUpdateTest {};

TEST_F(DragUpdateStubSteps, StubLengthByDrawingAndDisplayFactor)
{
    UseDisplayFactor(2.0);
    duct::DragUpdateInputs in = duct::ReadDragUpdateInputs(&Palette());
    in.doubleLine = 0;
    EXPECT_DOUBLE_EQ(duct::StubLength(in), 138.564064606 + 200.0);
    EXPECT_DOUBLE_EQ(duct::StubLength(in, false), 138.564064606 / 2 + 200.0);
    in.doubleLine = 1;
    double reducer = 0.0;
    (void)DuctCore_CalcReducerLength(in.rectangular, in.typeNumber, reducer, nullptr);
    EXPECT_DOUBLE_EQ(duct::StubLength(in), reducer / 2 + 100.0);
}

TEST_F(DragUpdateStubSteps, StubAndReducerAreRedrawnInPlaceAlongTheAngle)
{
    UseDoubleLine(true);
    Preview(7);
    const duct::DragUpdateInputs in = duct::ReadDragUpdateInputs(&Palette());
    auto* stubLine = dynamic_cast<host::Line*>(drag->At(2));
    ASSERT_NE(stubLine, nullptr);
    const Point3d outlet{1000, 500, 0};
    const Point3d end = duct::RedrawStub(Data(), in, outlet, 300.0, 90.0);
    EXPECT_TRUE(NearPoint(end, {1000, 800, 0}, 1e-6));
    EXPECT_TRUE(NearPoint(stubLine->Start(), outlet, 1e-6));
    EXPECT_TRUE(NearPoint(stubLine->End(), end, 1e-6));
    duct::RedrawReducer(Data(), in, outlet, end, 90.0, 3);
    // The double-line reducer is piece 3, written into list 3, at the stub's end.
    ExpectReducerAt(3, end, 90.0, 3);
    ExpectNoListIn(2);
    ExpectPreviewKept();
}

}  // namespace
}  // namespace tarvo::testing
