// The texts of a piece between two pieces: centre level, plan length and the slope with its
// snap to one and its sign.
#include "tarvo/duct/fitting/slope_texts.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST(SlopeTexts, LevelLengthAndSlope)
{
    const struct {
        const char* what;
        double h, l, d;
        const wchar_t *s401, *s304, *s402;
    } cases[] = {
        {"first higher", 2000, 1000, 1000, L"1500", L"1000", L"1"},
        {"first lower", 1000, 2000, 1000, L"1500", L"1000", L"-1"},
        {"within the snap", 2000, 1000, 995, L"1500", L"995", L"1"},
        {"outside the snap", 2000, 1000, 980, L"1500", L"980", L"1.02040816326531"},
        {"gentle slope", 1100, 1000, 1000, L"1050", L"1000", L"0.1"},
        {"no plan length", 2000, 1000, 0, L"1500", L"0", L"0"},
        {"no plan length, first lower", 1000, 2000, 0, L"1500", L"0", L"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = duct::SlopeTextsBetween(c.h, c.l, c.d);
        EXPECT_EQ(c.s401, texts.s401);
        EXPECT_EQ(c.s304, texts.s304);
        EXPECT_EQ(c.s402, texts.s402);
    }
}

}  // namespace
}  // namespace tarvo::testing
