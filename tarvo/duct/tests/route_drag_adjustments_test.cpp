// The cursor level and the clearance from the last fitting of the duct route drag.
#include "tarvo/duct/drag/route_drag_adjustments.h"

#include "duct_palette_drawing_fixture.h"
#include "symbol_block_fixture.h"

#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The tolerance is absolute, because a point slid along a sloping line gets coordinates such as
// 201.49751243781094 that need not match bit for bit.
void ExpectAdjustedPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

class RouteDragAdjustmentsTest : public DuctPaletteDrawingTest {};

TEST_F(RouteDragAdjustmentsTest, TheCursorKeepsToWholeLevels)
{
    struct Case {
        const char* what;
        host::Point3d lineStart;
        host::Point3d cursor;
        host::Point3d expected;
    };
    // y goes to the nearest whole number and x follows along the line from lineStart to the
    // cursor. In the last case y 100.5 becomes 101 and x becomes 200.5 * 101 / 100.5 = 201.4975. A
    // horizontal line has no slope to follow, so x stays at 1000.6. The cursor's z, 5 in the third
    // case, is kept.
    const Case cases[] = {
        {"a horizontal line: only y is rounded", {0, 0.4, 0}, {1000.6, 0.4, 0}, {1000.6, 0, 0}},
        {"a vertical line: only y is rounded", {0.3, 0, 0}, {0.3, 1000.6, 0}, {0.3, 1001, 0}},
        {"at 45 degrees the cursor slides along the line", {0, 0, 0}, {100.4, 100.4, 5},
         {100, 100, 5}},
        {"halves go away from zero", {0, 0, 0}, {200.5, 100.5, 0}, {201.49751243781094, 101, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDrag drag;
        // The end is one unit east in every case, so the direction of the slide can only come from
        // the line's start and the cursor.
        drag.Append(new host::Line(c.lineStart, {c.lineStart.x + 1, c.lineStart.y, 0}));
        drag.Data().point = c.cursor;
        ExpectAdjustedPoint(DuctCore_SnapCursorLevel(&drag.Data()), c.expected);
    }
}

// With no line appended the cursor comes back unrounded; a null record gives the origin.
TEST_F(RouteDragAdjustmentsTest, WithoutAPreviewLineTheCursorStaysAsItIs)
{
    CDrag drag;
    drag.Data().point = {10.4, 20.6, 0};
    ExpectAdjustedPoint(DuctCore_SnapCursorLevel(&drag.Data()), {10.4, 20.6, 0});
    ExpectAdjustedPoint(DuctCore_SnapCursorLevel(nullptr), {0, 0, 0});
}

class FittingClearanceTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function; the wrapper stops this
        // one as well, before duct is used.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        UseDisplayFactor(1.0);
        duct::DuctEngine().symbolLength = 200.0;  // the elbow arm the clearance adds
        piece = duct->DuctPiece(L"RT-D01", {500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        elbow = duct->Fitting(L"RBL-E01", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}}, {}, 400,
                              300, 2500);
    }
    duct::DuctDragLimit& Limit() { return Palette().m_dragLimit; }
    host::ObjectId piece, elbow;
};

TEST_F(FittingClearanceTest, ACursorNearTheLastFittingIsHeldAnArmAndAnElbowAway)
{
    // A leftover value, to show that the call resets the angle to 0.
    Limit().limitAngle = 33.0;
    // The piece after the elbow is passed over. The cursor is 100 from the port (2000,0) and about
    // 224 from (2200,200), so the arm is 2200 - 2000 = 200.
    DuctCore_SetFittingClearance(1, {piece, elbow, piece}, {2100, 0, 0});
    EXPECT_EQ(Limit().active, 1);
    EXPECT_DOUBLE_EQ(Limit().fittingArm, 200.0);  // to the port (2000,0) nearest the cursor
    EXPECT_GT(Limit().elbowArm, 0.0);
    const double reach = 200.0 + Limit().elbowArm;
    EXPECT_DOUBLE_EQ(Limit().limitDistance, reach);
    ExpectAdjustedPoint(Limit().basePoint, {2200, 0, 0});
    ExpectAdjustedPoint(Limit().limitPoint, {2200 - reach, 0, 0});
    EXPECT_EQ(Limit().limitAngle, 0.0);
    // The reference point is kept: a later call without flag 1 measures from it again.
    DuctCore_SetFittingClearance(0, {piece, elbow}, {-9000, 0, 0});
    EXPECT_EQ(Limit().active, 1);
}

TEST_F(FittingClearanceTest, AFarCursorOrAFittingWithoutArmsLeavesTheLimitOff)
{
    // The cursor is 7200 from the elbow's centre. The limit distance is still worked out, but the
    // limit is not switched on.
    DuctCore_SetFittingClearance(1, {elbow}, {-5000, 0, 0});
    EXPECT_EQ(Limit().active, 0);
    EXPECT_DOUBLE_EQ(Limit().limitDistance, 200.0 + Limit().elbowArm);
    ExpectAdjustedPoint(Limit().basePoint, {0, 0, 0});

    // The only port lies on the fitting's centre, so its arm is 0. As the last fitting in the list
    // it decides alone; the elbow before it is not used instead.
    const host::ObjectId bare =
        duct->Fitting(L"RBL-E02", {2200, 0, 0}, {{2200, 0, 0}}, {}, 400, 300, 2500);
    // Set by hand, so that the 0 afterwards shows the call clearing it.
    Limit().active = 1;
    DuctCore_SetFittingClearance(1, {elbow, bare}, {2100, 0, 0});
    EXPECT_EQ(Limit().active, 0);
    EXPECT_EQ(Limit().fittingArm, 0.0);

    Limit().active = 1;
    DuctCore_SetFittingClearance(1, {piece}, {2100, 0, 0});  // no fitting at all
    EXPECT_EQ(Limit().active, 0);
}

}  // namespace
}  // namespace tarvo::testing
