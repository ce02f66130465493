// Angle conversion and the scale factors of notes (the number texts are tested with the other
// shared routines).
#include "tarvo/common/routines/number_texts.h"

#include "tarvo/app/process_state.h"
#include "tarvo/common/routines/shared_values.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

TEST(AngleConversion, TakesOneTurnOffOnce)
{
    constexpr double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(KxceComn_RadToDeg(4 * pi), 360.0);
    EXPECT_DOUBLE_EQ(KxceComn_RadToDeg(pi / 2), 90.0);
    EXPECT_LT(KxceComn_RadToDeg(-0.1), 0.0);
    EXPECT_NEAR(KxceComn_RadToDeg(-0.1), -0.1 / pi * 180, 1e-12);
    EXPECT_DOUBLE_EQ(KxceComn_DegToRad(450), pi / 2);
    EXPECT_DOUBLE_EQ(KxceComn_DegToRad(720), 2 * pi);
    EXPECT_DOUBLE_EQ(KxceComn_DegToRad(-90), -pi / 2);
}

class ScaleFactorsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override
    {
        KxComn_SetScale(m_scale);
        ResetProcessState();
    }
    double m_scale = KxComn_GetGlobalScale();
};

TEST_F(ScaleFactorsTest, ScaledLengthFollowsTheScaleRanges)
{
    struct Case {
        const char* what;
        const wchar_t* factors;
        double scale;
        double length;
        double expected;
    };
    const Case cases[] = {
        {"built-in rule at 50: 1.25", nullptr, 50, 100, 62.5},
        {"built-in rule at 0.01: 0.8", nullptr, 0.01, 100, 0.008},
        {"built-in rule at 150: the scale", L"", 150, 10, 15},
        {"length 0 asks for the factor", nullptr, 50, 0, 0.625},
        {"from 100 to 200 the second factor", L"1,2,3,4,5,6", 100, 100, 200},
        {"from 10 to 20 the sixth, cut at the slash", L"1,2,3,4,5,6/7", 10, 100, 60},
        {"below 10 the factor is 1", L"1,2,3,4,5,6", 5, 100, 5},
        {"200 and above the first", L"0.5,2,3,4,5,6", 200, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KxComn_SetScale(c.scale);
        EXPECT_NEAR(KxceComn_GetScaledLength(c.factors, c.length), c.expected, 1e-12);
    }
}

TEST_F(ScaleFactorsTest, AnnotationFactorPicksTheScaleStep)
{
    SharedRoutineValues().annoScaleFactors[1] = {1.0, 1.5, 2.0, 2.5, 3.0};
    struct Case {
        int kind;
        double scale;
        double expected;
    };
    const Case cases[] = {
        {2, 10, 1.0}, {2, 20, 1.5}, {2, 49, 2.0}, {2, 99, 2.5}, {2, 100, 3.0},
        {1, 100, 1.0}, {4, 100, 1.0}, {0, 30, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " scale " << c.scale);
        EXPECT_DOUBLE_EQ(KxceComn_GetAnnoScaleFactor(c.kind, c.scale), c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
