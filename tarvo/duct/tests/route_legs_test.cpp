// Route-leg geometry and list helpers of the duct route core, worked by hand.
#include "tarvo/duct/core/route_legs.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "duct_run_fixture.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

class RouteLegsTest : public RouteDrawingTest {
protected:
    // The line goes into the drawing through RuleComn_rootBlock, and the id it hands back is what
    // the angle function takes. The order of a and b matters, since it decides the direction that
    // is read.
    host::ObjectId RouteLine(host::Point3d a, host::Point3d b)
    {
        host::Line line(a, b);
        host::ObjectId id;
        EXPECT_EQ(RuleComn_rootBlock(&line, a, b, &id, nullptr), 0);
        return id;
    }
};

TEST_F(RouteLegsTest, RouteAngleRunsFromTheSecondEndToTheFirst)
{
    // From (100, 0) back to (0, 0) the direction is 180, not 0. In the next line the first end is
    // the upper one, which gives 90.
    EXPECT_NEAR(DuctCore_GetRouteAngle(RouteLine({0, 0, 0}, {100, 0, 0})), 180, 1e-9);
    EXPECT_NEAR(DuctCore_GetRouteAngle(RouteLine({0, 100, 0}, {0, 0, 0})), 90, 1e-9);
    EXPECT_EQ(DuctCore_GetRouteAngle(host::ObjectId()), 0.0) << "unreadable ends";
}

