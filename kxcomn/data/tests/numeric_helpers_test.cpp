// Rounding to whole numbers and bringing angles into one turn.
#include "kxcomn/data/numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(C4O5I, RoundsHalfUpAndNegativesWithFourTenths)
{
    struct Case {
        double value;
        double expected;
    };
    // A negative half goes up to -2 from -2.5, while -2.6 already gives -3. Values beyond the
    // 32-bit integer range stop at its limits.
    const Case cases[] = {
        {2.5, 3},
        {2.49, 2},
        {0, 0},
        {-2.5, -2},
        {-2.6, -3},
        {-0.5, 0},
        {-0.7, -1},
        {1e12, 2147483647.0},
        {-1e12, -2147483648.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KxComn_C4O5I(c.value), c.expected);
    }
    // NaN becomes a plain 0, so an equality check works here.
    EXPECT_EQ(KxComn_C4O5I(std::nan("")), 0.0);
}

TEST(AngleAptitude, BringsAnglesIntoOneTurnWithinAHundredSteps)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double angleDeg;
        double expected;
    };
    // 36359 is 100 turns plus 359 and is still reduced; 36719 needs 101 turns, so it comes back
    // unchanged, as do larger values and infinity.
    const Case cases[] = {
        {-30, 330},   {725, 5},       {360, 0},   {0, 0},       {359.5, 359.5}, {-720, 0},
        {36359, 359}, {36719, 36719}, {1e9, 1e9}, {-1e9, -1e9}, {kInf, kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        EXPECT_EQ(KXComn_AngleAptitude(c.angleDeg), c.expected);
    }
    // NaN never equals itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(KXComn_AngleAptitude(std::nan(""))));
}

}  // namespace
