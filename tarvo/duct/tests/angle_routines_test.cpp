// The rounding and angle routines of the duct route core, as tables of values worked by hand.
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/whole_degrees.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks the rounding and angle routines row by row, with each row's label in the failure message.
// Routines that turn one double into another share this row type and ExpectEach; those with more
// arguments or whole-number results bring their own tables. Rounding by precision also depends on
// the decimals set in the shared duct options, so its tests use a fixture and set that option
// before they call.
struct ValueCase {
    const char* what;
    double in;
    double expected;
};

// The tolerance is absolute. At the default 1e-12 a large result such as 2147483.647 must match to
// the last bit, because neighbouring doubles there lie further apart than that. A failed row does
// not stop the rows after it.
void ExpectEach(double (*routine)(double), std::initializer_list<ValueCase> cases,
                double tolerance = 1e-12)
{
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(routine(c.in), c.expected, tolerance);
    }
}

TEST(DuctAngleRoutines, Round3TakesHalvesAwayFromZero)
{
    // The range's end is the largest 32-bit integer, 2147483647, divided by 1000: the value is
    // held to that limit after scaling, so 1e12 gives 2147483.647. Not a number gives 0.
    ExpectEach(&DuctCore_Round3, {
                                     {"a half up", 0.0005, 0.001},
                                     {"a negative half down", -0.0005, -0.001},
                                     {"below a half stays", 12.3454, 12.345},
                                     {"above a half rounds up", 12.3456, 12.346},
                                     {"an angle", 89.99951, 90.0},
                                     {"zero", 0.0, 0.0},
                                     {"beyond 32 bits: the range's end", 1e12, 2147483.647},
                                     {"not a number", std::nan(""), 0.0},
                                 });
}

TEST(DuctAngleRoutines, RoundUpTo50KeepsMultiplesAndRaisesTheRest)
{
    // The fraction is dropped before the raising: 150.4 becomes 150 and stays, where a plain
    // round-up would give 200, while 120.9 becomes 120 and rises to 150.
    ExpectEach(&DuctCore_RoundUpTo50, {
                                          {"fraction above a multiple", 120.9, 150.0},
                                          {"a multiple", 150.0, 150.0},
                                          {"a multiple with a fraction is cut to it", 150.4, 150.0},
                                          {"zero", 0.0, 0.0},
                                          {"just above a multiple", 51.0, 100.0},
                                      });
}

TEST(DuctAngleRoutines, StepAngleInto90StepsByWholeDegrees)
{
    // 135.5 takes 46 steps of one degree down to 89.5; a fold by 90 would give 45.5. From below,
    // -3 takes three steps up and stops at 0.
    ExpectEach(&DuctCore_StepAngleInto90, {
                                              {"135.5 steps down to 89.5, not a fold", 135.5, 89.5},
                                              {"90 stays", 90.0, 90.0},
                                              {"-0.5 steps up to 0.5", -0.5, 0.5},
                                              {"-3 steps up to 0", -3.0, 0.0},
                                          });
}

TEST(DuctAngleRoutines, RoundFraction7RoundsOnlyTheFraction)
{
    ExpectEach(&DuctCore_RoundFraction7,
               {
                   {"whole", 42.0, 42.0},
                   {"eighth decimal up", 1.123456789, 1.1234568},
                   {"eighth decimal down", 2.000000012, 2.0},
               },
               1e-12);
}

TEST(DuctAngleRoutines, SlopeTangentRoundsToWholeDegreesAndFoldsEachHalfTurn)
{
    const double tan30 = std::tan(30.0 * std::numbers::pi / 180.0);
    // The sign follows the half turn, not the true tangent: 150 gives plus tan 30 and 210 minus
    // tan 30. Rounding comes first, so 89.6 counts as 90 and gives 0 instead of a tangent above
    // 100.
    ExpectEach(&DuctCore_GetSlopeTangent,
               {
                   {"30", 30.0, tan30},
                   {"150 mirrors 30", 150.0, tan30},
                   {"210 is negative", 210.0, -tan30},
                   {"330 is negative", 330.0, -tan30},
                   {"89.6 rounds to 90: level", 89.6, 0.0},
                   {"45.4 rounds to 45", 45.4, 1.0},
                   {"0", 0.0, 0.0},
                   {"180", 180.0, 0.0},
                   {"270", 270.0, 0.0},
                   {"-30 folds to 330", -30.0, -tan30},
               },
               1e-9);
}

