// The hatching pattern chosen in the duct palette.
#include "tarvo/duct/drag/hatch_pattern_name.h"

#include "tarvo/app/tests/duct_palette_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST_F(DuctPaletteTest, TheChosenHatchPatternIsNamedAndNothingChosenIsEmpty)
{
    Fill(ids::kHatchPatternList, {L"ANSI31", L"ANSI37"});
    EXPECT_EQ(DuctCore_GetHatchPatternName(), L"");
    Choose(ids::kHatchPatternList, 1);
    EXPECT_EQ(DuctCore_GetHatchPatternName(), L"ANSI37");
}

}  // namespace
}  // namespace tarvo::testing
