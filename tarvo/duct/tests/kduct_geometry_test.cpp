// The flexible-duct engine's plane geometry: bend legs, shares and tee runs, side points, the gaps
// around three arms and the joint a height difference needs.
#include "tarvo/flexduct/kduct/kduct_geometry.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using tarvo::duct::flex::AnalyseFlexArmGaps;
using tarvo::duct::flex::HeightJoinKind;

// The routines that read the engine's symbol length.
class KductGeometryState : public TarvoTest {};

// The two angles are the directions in which the runs leave the corner, so the deflection is 180
// less the angle between them. The expected leg is the first argument times the tangent of half
// the deflection: runs at 90 and 225 lie 135 apart, deflect by 45 and give 100 x tan(22.5).
// In-line runs deflect by 0, so the leg is 0 rather than an error.
TEST(KductGeometry, BendLegByDeflection)
{
    const struct {
        const char* what;
        double a, b, c, leg;
    } cases[] = {
        {"runs at 0 and 90 deflect by 90", 100, 0, 90, 100},
        {"runs at 0 and 135 deflect by 45", 100, 0, 135, 100 * std::tan(M_PI / 8)},
        {"runs at 90 and 225 deflect by 45", 100, 90, 225, 100 * std::tan(M_PI / 8)},
        {"runs in line give no leg", 100, 0, 180, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.leg, KDuctCore_CalcBendLegLength(c.a, c.b, c.c), 1e-9);
    }
    // A literal beside the table, so that the result is also held to a number not worked out with
    // the formula used in the rows: 100 x tan(22.5) = 41.421.
    EXPECT_NEAR(41.42, KDuctCore_CalcBendLegLength(100, 0, 135), 0.005);
}

TEST(KductGeometry, SharesTeeRunsAndElbowRadius)
{
    // S = 0 and a share below 200 both give the floor.
    EXPECT_EQ(200.0, KDuctCore_CalcShareLength(1000, 0, 0, 0, 0));
    // The expected shares fit a split of the first argument by two products, second times third
    // against fourth times fifth. Here 10000 against 90000 gives a tenth of 1000, and the
    // resulting 100 is raised to 200.
    EXPECT_EQ(200.0, KDuctCore_CalcShareLength(1000, 100, 100, 900, 100));
    // Both products are 20000, so each side takes half.
    EXPECT_EQ(500.0, KDuctCore_CalcShareLength(1000, 200, 100, 100, 200));
    // Same input as the floored share above: the other side keeps its 900, so the two results add
    // up to 1100, not 1000. Callers can't rely on the sum once the floor has acted.
    EXPECT_EQ(900.0, KDuctCore_CalcOtherShareLength(1000, 100, 100, 900, 100));
    EXPECT_EQ(200.0, KDuctCore_CalcOtherShareLength(1000, 900, 100, 100, 100));
    // v = sin(90) x (share 200 + b) + 50: b = 50 gives 300 exactly, b = 51 gives 301.
    EXPECT_EQ(300.0, KDuctCore_CalcTeeRunLength(0, 50, 0, 90, 0, 0));
    // The 301 goes up to the next multiple of 300, so one unit more of the second argument doubles
    // the run.
    EXPECT_EQ(600.0, KDuctCore_CalcTeeRunLength(0, 51, 0, 90, 0, 0));
    // sin(30) x (200 + 10) + 50 = 155, which also goes up to 300. The zero arguments make the
    // share its floor of 200 here as well.
    EXPECT_EQ(300.0, KDuctCore_CalcTeeRunLength(0, 10, 0, 30, 0, 0));
    // The results fit half of the first argument with a floor of 200: 150 is raised to 200, while
    // 600 gives 300 in the next call.
    EXPECT_EQ(200.0, KDuctCore_GetDefaultElbowRadius(300, 500));
    EXPECT_EQ(300.0, KDuctCore_GetDefaultElbowRadius(600, 800));
}

