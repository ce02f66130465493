// The air-outlet fitting's 3D-view records: the placement record, the axis components and the
// rotation record of plan ducts and of ducts drawn in 3D.
#include "tarvo/duct/commands/duct_outlet_records.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using namespace tarvo::duct;

// Checks the string lists that describe an air outlet placed on a duct. The functions that only
// compute are tested first, by value; WriteOutletRecords comes last, storing such lists as
// extended data on the fitting. For a plan duct the rotation record is worked out from the duct's
// line and height, while a duct that carries a 3D rotation record has its own strings copied.
// Order and number format are compared exactly, because the records are plain strings told apart
// by position or prefix.
TEST(DuctOutletRecords, PlacementRecordInItsOrderWithFifteenDigits)
{
    // The last value is rounded before it is written: -90.00049 becomes -90.000, and one turn
    // added gives 270.
    const OutletPlacement placement{L"2A3", 125.5, 45.0, -30.0, 1, 2, -90.00049};
    EXPECT_EQ(PlanConnectDuctRecord(placement),
              (host::StringList{L"2A3", L"ADJ:125.5", L"A2:45", L"ROT:-30", L"PSID:1", L"SIDE:2",
                                L"LRA:270"}));
    // A third has no finite decimal form, so it shows the digit limit; 720.0004 rounds to 720 and
    // folds to 0, not 360.
    const OutletPlacement thirds{L"1F", 1.0 / 3.0, 0, 0, 0, 1, 720.0004};
    const host::StringList record = PlanConnectDuctRecord(thirds);
    EXPECT_EQ(record[1], L"ADJ:0.333333333333333");
    EXPECT_EQ(record[6], L"LRA:0");
}

TEST(DuctOutletRecords, AxisAngleIsRoundedToThreeDecimalsInZeroToBelow360)
{
    // The second and third pairs lie just beside a full turn. Folding -0.0004 first gives
    // 359.9996, which then rounds to 360, outside the range, so a result of 360 has to end as 0
    // whichever step comes first.
    const std::pair<double, double> cases[] = {
        {0, 0}, {359.9996, 0}, {-0.0004, 0}, {-90, 270}, {450.1234, 90.123}, {12.3456, 12.346}};
    for (const auto& [angle, expected] : cases) {
        SCOPED_TRACE(angle);
        EXPECT_NEAR(OutletAxisAngle(angle), expected, 1e-9);
    }
}

