// One-decimal texts with halves rounded away from zero.
#include "kxcomn/data/one_decimal.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(OneDecimalText, RoundsHalvesAwayFromZero)
{
    struct Case {
        double value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {2.25, L"2.3"},         {-2.25, L"-2.3"}, {2.249, L"2.2"}, {0.05, L"0.1"},
        {1.15, L"1.2"},  // stored as 1.149999...: still the half it was typed as
        {2.0, L"2.0"},          {1.6, L"1.6"},    {0.0, L"0.0"},   {-0.04, L"0.0"},  // no "-0.0"
        {12345.65, L"12345.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kxcomn::OneDecimalText(c.value), c.expected);
    }
}

TEST(OneDecimalText, WritesNonFiniteValuesAsTheCLibraryDoes)
{
    EXPECT_EQ(kxcomn::OneDecimalText(std::numeric_limits<double>::infinity()), L"inf");
    EXPECT_EQ(host::ToUtf8(kxcomn::OneDecimalText(std::nan(""))).find("nan"), 0u);
}

}  // namespace
