// The reducer length rules: the standard and the short rules for two sizes and for two pairs, the
// one-sided test, the rounding up to 50 and the limits.
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/fitting/reducer_lengths.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST(ReducerLengths, TwoSizeRulesByTheSizeDifferenceAndItsOffset)
{
    struct Case {
        const char* name;
        double a, b, offset;
        double standard, shortRule;
    };
    const Case cases[] = {
        {"centred: 2 x 200 and 200 raised to the lower limit", 600, 400, 0, 400, 300},
        {"one-sided: 4 x 200 and 2 x 200", 600, 400, 100, 800, 400},
        {"one-sided either way", 400, 600, -100, 800, 400},
        {"one-sided has no lower limit", 600, 575, 12.5, 100, 50},
        {"centred is held to the upper limit", 1100, 100, 0, 1820, 1000},
        {"one-sided is held to the upper limit", 1100, 100, 500, 1820, 1820},
        {"equal sizes are never one-sided", 400, 400, 0, 300, 300},
        {"a length between multiples of 50 goes up", 600, 430, 0, 350, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(DuctCore_CalcReducerLength2(c.a, c.b, c.offset), c.standard);
        EXPECT_DOUBLE_EQ(DuctCore_CalcShortReducerLength2(c.a, c.b, c.offset), c.shortRule);
    }
}

TEST(ReducerLengths, FourSizeRulesTakeTheLargerDifferenceAndTestTheFirstPair)
{
    struct Case {
        const char* name;
        double a1, a2, b1, b2, offset;
        double standard, shortRule;
    };
    const Case cases[] = {
        {"the first pair alone, held to 1800", 1100, 100, 300, 300, 0, 1800, 1000},
        {"the second pair is the larger", 400, 300, 800, 400, 0, 800, 400},
        {"one-sided by the first pair's difference", 600, 400, 300, 300, 100, 800, 400},
        {"the offset of the second pair does not count", 300, 300, 600, 400, 100, 400, 300},
        {"both held to the lower limit", 600, 575, 300, 300, 12.5, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(DuctCore_CalcReducerLength4(c.a1, c.a2, c.b1, c.b2, c.offset), c.standard);
        EXPECT_DOUBLE_EQ(DuctCore_CalcShortReducerLength4(c.a1, c.a2, c.b1, c.b2, c.offset),
                         c.shortRule);
    }
}

TEST(ReducerLengths, RoundingCutsToAWholeNumberThenRaisesToTheNextFifty)
{
    const double cases[][2] = {{250, 250}, {250.9, 250}, {251, 300}, {0, 0}, {49.99, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_DOUBLE_EQ(DuctCore_RoundUpTo50(c[0]), c[1]);
    }
}

}  // namespace
}  // namespace tarvo::testing