// With direction 0 from (100, 0) the side point lies 50 above or below the base, so y alone tells
// the sides apart. Type 2 mirrors type 1 in every routine. In the routine that goes by sign, a
// distance of -50 lands on the same side as 50 for type 1, so the sign must not be read as a plain
// mirror.
TEST(KductGeometry, SidePointsBySideType)
{
    // The base has a height of 5 and the result is expected at 0, which shows that the base's
    // height is not carried over.
    const host::Point3d base(100, 0, 5), reference(0, 0, 0);
    const struct {
        const char* what;
        void (*routine)(int, double, double, const host::Point3d&, const host::Point3d&, double&,
                        host::Point3d&);
        int type;
        double distance, x, y;
    } cases[] = {
        {"right, type 1", &KDuctCore_GetSidePointRight, 1, 50, 100, -50},
        {"right, type 2", &KDuctCore_GetSidePointRight, 2, 50, 100, 50},
        {"left, type 1", &KDuctCore_GetSidePointLeft, 1, 50, 100, 50},
        {"left, type 2", &KDuctCore_GetSidePointLeft, 2, 50, 100, -50},
        {"by sign, type 1, positive", &KDuctCore_GetSidePointBySign, 1, 50, 100, 50},
        {"by sign, type 1, negative", &KDuctCore_GetSidePointBySign, 1, -50, 100, 50},
        {"by sign, type 2, positive", &KDuctCore_GetSidePointBySign, 2, 50, 100, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both outputs start from values that no row expects, so a routine that leaves one
        // unwritten fails.
        double angle = -1;
        host::Point3d out(9, 9, 9);
        c.routine(c.type, c.distance, 0.0, reference, base, angle, out);
        EXPECT_NEAR(c.x, out.x, 1e-9);
        EXPECT_NEAR(c.y, out.y, 1e-9);
        EXPECT_EQ(0.0, out.z);
        // The reference is the origin, so the angle expected is simply that of the side point
        // itself. atan2 gives -26.57 for (100, -50), and 360 is added because the routines answer
        // 333.43.
        EXPECT_NEAR(std::atan2(c.y, c.x) * 180 / M_PI + (c.y < 0 ? 360 : 0), angle, 1e-9);
    }
}

// In these rows the angle is kept when the second flag is 1 and the rise is 0, and is otherwise
// turned by 180 and brought below 360: 270 becomes 450 and then 90, 400 becomes 580 and then 220.
TEST(KductGeometry, InclineAngleRule)
{
    const struct {
        int side, a, rise;
        double angle, expected;
    } cases[] = {
        {1, 1, 1, 90, 270}, {1, 0, 0, 90, 270},  {1, 1, 0, 90, 90},
        {0, 0, 1, 270, 90}, {0, 1, 0, 270, 270}, {1, 0, 0, 400, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << c.a << c.rise << " " << c.angle);
        // The angle comes before the rise in the call, unlike the order of the row's fields. The
        // down and the up routine are held to the same value.
        EXPECT_EQ(c.expected, KDuctCore_GetInclineDownAngle(c.side, c.a, c.angle, c.rise));
        EXPECT_EQ(c.expected, KDuctCore_GetInclineUpAngle(c.side, c.a, c.angle, c.rise));
    }
}

// The gaps run from the first direction to the second, the second to the third, and the third back
// round to the first, so they add up to 360. For one set of directions the mode changes only the
// first number handed back: 1, 6 or 2 for the T, while the second stays 3.
TEST(KductGeometry, ArmGapRows)
{
    const struct {
        const char* what;
        double p, q, r;
        int mode;
        double a1, a2, a3;
        int first, second;
    } cases[] = {
        {"T, mode 1: row 5, the run 0-180", 0, 90, 180, 1, 90, 90, 180, 1, 3},
        {"T, mode 2: arrangement 6", 0, 90, 180, 2, 90, 90, 180, 6, 3},
        {"T, mode 0: row 5 by the order flag", 0, 90, 180, 0, 90, 90, 180, 2, 3},
        {"0, 180, 270: row 1", 0, 180, 270, 1, 180, 90, 90, 2, 1},
        {"0, 180, 270, mode 0: row 1", 0, 180, 270, 0, 180, 90, 90, 3, 1},
        {"0, 180, 270, mode 2: arrangement 4", 0, 180, 270, 2, 180, 90, 90, 4, 1},
        {"0, 90, 270: row 3 with A2 = 180, mode 2: 5", 0, 90, 270, 2, 90, 180, 90, 5, 2},
        {"0, 90, 270: row 3, mode 1", 0, 90, 270, 1, 90, 180, 90, 3, 2},
        {"three gaps of 120: row 1, first gap below 179", 0, 120, 240, 1, 120, 120, 120, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto gaps = AnalyseFlexArmGaps(c.p, c.q, c.r, c.mode);
        EXPECT_TRUE(gaps.written);
        EXPECT_EQ(c.a1, gaps.a1);
        EXPECT_EQ(c.a2, gaps.a2);
        EXPECT_EQ(c.a3, gaps.a3);
        EXPECT_EQ(c.first, gaps.firstArm);
        EXPECT_EQ(c.second, gaps.secondArm);
    }
}

TEST_F(KductGeometryState, ArmGapAnglesPlaceTheArmPointsAtTheSymbolLength)
{
    // The arm points below rest on this length, which is engine state and may have been changed,
    // hence the reset before the first call.
    EXPECT_EQ(200.0, KDuctCore_ResetSymbolLength());
    int first = -1, second = -1;
    host::Point3d points[3];
    const double gap =
        KDuctCore_GetArmGapAngles(host::Point3d(10, 10, 7), 0, 90, 180, first, second, points, 1);
    // The gap returned is the one between the two arms named, 1 and 3, which run in line at 0 and
    // 180.
    EXPECT_EQ(180.0, gap);
    EXPECT_EQ(1, first);
    EXPECT_EQ(3, second);
    // Each point lies the symbol length from the centre along its arm: 10 + 200 for the arms at 0
    // and 90, 10 - 200 for the one at 180. The centre's height of 7 is dropped.
    EXPECT_NEAR(210, points[0].x, 1e-9);
    EXPECT_NEAR(210, points[1].y, 1e-9);
    EXPECT_NEAR(-190, points[2].x, 1e-9);
    EXPECT_EQ(0.0, points[2].z);
    // The next call must take up the new length at once: the first arm now ends at 50.
    KDuctCore_SetSymbolLength(50);
    KDuctCore_GetArmGapAngles(host::Point3d(0, 0, 0), 0, 90, 180, first, second, points, 1);
    EXPECT_NEAR(50, points[0].x, 1e-9);
}

TEST_F(KductGeometryState, PerpendicularCornerUsesTheEngineSymbolLength)
{
    // Perpendiculars of 1 would not reach far, but the lines are extended: the corner of arms
    // pointing up from (100, 0) and left from (0, 100) lies at the origin.
    KDuctCore_SetSymbolLength(1);
    host::Point3d corner(5, 5, 5);
    double distance = -1, angle1 = -1, angle2 = -1;
    // The perpendicular at (100, 0) is the line y = 0 and the one at (0, 100) is x = 0. The
    // distance is measured from their crossing to the points, and the two angles are the
    // directions from there to each point, 0 and 90.
    EXPECT_EQ(0, KDuctCore_GetPerpendicularCorner(90, 180, {100, 0, 0}, {0, 100, 0}, corner,
                                                  distance, angle1, angle2));
    EXPECT_NEAR(0, corner.x, 1e-9);
    EXPECT_NEAR(0, corner.y, 1e-9);
    EXPECT_NEAR(100, distance, 1e-9);
    EXPECT_NEAR(0, angle1, 1e-9);
    EXPECT_NEAR(90, angle2, 1e-9);
    // Parallel perpendiculars.
    EXPECT_EQ(-1, KDuctCore_GetPerpendicularCorner(90, 90, {100, 0, 0}, {0, 50, 0}, corner,
                                                   distance, angle1, angle2));
    // On failure the outputs are not left as they were: the distance becomes 0.01 and the second
    // angle 359, so a caller has to go by the return value.
    EXPECT_EQ(0.01, distance);
    EXPECT_EQ(359.0, angle2);
}

// Both limits belong to the larger kind: a difference equal to the duct height already gives 20,
// and 800 exactly gives 4. A duct that is not rectangular gets 4 even at 300, where a rectangular
// one gets 19.
TEST(KductGeometry, HeightJoinKindByLevelDifference)
{
    // A 400-high duct: elbow radius 200, limit (200 + 200) x 2 = 800.
    const struct {
        bool rectangular;
        double difference;
        int kind;
    } cases[] = {
        {true, 300, 19}, {true, 400, 20}, {true, 500, 20},
        {true, 799, 20}, {true, 800, 4},  {false, 300, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difference);
        EXPECT_EQ(c.kind, HeightJoinKind(c.rectangular, c.difference, 400));
    }
}

}  // namespace
}  // namespace tarvo::testing
