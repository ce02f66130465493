#include "host/db/color.h"

#include <gtest/gtest.h>

TEST(LineWeight, TheCodesAndStandardWidthsAreValidAndNothingElse)
{
    for (const int value : {-3, -2, -1, 0, 5, 30, 211})
        EXPECT_TRUE(host::IsValidLineWeight(value)) << value;
    for (const int value : {-4, 1, 26, 212})
        EXPECT_FALSE(host::IsValidLineWeight(value)) << value;
}

TEST(LineWeight, AWidthTakesTheThinnestStandardWeightNotBelowIt)
{
    const struct {
        double hundredths;
        int weight;
    } cases[] = {{1, 5}, {25, 25}, {26, 30}, {29.999999999, 30}, {211, 211}, {212, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(host::StandardLineWeightAtLeast(c.hundredths), c.weight) << c.hundredths;
}
