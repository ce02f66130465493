// The arm-gap analysis of a tee and the points beside a point.
#include "tarvo/duct/symbols/fitting_primitives.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/geom/point_vector.h"
#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvo::testing {
namespace {

class FittingPrimitives : public TarvoTest {};

// Among the two gaps beside the straight one, modes 0 and 1 pick the larger, and the mode decides
// a tie: with 90, 90, 180 mode 0 picks gap 2 and mode 1 picks gap 1. Mode 2 answers with numbers
// above 3, here 6, 5 and 4.
TEST_F(FittingPrimitives, ArmGapsOfTheTeeArrangements)
{
    const struct {
        const char* what;
        double a1, a2, a3;
        int mode;
        // Gap 1 lies between arms 1 and 2, gap 2 between arms 2 and 3, gap 3 between arms 3 and 1.
        // Arms at 0, 270, 180 therefore give 90, 90, 180 although they run clockwise.
        std::array<double, 3> gaps;
        // Both are gap numbers counted from 1, not indexes into gaps.
        int first, straight;
    } cases[] = {
        {"0, 90, 180: equal gaps take the one before the run", 0, 90, 180, 0, {90, 90, 180}, 2,
         3},
        {"0, 90, 180 in mode 1 take the one after it", 0, 90, 180, 1, {90, 90, 180}, 1, 3},
        {"0, 90, 180 in mode 2", 0, 90, 180, 2, {90, 90, 180}, 6, 3},
        {"0, 90, 270", 0, 90, 270, 0, {90, 180, 90}, 1, 2},
        {"0, 90, 270 in mode 2", 0, 90, 270, 2, {90, 180, 90}, 5, 2},
        {"0, 135, 180: the larger gap", 0, 135, 180, 0, {135, 45, 180}, 1, 3},
        {"0, 45, 180", 0, 45, 180, 0, {45, 135, 180}, 2, 3},
        {"0, 45, 180 in mode 2", 0, 45, 180, 2, {45, 135, 180}, 4, 3},
        {"arms clockwise: 0, 270, 180", 0, 270, 180, 0, {90, 90, 180}, 2, 3},
        {"a run through arms 1 and 2", 90, 270, 0, 0, {180, 90, 90}, 3, 1},
        {"gaps rounded to whole degrees", 0, 90.4, 179.6, 0, {90, 89, 180}, 1, 3},
        {"179 marks a run", 0, 90, 181, 0, {90, 91, 179}, 2, 3},
        {"three gaps of 120", 0, 120, 240, 0, {120, 120, 120}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const duct::ArmGaps gaps = duct::AnalyseArmGaps(c.a1, c.a2, c.a3, c.mode);
        // Exact comparison of doubles works because the gaps come back as whole degrees.
        EXPECT_EQ(c.gaps, gaps.gaps);
        EXPECT_EQ(c.first, gaps.firstGap);
        EXPECT_EQ(c.straight, gaps.straightGap);
    }
}

TEST_F(FittingPrimitives, ArmGapExportGivesArmPointsAndTheThirdGap)
{
    // The arm length is not an argument of the export, so it has to be set before the call.
    DuctCore_SetSymbolLength(200);
    const double a1 = 0, a2 = 135, a3 = 180;
    int first = 0, straight = 0;
    host::Point3d points[3];
    EXPECT_EQ(180.0, DuctCore_GetArmGapAngles({10, 20, 5}, &a1, &a2, &a3, first, straight,
                                              points, 0));
    EXPECT_EQ(1, first);
    EXPECT_EQ(3, straight);
    // 10 + 200 = 210 along the arm at 0 degrees; the centre's height of 5 is dropped to 0.
    EXPECT_TRUE(points[0].IsEqualTo({210, 20, 0}));
    EXPECT_TRUE(points[2].IsEqualTo({-190, 20, 0}));
    EXPECT_NEAR(10 - 200 * 0.7071067811865476, points[1].x, 1e-6);
    EXPECT_EQ(0.0, points[1].z);
}

TEST_F(FittingPrimitives, BothSidePointsSixtyAcross)
{
    // Left is a quarter turn counter-clockwise from the angle. At 300 degrees it points to 30, so
    // the offset is 60 * cos 30 = 51.96 in x and 60 * sin 30 = 30 in y. The height of 7 becomes 0.
    const struct {
        double angle;
        host::Point3d left, right;
    } cases[] = {{0, {100, 60, 0}, {100, -60, 0}},
                 {90, {40, 0, 0}, {160, 0, 0}},
                 {300, {100 + 60 * 0.8660254037844386, 30, 0},
                  {100 - 60 * 0.8660254037844386, -30, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        host::Point3d left, right;
        EXPECT_EQ(0, DuctCore_GetBothSidePoints(c.angle, {100, 0, 7}, left, right));
        EXPECT_TRUE(left.IsEqualTo(c.left, host::Tolerance(1e-9, 1e-9)));
        EXPECT_TRUE(right.IsEqualTo(c.right, host::Tolerance(1e-9, 1e-9)));
    }
}

}  // namespace
}  // namespace tarvo::testing