TEST(DuctOutletRecords, AxisComponentsByDirection)
{
    // For a heading of angle t, p is sin t and q is -cos t, which is the unit direction turned a
    // quarter clockwise: east (1, 0) gives (0, -1).
    struct Case {
        const char* name;
        host::Point3d to;  // from the origin
        double p, q;
    };
    // Sine and cosine of 45 degrees, about 0.7071; the diagonals are 1414 long, so these rows also
    // show that the length is divided out.
    const double half = std::sqrt(0.5);
    const Case cases[] = {
        {"east", {1000, 0, 0}, 0, -1},
        {"west", {-1000, 0, 0}, 0, 1},
        {"north", {0, 1000, 0}, 1, 0},
        {"south", {0, -1000, 0}, -1, 0},
        {"north-east", {1000, 1000, 0}, half, -half},
        {"north-west", {-1000, 1000, 0}, half, half},  // a = -45: P negated
        {"south-west", {-1000, -1000, 0}, -half, half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OutletAxis axis = OutletAxisDirection({0, 0, 0}, c.to);
        EXPECT_NEAR(axis.p, c.p, 1e-12);
        EXPECT_NEAR(axis.q, c.q, 1e-12);
    }
}

TEST(DuctOutletRecords, RotationRecordOfAPlanDuct)
{
    // Level: P 0, Q -1 along +x; the start height unchanged.
    EXPECT_EQ(OutletRotationFromPlan({0, 0, 0}, {1000, 0, 0}, 2500, 0, 400),
              (host::StringList{L"0", L"0", L"-1", L"0", L"0", L"0", L"2500"}));
    // Sloped by 0.1: the height is taken at the duct's centre line.
    const host::StringList sloped = OutletRotationFromPlan({10, 20, 0}, {10, 1020, 0}, 2500, 0.1,
                                                           400);
    // Stops the test here if the record is short, since the lines below index up to 6.
    ASSERT_EQ(sloped.size(), 7u);
    // The slope is stored as an angle in radians: atan(0.1), not 0.1 itself.
    EXPECT_EQ(sloped[0], L"0.099668652491162");
    EXPECT_EQ(sloped[1], L"1");
    EXPECT_EQ(sloped[4], L"10");
    EXPECT_EQ(sloped[5], L"20");
    // 200 is half of the 400 passed in, so the start height drops by 20 to 2480; compared as a
    // number because the text depends on rounding.
    EXPECT_NEAR(host::WtoF(sloped[6]), 2500 - 0.1 * 200, 1e-9);
    // A slope of 0.01 or less counts as level; a level that comes out near 0 is 0.
    EXPECT_EQ(OutletRotationFromPlan({0, 0, 0}, {1000, 0, 0}, 2500, 0.01, 400)[6], L"2500");
    // 20.001 - 0.1 * 200 leaves 0.001, which is written as 0.
    EXPECT_EQ(OutletRotationFromPlan({0, 0, 0}, {1000, 0, 0}, 20.001, 0.1, 400)[6], L"0");
}

TEST(DuctOutletRecords, RotationRecordOfADuctDrawnIn3dEndsWithItsSlopeMark)
{
    const host::StringList rotate3d{L"1.5", L"0", L"90"};
    // The flag is inverted in the record: true appends 0 and false appends 1, after the given
    // strings, which stay as they are.
    EXPECT_EQ(OutletRotationFrom3d(rotate3d, true),
              (host::StringList{L"1.5", L"0", L"90", L"0"}));
    EXPECT_EQ(OutletRotationFrom3d(rotate3d, false),
              (host::StringList{L"1.5", L"0", L"90", L"1"}));
}

class DuctOutletRecordsWriteTest : public TarvoTest {
protected:
    kxcomn_test::RouteDrawingBuilder parts;
};

TEST_F(DuctOutletRecordsWriteTest, WritesFromThePlanDuctOrCopiesThe3dRecords)
{
    using A = std::vector<std::pair<std::wstring, std::wstring>>;
    // The piece is level, so its S401 height of 2500 reaches the rotation record unchanged.
    const host::ObjectId duct = parts.Piece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 2,
                                            A{{L"S401", L"2500"}, {L"S304", L"400"}});
    const host::ObjectId fitting = parts.PartAt(L"RB-OUT", {500, 300, 0}, {{500, 300, 0}}, 2);
    const OutletPlacement placement{L"AB", 0, 90, 0, 1, 1, 0};
    ASSERT_TRUE(WriteOutletRecords(fitting, duct, placement));
    EXPECT_EQ(hostutil::XDataStrings(fitting, kPlanConnectDuctApp),
              PlanConnectDuctRecord(placement));
    const auto rotation = hostutil::XDataStrings(fitting, kOutletRotationApp);
    ASSERT_TRUE(rotation);
    // The two zeros before the height are the duct's start point, not the fitting's position of
    // 500, 300.
    EXPECT_EQ(*rotation, (host::StringList{L"0", L"0", L"-1", L"0", L"0", L"0", L"2500"}));

    // Drawn in 3D: its KX_ROTATE3D and the three records copied.
    const host::StringList rotate3d{L"0.5", L"1", L"2"};
    // From here on only the duct's data differs; fitting and placement are the same, so the second
    // write must replace the rotation record of the first.
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, kRotate3dApp, rotate3d),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, kZDirection3dApp, {L"z"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, kConnect3dApp, {L"c1", L"c2"}),
              hostutil::XDataWrite::Written);
    ASSERT_TRUE(WriteOutletRecords(fitting, duct, placement));
    EXPECT_EQ(hostutil::XDataStrings(fitting, kOutletRotationApp),
              (host::StringList{L"0.5", L"1", L"2", L"1"}));
    EXPECT_EQ(hostutil::XDataStrings(fitting, kZDirection3dApp), (host::StringList{L"z"}));
    EXPECT_EQ(hostutil::XDataStrings(fitting, kConnect3dApp), (host::StringList{L"c1", L"c2"}));
    // A record the duct lacks is not made up on the fitting.
    EXPECT_FALSE(hostutil::XDataStrings(fitting, kRotate2dApp)) << "absent on the duct";
}

}  // namespace
}  // namespace tarvo::testing
