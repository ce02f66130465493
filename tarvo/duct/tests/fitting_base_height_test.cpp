// The base height of a fitting from its reference line by code and representation type.
#include "tarvo/duct/fitting/fitting_base_height.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class FittingBaseHeight : public TarvoTest {};

duct::FittingSizeRecord Members()
{
    duct::FittingSizeRecord m{};
    for (int i = 0; i < duct::kFittingSizeSlots; ++i)
        m[static_cast<std::size_t>(i)] = 100.0 * (i + 1);  // m[k] = 100 (k + 1)
    m[1] = 300.0;
    m[5] = 600.0;
    return m;
}

TEST_F(FittingBaseHeight, TableByCodeAndType)
{
    duct::DuctOptions().realDecimals = 8;
    const struct {
        const wchar_t* code;
        int type;
        const wchar_t* expected;  // from 2500
    } cases[] = {
        {L"LJD110", 1, L"2350"},     // m[1]/2
        {L"LJD110", 3, L"2800"},     // -m[5]/2
        {L"LJD110", 4, L"2200"},     // m[5]/2
        {L"ljd110", 6, L"2450"},     // m[0]/2, any case
        {L"LJD110", 7, L"2500"},     // other types 0
        {L"LJD120T", 3, L"2350"},    // m[2]/2
        {L"LJD140", 2, L"2350"},
        {L"LMDP001", 3, L"2600"},    // m[2]/2 - m[4]/2
        {L"LMDP001", 4, L"2400"},
        {L"LJD111", 3, L"2550"},     // m[1]/2 - m[3]/2
        {L"LJD111", 4, L"2150"},
        {L"LJD11T", 3, L"2700"},     // -m[3]/2
        {L"LJD11T", 4, L"2100"},     // m[5] - m[3]/2
        {L"LMDP011", 3, L"2650"},    // -m[1]/2
        {L"LMDP011", 4, L"2150"},    // m[4] - m[1]/2
        {L"LJD112", 3, L"2800"},     // m[2]/2 - m[8]/2
        {L"LJD11E", 4, L"1900"},     // m[2]/2 + m[8]/2
        {L"LJD113", 3, L"2650"},     // m[2]/2 - m[5]/2
        {L"LJD113D", 4, L"1550"},    // m[2]/2 + m[15]/2
        {L"LJD461", 1, L"2500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " type " + std::to_string(c.type));
        EXPECT_EQ(c.expected, DuctCore_GetFittingBaseHeightText(c.code, c.type, L"2500", Members()));
    }
}

TEST_F(FittingBaseHeight, ReformattedInTheTableUnchangedOutsideIt)
{
    duct::DuctOptions().realDecimals = 1;
    EXPECT_EQ(L"2500.5", DuctCore_GetFittingBaseHeightText(L"LJD461", 1, L"2500.50", Members()));
    EXPECT_EQ(L"2500.50", DuctCore_GetFittingBaseHeightText(L"LJD410", 1, L"2500.50", Members()));
    EXPECT_EQ(L"", DuctCore_GetFittingBaseHeightText(L"LJD410", 3, L"", Members()));
}

}  // namespace
}  // namespace tarvo::testing