// x comes back as a magnitude: 120 degrees at length 100 has x -50 but gives 50, and 180 gives 10
// rather than -10. y keeps its sign, as -90 shows.
TEST(DuctAngleRoutines, PolarComponentsKeepTheSignOfYOnly)
{
    struct Case {
        double angleDeg, length, x, y;
    };
    const Case cases[] = {
        {0, 100, 100, 0},
        {120, 100, 50, 86.6025403784},
        {-90, 10, 0, -10},
        {180, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        // No row expects -1, so an output the routine fails to write is noticed.
        double x = -1;
        double y = -1;
        DuctCore_PolarComponents(c.angleDeg, c.length, x, y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
}

class RoundByPrecisionTest : public tarvo::testing::TarvoTest {};

TEST_F(RoundByPrecisionTest, WithoutDecimalsTheModeDecides)
{
    // Each test sets the decimals itself, so neither depends on which runs first.
    tarvo::duct::DuctOptions().realDecimals = 0;
    struct Case {
        const char* what;
        double value;
        int mode;
        double expected;
    };
    // Halves go away from zero in mode 0 (-2.5 to -3), while mode 1 drops the fraction (-2.9 to
    // -2).
    const Case cases[] = {
        {"mode 0 rounds a half up", 2.5, 0, 3},
        {"mode 0 rounds a negative half down", -2.5, 0, -3},
        {"mode 0 below a half", 2.4, 0, 2},
        {"mode 1 cuts toward zero", 2.9, 1, 2},
        {"mode 1 cuts a negative toward zero", -2.9, 1, -2},
        {"mode 3 keeps the value", 2.75, 3, 2.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(DuctCore_RoundByPrecision(c.value, c.mode), c.expected);
    }
}

TEST_F(RoundByPrecisionTest, WithDecimalsTheFormattedTextIsRead)
{
    tarvo::duct::DuctOptions().realDecimals = 2;
    // With decimals set the mode no longer counts: mode 1 would cut 2.567 to 2.56 and mode 3 would
    // keep it, yet all three must give 2.57.
    for (int mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        EXPECT_NEAR(DuctCore_RoundByPrecision(2.567, mode), 2.57, 1e-12);
        EXPECT_NEAR(DuctCore_RoundByPrecision(-1.004, mode), -1.0, 1e-12);
    }
}

TEST(WholeDegreeDirections, FoldRoundAndHalveTurns)
{
    struct Case {
        host::Point3d from, to;
        int whole, halfTurn;
    };
    // The half-turn value is the whole direction less 180 where it reaches that: 270 gives 90 and
    // 225 gives 45, so a line has the same value from either end. Two equal points have no
    // direction and give 0.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 0, 0},
        {{0, 0, 0}, {0, 10, 0}, 90, 90},
        {{0, 0, 0}, {-10, 0, 0}, 180, 0},
        {{0, 0, 0}, {0, -10, 0}, 270, 90},
        {{5, 5, 0}, {4, 4, 0}, 225, 45},
        {{0, 0, 0}, {1000, -1, 0}, 0, 0},  // 359.94 rounds to a whole turn
        {{3, 3, 0}, {3, 3, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.to.x - c.from.x << "," << c.to.y - c.from.y);
        EXPECT_EQ(tarvo::duct::WholeDirectionDegrees(c.from, c.to), c.whole);
        EXPECT_EQ(tarvo::duct::HalfTurnDirectionDegrees(c.from, c.to), c.halfTurn);
    }
    struct AngleCase {
        double angleDeg;
        int whole;
    };
    // Rounding comes before the fold: 359.6 becomes 360 and then 0, so 360 itself is not returned.
    // 405.2 rounds to 405 and folds to 45.
    for (const AngleCase& c : {AngleCase{359.6, 0}, AngleCase{-90.0, 270}, AngleCase{45.5, 46},
                               AngleCase{405.2, 45}}) {
        EXPECT_EQ(tarvo::duct::WholeDegreeAngle(c.angleDeg), c.whole) << c.angleDeg;
    }
}

}  // namespace
