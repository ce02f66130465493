// The point and line routines of the duct route drag: the half-width shift by mode and size
// order, the unit snap at its bounds, the arm line and the sideways moved segment.
#include "tarvo/duct/core/drag_point_helpers.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"

#include "host/db/entities/line.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class DragPointHelpersTest : public TarvoTest {};

TEST_F(DragPointHelpersTest, HalfWidthShiftFollowsTheModeAndWhichWidthIsLarger)
{
    // One row: the two widths, the angle and mode passed in, then the point and the return value
    // expected afterwards.
    struct Case {
        const char* what;
        double widthA, widthB, angleDeg;
        int mode;
        host::Point3d expected;
        double result;
    };
    // The shift is half the width difference: for 400 and 600 it is 100, so at angle 0 mode 2 goes
    // along -90 and takes (100, 100) to (100, 0). A shifted point returns 0. With A larger, modes
    // 1 and 2 leave the point and return the full difference, 600 - 400 = 200. Equal widths return
    // width A itself, 500. The height of 7 stays in every row.
    const Case cases[] = {
        {"B larger, mode 2: angle - 90", 400, 600, 0, 2, {100, 0, 7}, 0},
        {"B larger, mode 1: angle + 90", 400, 600, 0, 1, {100, 200, 7}, 0},
        {"B larger, mode 0 at 90 degrees", 400, 600, 90, 0, {0, 100, 7}, 0},
        {"equal widths: no move, gives width A", 500, 500, 30, 2, {100, 100, 7}, 500},
        {"A larger, mode 1 keeps the point", 600, 400, 0, 1, {100, 100, 7}, 200},
        {"A larger, mode 2 keeps the point", 600, 400, 0, 2, {100, 100, 7}, 200},
        {"A larger, mode 3: angle + 90", 600, 400, 0, 3, {100, 200, 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The widths are not arguments of the shift: it reads them from the two shared size sets,
        // so both must be set before each call.
        DuctCore_SetSizeSetA(c.widthA, 0, 0);
        DuctCore_SetSizeSetB(c.widthB, 0, 0);
        // The routine moves the point in place, so each row starts from a fresh one and no shift
        // carries over.
        host::Point3d point{100, 100, 7};
        EXPECT_DOUBLE_EQ(DuctCore_ShiftByHalfWidthDifference(point, c.angleDeg, c.mode), c.result);
        host::test::ExpectPointNear(point, c.expected);
    }
}

TEST_F(DragPointHelpersTest, RatiosCloseToPlusOrMinusOneSnap)
{
    // The bounds themselves snap: 0.99 and 1.01 give 1, and -0.99 gives -1. Values just outside,
    // such as 0.98 and 1.02, come back unchanged, as does 0.
    const double cases[][2] = {
        {0.995, 1.0}, {0.99, 1.0}, {1.01, 1.0}, {-1.005, -1.0}, {-0.99, -1.0},
        {0.98, 0.98}, {1.02, 1.02}, {-0.98, -0.98}, {0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_DOUBLE_EQ(DuctCore_SnapUnitValue(c[0]), c[1]);
    }
}

TEST_F(DragPointHelpersTest, ArmLineRunsFromTheFlatStartAlongTheAngle)
{
    // Both ends start away from the expected places, so the test fails unless both are rewritten.
    host::Line line({1, 1, 1}, {2, 2, 2});
    host::Point3d end;
    host::Point3d endAgain;
    // 450 degrees acts as 90, so the end is 50 + 200 = 250 up from the start's x. The start height
    // of 30 is dropped, and both output points get the same value.
    DuctCore_MoveArmLine(&line, {100, 50, 30}, 450, 200, end, endAgain);
    host::test::ExpectPointNear(end, {100, 250, 0});
    host::test::ExpectPointNear(endAgain, end);
    host::test::ExpectPointNear(line.Start(), {100, 50, 0});
    host::test::ExpectPointNear(line.End(), end);

    // Without a line the end is still worked out: 50 along 180 degrees gives x = -50.
    DuctCore_MoveArmLine(nullptr, {0, 0, 0}, 180, 50, end, endAgain);
    host::test::ExpectPointNear(end, {-50, 0, 0});

    // The fixed variant takes no length; it uses the symbol length set here, so the end is at 10 +
    // 300 = 310.
    DuctCore_SetSymbolLength(300);
    DuctCore_MoveArmLineFixed(&line, {10, 10, 5}, 0, end, endAgain);
    host::test::ExpectPointNear(end, {310, 10, 0});
    host::test::ExpectPointNear(line.Start(), {10, 10, 0});
}

TEST_F(DragPointHelpersTest, SegmentMovesAlongItsFoldedAnglePlusTheGivenAngle)
{
    host::Point3d first;
    host::Point3d second;
    // A segment at 0 degrees moved 10 at +90: straight up.
    DuctCore_OffsetSegment({0, 0, 0}, {100, 0, 0}, 10, 90, first, second);
    host::test::ExpectPointNear(first, {0, 10, 0});
    host::test::ExpectPointNear(second, {100, 10, 0});
    // The same segment drawn backwards is at 180, folded to 0: it moves the same way.
    DuctCore_OffsetSegment({100, 0, 0}, {0, 0, 0}, 10, 90, first, second);
    // The outputs keep the order of the inputs: the first result belongs to the first point given,
    // even for a backwards segment.
    host::test::ExpectPointNear(first, {100, 10, 0});
    host::test::ExpectPointNear(second, {0, 10, 0});
    // Translated to another origin, keeping the segment's own vector.
    const host::Point3d origin{500, 500, 0};
    // The segment is at 90 and the added 90 makes 180, so the move is 20 towards -x. From the
    // origin that gives x = 500 - 20 = 480, and the second point keeps the segment's 100 in y:
    // 600.
    DuctCore_OffsetSegment({0, 0, 0}, {0, 100, 0}, 20, 90, first, second, &origin);
    host::test::ExpectPointNear(first, {480, 500, 0});
    host::test::ExpectPointNear(second, {480, 600, 0});
}

}  // namespace
}  // namespace tarvo::testing
