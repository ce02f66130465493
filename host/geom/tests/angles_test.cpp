/*
 * Checks the angle helpers mainly where floating point is delicate: the seam between 0 and 2pi,
 * negative zero, NaN, and points that coincide. Tables list an input with its expected angle, and
 * a scoped trace names the failing row. Results that pass through rounding are compared within a
 * small tolerance, while the combined sine and cosine must match the standard functions in every
 * bit for ordinary numbers.
 */
#include "host/geom/angles.h"
#include "host/geom/sine_cosine.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "host/geom/point_vector.h"
#include "host/geom/tests/geom_expect.h"

using namespace host;
using geomtest::Near;

TEST(NormalizeAngle, FoldsEveryAngleIntoZeroToTwoPi)
{
    struct Case {
        double angleRad;
        double expected;
    };
    // Whole turns are taken off or added until the angle fits: 5pi less two turns is pi, and -3
    // turns - 0.25 ends just short of a full turn.
    const Case cases[] = {
        {0.0, 0.0},
        {1.0, 1.0},
        {-kHalfPi, 3.0 * kHalfPi},
        {-kPi, kPi},
        {kTwoPi, 0.0},  // exactly one turn is 0, never 2pi
        {-kTwoPi, 0.0},
        {5.0 * kPi, kPi},
        {2.0 * kTwoPi + 0.25, 0.25},
        {-3.0 * kTwoPi - 0.25, kTwoPi - 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angleRad);
        EXPECT_NEAR(NormalizeAngle(c.angleRad), c.expected, 1e-12);
    }
}

TEST(NormalizeAngle, NeverReturnsTwoPiOrNegativeZero)
{
    // A negative angle this small would round to exactly 2pi when one turn is added.
    const double tiny = NormalizeAngle(-1e-20);
    EXPECT_LT(tiny, kTwoPi);
    EXPECT_GE(tiny, 0.0);
    // -0.0 compares equal to 0.0, so only the sign bit can show that the zero came back positive.
    EXPECT_FALSE(std::signbit(NormalizeAngle(-0.0)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(AngleConversion, DegreesAndRadiansRoundTrip)
{
    EXPECT_DOUBLE_EQ(DegToRad(180.0), kPi);
    EXPECT_DOUBLE_EQ(DegToRad(-90.0), -kHalfPi);
    EXPECT_DOUBLE_EQ(RadToDeg(kHalfPi), 90.0);
    EXPECT_NEAR(RadToDeg(DegToRad(37.5)), 37.5, 1e-12);
}

TEST(AngleOf, MeasuresCounterClockwiseFromXInEveryQuadrant)
{
    struct Case {
        Point2d to;
        double expectedRad;
    };
    const Case cases[] = {
        {{1, 0}, 0.0},  {{1, 1}, kPi / 4},       {{0, 1}, kHalfPi},      {{-1, 1}, 3 * kPi / 4},
        {{-1, 0}, kPi}, {{-1, -1}, 5 * kPi / 4}, {{0, -1}, 3 * kHalfPi}, {{1, -1}, 7 * kPi / 4},
    };
    const Point2d from(10.0, -20.0);  // away from the origin, so the difference is what counts
    for (const auto& c : cases) {
        SCOPED_TRACE(geomtest::Show(c.to));
        // The factor 3 shows that distance does not affect the angle: direction (1, 1) leads to
        // (13, -17), still at pi/4 from (10, -20).
        const Point2d to = from + c.to.AsVector() * 3.0;
        EXPECT_NEAR(AngleOf(from, to), c.expectedRad, 1e-12);
        // The 3D form ignores z.
        EXPECT_NEAR(AngleOf(from.ConvertTo3d(5.0), to.ConvertTo3d(-7.0)), c.expectedRad, 1e-12);
    }
}

TEST(AngleOf, EdgesOfTheRange)
{
    EXPECT_EQ(AngleOf(Point2d(2, 3), Point2d(2, 3)), 0.0);  // equal points
    // A negative zero difference must give 0 and pi, not -0 or -pi.
    const double alongX = AngleOf(Point2d(0, 0), Point2d(1, -0.0));
    EXPECT_EQ(alongX, 0.0);
    // The equality check above would also accept -0.0, hence this separate look at the sign.
    EXPECT_FALSE(std::signbit(alongX));
    EXPECT_DOUBLE_EQ(AngleOf(Point2d(0, 0), Point2d(-1, -0.0)), kPi);
    // Just below the X axis is close to, but below, 2pi.
    const double below = AngleOf(Point2d(0, 0), Point2d(1, -1e-9));
    EXPECT_LT(below, kTwoPi);
    // The raw angle is about -1e-9 and folds to about 2pi - 1e-9, so the tolerance of 1e-8 leaves
    // room for that gap.
    EXPECT_NEAR(below, kTwoPi, 1e-8);
}

TEST(PolarPoint, StepsAlongTheAngleInTheXYPlane)
{
    EXPECT_TRUE(Near(PolarPoint(Point3d(1, 2, 3), kHalfPi, 2.0), Point3d(1, 4, 3)));
    // A step of sqrt(2) at 45 degrees adds 1 to both x and y, and z is carried over.
    EXPECT_TRUE(Near(PolarPoint(Point3d(1, 2, 3), kPi / 4, std::sqrt(2.0)), Point3d(2, 3, 3)));
    EXPECT_TRUE(Near(PolarPoint(Point2d(0, 0), kPi, 1.0), Point2d(-1, 0)));
    // A negative distance steps backwards: at angle 0, x goes from 1 to 1 - 2 = -1.
    EXPECT_TRUE(Near(PolarPoint(Point2d(1, 1), 0.0, -2.0), Point2d(-1, 1)));
}

TEST(SineAndCosine, GivesStdSinAndCosBitForBit)
{
    // Axis angles, the angles of flattened arcs, angles from a cosine, large and negative ones.
    std::vector<double> angles = {0.0, -0.0, kHalfPi, kPi, 3.0 * kHalfPi, kTwoPi, 1e-300,
                                  std::acos(0.6), std::acos(-0.28), 1e6 + 0.5, -123.456, 1e22};
    // These are 361 angles from 17.5 to 362.5 degrees, so the run crosses every axis and goes past
    // one full turn.
    for (int i = 0; i <= 360; ++i)
        angles.push_back(DegToRad(17.5 + 345.0 * i / 360));
    for (const double angle : angles) {
        double sine = 0.0;
        double cosine = 0.0;
        SineAndCosine(angle, sine, cosine);
        // Comparing the bits also tells 0.0 from -0.0, which comparing the doubles would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sine), std::bit_cast<std::uint64_t>(std::sin(angle)))
            << angle;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(cosine),
                  std::bit_cast<std::uint64_t>(std::cos(angle)))
            << angle;
    }
    double sine = 0.0;
    double cosine = 0.0;
    // NaN has many bit patterns, so here it is enough that both results are NaN.
    SineAndCosine(std::numeric_limits<double>::quiet_NaN(), sine, cosine);
    EXPECT_TRUE(std::isnan(sine) && std::isnan(cosine));
}
