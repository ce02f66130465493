// The palette's fitting scale: what the edit shows after focus loss and what is stored.
#include "AddIn/KXIsoPipe/settings/fitting_scale.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A number at the start is enough, so "3x" counts as 3, and trailing zeros are dropped. Zero,
// negative, unreadable and empty input all fall back to 1.
TEST(IsoFittingScale, ANumberAboveZeroIsShownAsItsValueAndAnythingElseAsOne)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"0.8", L"0.8"}, {L"1.25", L"1.25"}, {L"2.50", L"2.5"}, {L"3x", L"3"},
        {L"0", L"1"},     {L"-1", L"1"},      {L"x", L"1"},      {L"", L"1"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(kxisopipe::FittingScaleShown(typed), shown) << host::ToUtf8(typed);
}

// One decimal is always kept. A double holds 1.15 as slightly less than that, yet it must still be
// stored as 1.2.
TEST(IsoFittingScale, TheStoredTextRoundsHalvesAwayFromZero)
{
    const std::pair<double, const wchar_t*> cases[] = {
        {1.25, L"1.3"}, {2.25, L"2.3"}, {0.8, L"0.8"},   {1.15, L"1.2"},
        {1.24, L"1.2"}, {1.0, L"1.0"},  {-2.25, L"-2.3"}, {0.04, L"0.0"},
    };
    for (const auto& [scale, stored] : cases)
        EXPECT_EQ(kxisopipe::FittingScaleStored(scale), stored) << scale;
}

}  // namespace