TEST(RouteLegs, PerpendicularDistanceByMode)
{
    struct Case {
        const char* what;
        host::Point3d a, b, p;
        // The mode works as two bits: 1 extends the segment past its ends, 2 extends the
        // perpendicular past its length of 100, and 3 does both. That is why a distance of 150 is
        // refused in mode 1 and found in mode 3.
        int mode;
        double distance;
        host::Point3d foot;
    };
    const Case cases[] = {
        {"a point on the line is its own foot",
         {0, 0, 0},
         {100, 0, 0},
         {40, 0, 0},
         0,
         0,
         {40, 0, 0}},
        {"above the middle", {0, 0, 0}, {100, 0, 0}, {40, 30, 0}, 0, 30, {40, 0, 0}},
        {"beyond the segment with mode 0: none",
         {0, 0, 0},
         {100, 0, 0},
         {150, 30, 0},
         0,
         -1,
         {7, 7, 7}},
        {"beyond the segment with the line extended",
         {0, 0, 0},
         {100, 0, 0},
         {150, 30, 0},
         1,
         30,
         {150, 0, 0}},
        {"farther than the perpendicular reaches: mode 1 none",
         {0, 0, 0},
         {100, 0, 0},
         {50, 150, 0},
         1,
         -1,
         {7, 7, 7}},
        {"both extended", {0, 0, 0}, {100, 0, 0}, {150, 150, 0}, 3, 150, {150, 0, 0}},
        {"the distance counts the height", {0, 0, 0}, {100, 0, 0}, {40, 30, 40}, 0, 50, {40, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows without a result expect (7, 7, 7) again: when the function returns -1, the foot is
        // left untouched.
        host::Point3d foot(7, 7, 7);
        EXPECT_NEAR(DuctCore_PerpendicularDistance(c.a, c.b, c.p, foot, c.mode), c.distance, 1e-9);
        EXPECT_TRUE(foot.IsEqualTo(c.foot));
    }
}

TEST(RouteLegs, QuarterGapOfTwoDirections)
{
    // p is a - 90 and q is b + 90, both wrapped to 0 to 360. For a = 10 and b = 250 they are 280
    // and 340, so the gap is 60 and the rest 300.
    struct Case {
        double a, b;
        double p, q, gap, rest;
        // 1 is returned when p and q are equal or opposite, 0 otherwise.
        int result;
    };
    const Case cases[] = {
        {0, 0, 270, 90, 180, 180, 1},    {90, 0, 0, 90, 90, 270, 0},
        {0, 180, 270, 270, 0, 360, 1},  // no gap at all
        {10, 250, 280, 340, 60, 300, 0}, {350, 170, 260, 260, 0, 360, 1},
        {30, 290, 300, 20, 280, 80, 0},  // the rest takes the gap's place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b);
        double p = -1, q = -1, gap = -1, rest = -1;
        EXPECT_EQ(DuctCore_GetQuarterGap(c.a, c.b, p, q, gap, rest), c.result);
        EXPECT_DOUBLE_EQ(p, c.p);
        EXPECT_DOUBLE_EQ(q, c.q);
        // The table holds the plain difference. For 30 and 290 that is 300 - 20 = 280; as this is
        // over 90, the function returns the rest, 80, as the gap too.
        EXPECT_DOUBLE_EQ(gap, c.result == 0 && c.gap > 90 ? c.rest : c.gap);
        EXPECT_DOUBLE_EQ(rest, c.rest);
    }
}

TEST(RouteLegs, LegsGoToTheSlotsOfTheirDirection)
{
    const host::Point3d centre(100, 100, 0);
    // The four points are input and output at once. The legs must all be read before a slot is
    // written: slot 1 is overwritten with the later north leg, yet slot 3 still receives the
    // original east point.
    host::Point3d east(200, 100, 0), north(100, 250, 0), west(0, 100.4, 0), alsoNorth(100, 300, 0);
    // Targets: slot 1 north, slot 2 west, slot 3 east, slot 4 north again.
    EXPECT_EQ(DuctCore_SortLegsByAngle(4, 90, 180, 0, 90, centre, &east, &north, &west, &alsoNorth),
              0);
    EXPECT_TRUE(east.IsEqualTo({100, 300, 0})) << "the later leg of the same direction wins";
    EXPECT_TRUE(north.IsEqualTo({0, 100.4, 0})) << "rounded to a whole degree";
    EXPECT_TRUE(west.IsEqualTo({200, 100, 0}));
    EXPECT_TRUE(alsoNorth.IsEqualTo({100, 300, 0}));
}

TEST(RouteLegs, CountLimitsTheLegsSorted)
{
    const host::Point3d centre(0, 0, 0);
    host::Point3d first(10, 0, 0), second(0, 10, 0);
    // Only the first leg is sorted: the second slot, aimed at it, takes it; the first stays.
    DuctCore_SortLegsByAngle(1, 90, 0, 0, 0, centre, &first, &second, nullptr, nullptr);
    EXPECT_TRUE(first.IsEqualTo({10, 0, 0}));
    EXPECT_TRUE(second.IsEqualTo({10, 0, 0}));
}

TEST(RouteLegs, OrderedAnglesFromTheFirstLeg)
{
    struct Case {
        double a, b, c;
        // The first leg is taken as zero and the others are measured from it. For 0, 270 and 90
        // the nearer leg is at 90, the next one 180 further, and 90 remain to close the circle;
        // the three add up to 360.
        double first, second, rest;
        // 1 tells the caller that c comes before b going round from a, so the two have changed
        // places.
        int result;
    };
    const Case cases[] = {
        {0, 270, 90, 90, 180, 90, 1},
        {0, 90, 270, 90, 180, 90, 0},
        {90.4, 180, 0, 90, 180, 90, 0},  // 90.4 rounds to 90; 0 - 90 steps to 270
        {180, 90, 270, 90, 180, 90, 1},  // 90 - 180 steps to 270
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b << ", " << c.c);
        double first = -1, second = -1, rest = -1;
        EXPECT_EQ(DuctCore_OrderLegAngles(c.a, c.b, c.c, first, second, rest), c.result);
        EXPECT_DOUBLE_EQ(first, c.first);
        EXPECT_DOUBLE_EQ(second, c.second);
        EXPECT_DOUBLE_EQ(rest, c.rest);
    }
}

TEST(RouteLegs, MiddlesAndSwaps)
{
    EXPECT_DOUBLE_EQ(DuctCore_MidValue(10, 30), 20);
    EXPECT_DOUBLE_EQ(DuctCore_MidValue(-10, 30), 10);
    EXPECT_DOUBLE_EQ(DuctCore_MidValue(7, 7), 7);
    // The start value differs from the result in all three coordinates. The heights 50 and 70
    // would average 60, but the flat midpoint has z = 0.
    host::Point3d m(1, 1, 1);
    DuctCore_MidPointFlat({0, 0, 50}, {10, 20, 70}, m);
    EXPECT_TRUE(m.IsEqualTo({5, 10, 0}));
    double a = 1, b = 2;
    DuctCore_SwapValues(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(RouteLegs, TeeSidesSwapOnlyForTypesOneAndTwo)
{
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        std::array<double, 30> record{};
        // Each entry holds its index plus one, so a value found in another place tells where it
        // came from.
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = static_cast<double>(i + 1);
        DuctCore_SwapTeeSides(type, record);
        // Entries 0 and 1 change places, and so do 4 and 5; the checks on 2 and 6 guard the
        // neighbours of these pairs.
        const bool swapped = type == 1 || type == 2;
        EXPECT_EQ(record[0], swapped ? 2 : 1);
        EXPECT_EQ(record[1], swapped ? 1 : 2);
        EXPECT_EQ(record[2], 3);
        EXPECT_EQ(record[4], swapped ? 6 : 5);
        EXPECT_EQ(record[5], swapped ? 5 : 6);
        EXPECT_EQ(record[6], 7);
    }
}

TEST(RouteLegs, RunForRise)
{
    EXPECT_NEAR(DuctCore_RunForRise(100, 45), 100, 1e-9);
    // The run is the rise divided by the tangent, so an angle over 90 degrees gives a negative
    // run.
    EXPECT_NEAR(DuctCore_RunForRise(100, 135), -100, 1e-9);
    EXPECT_NEAR(DuctCore_RunForRise(50, 30), 50 * std::sqrt(3.0), 1e-9);
    // No run exists at 0 or 180 degrees, and 0 is returned in its place. The case at 180 cannot
    // rely on a zero tangent, because in floating point the tangent of pi is not exactly 0.
    EXPECT_EQ(DuctCore_RunForRise(100, 0), 0.0) << "parallel to the horizontal";
    EXPECT_EQ(DuctCore_RunForRise(100, 180), 0.0);
}

class BendFactorsTest : public TarvoTest {};

TEST_F(BendFactorsTest, FactorsByAngleWithTheStraightLength)
{
    // The straight length goes into x and z, so it has to be fixed before the expected values
    // below can hold.
    duct::DuctEngine().params.straightLength = 600;
    struct Case {
        int angleDeg;
        // For an angle with a row of its own this equals angleDeg. For 20 it is 90, because the
        // sine follows the row that is used and not the angle passed in.
        double p, q, sinDeg;
    };
    const Case cases[] = {
        {15, 0.0681483474, 0.1316524976, 15},
        {30, 0.2679491924, 0.2679491924, 30},
        {45, 0.5857864376, 0.4142135624, 45},
        {60, 1, 0.5773502692, 60},
        {75, 1.4823619098, 0.767326988, 75},
        {90, 2, 1, 90},
        {20, 2, 1, 90},  // any other angle takes the 90-degree row
    };
    const double a = 100, b = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        double p, q, x, y, z, w;
        EXPECT_EQ(DuctCore_GetBendFactors(c.angleDeg, a, b, p, q, x, y, z, w), 0);
        EXPECT_DOUBLE_EQ(p, c.p);
        EXPECT_DOUBLE_EQ(q, c.q);
        // At 90 degrees, with a = 100 and b = 50, x is 100 + 600 + 50 = 750, z is 600 - 100 - 105
        // = 395 and w is 200. The cosine in y is that of 15 degrees for each angle.
        EXPECT_NEAR(x, a * c.q + 600 + b, 1e-9);
        EXPECT_NEAR(y, std::cos(std::numbers::pi / 12) * 2 * a * c.q + 2 * a + b, 1e-9);
        EXPECT_NEAR(z, std::sin(c.sinDeg * std::numbers::pi / 180) * (600 - a - (a * c.q + 5)),
                    1e-9);
        EXPECT_NEAR(w, a * c.p, 1e-9);
    }
}

TEST(RouteLegs, ListMembership)
{
    const host::StringList list{L"RT-001", L"RB-120"};
    // 0 means found and -1 not found, so the result must not be read as a truth value. An empty
    // list gives 0 and so lets any name through.
    EXPECT_EQ(DuctCore_IsInList(L"RB-120", list), 0);
    EXPECT_EQ(DuctCore_IsInList(L"rb-120", list), -1) << "case counts";
    EXPECT_EQ(DuctCore_IsInList(L"X", {}), 0) << "an empty list";
    const host::StringList rows{L"", L"角ダクト|一般|", L"丸ダクト|スパイラル|"};
    // The second function compares only the text before the first bar of each row.
    EXPECT_EQ(DuctCore_IsFirstFieldInList(L"丸ダクト", rows), 0);
    EXPECT_EQ(DuctCore_IsFirstFieldInList(L"一般", rows), -1) << "only the first field";
    EXPECT_EQ(DuctCore_IsFirstFieldInList(L"X", {}), 0);
}

using RouteLegsOnRunTest = DuctRunTest;

TEST_F(RouteLegsOnRunTest, PerpendicularDistanceOnARoutePieceOnly)
{
    // piece1 runs (500,0)-(2000,0); the construction perpendicular is 100 long.
    const host::ObjectId onePort =
        duct->Fitting(L"RT-X01", {0, 5000, 0}, {{0, 5000, 0}}, {}, 400, 300, 2500);
    const host::Point3d untouched(-1, -1, -1);
    struct Case {
        const char* what;
        host::ObjectId part;
        host::Point3d p;
        int mode;
        double distance;
        host::Point3d foot;
    };
    const Case cases[] = {
        {"within both segments", run.piece1, {1000, 50, 0}, 0, 50, {1000, 0, 0}},
        {"the perpendicular too short", run.piece1, {1000, 300, 0}, 0, -1, untouched},
        {"the perpendicular extended", run.piece1, {1000, 300, 0}, 2, 300, {1000, 0, 0}},
        {"a vertical piece, beyond its end", run.piece2, {2150, 2500, 0}, 3, 50, {2200, 2500, 0}},
        {"an elbow is no route piece", run.elbow, {2100, 0, 0}, 3, -1, untouched},
        {"equipment", run.fan, {100, 0, 0}, 3, -1, untouched},
        {"a route piece with one connection point", onePort, {0, 0, 0}, 3, -1, untouched},
        {"no part", host::ObjectId(), {0, 0, 0}, 3, -1, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d foot = untouched;
        // At 300 from the axis the perpendicular of 100 falls short, so mode 0 gives -1; mode 2
        // extends it and finds 300.
        EXPECT_NEAR(DuctCore_PartPerpendicularDistance(c.part, c.p, foot, c.mode), c.distance,
                    1e-9);
        EXPECT_TRUE(SamePoint(foot, c.foot, 1e-9));
    }
}

TEST_F(RouteLegsOnRunTest, RotationInTheSecondOrFourthQuarter)
{
    // The pieces start at the origin, so the end point alone sets the rotation: (-100, 100) gives
    // 135 degrees.
    auto pieceToward = [&](double x, double y) {
        return duct->DuctPiece(L"RT-R01", {0, 0, 0}, {x, y, 0}, 400, 300, 2500);
    };
    struct Case {
        const char* what;
        host::ObjectId part;
        // 1 stands for 90 up to 180 and 270 up to 360. The lower bound belongs to the quarter and
        // the upper does not: 90 gives 1 while 180 gives 0. Negative angles are wrapped first, so
        // -90 counts as 270.
        int even;
    };
    const Case cases[] = {
        {"0 degrees", run.piece1, 0},
        {"90 degrees", run.piece2, 1},
        {"180 degrees", run.branch, 0},
        {"135 degrees", pieceToward(-100, 100), 1},
        {"-90 degrees is 270", pieceToward(0, -100), 1},
        {"-45 degrees is 315", pieceToward(100, -100), 1},
        {"45 degrees", pieceToward(100, 100), 0},
        {"no part reads 0", host::ObjectId(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DuctCore_IsRotationInEvenQuadrant(c.part), c.even);
    }
}

}  // namespace
}  // namespace tarvo::testing
