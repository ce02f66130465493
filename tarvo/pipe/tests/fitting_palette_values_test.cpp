// The palette's values the fitting insertions and covers read through its registered reads.
#include "tarvo/pipe/engine/fittings/fitting_palette_values.h"

#include "fitting_library_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing::fitting_palette_values_test {
namespace {

class FittingPaletteValuesTest : public FittingLibraryTest {};

TEST_F(FittingPaletteValuesTest, TheElbowAndCoverValuesComeFromThePalette)
{
    reads.radiusBend = true;
    reads.heightReference = 2;
    reads.lastHeight = 1000;
    reads.nextHeight = 1300;
    palette->m_strTcbOption = L"ON,ES";
    palette->m_bRoute3D = true;
    palette->m_nCornerKind = 3;
    const auto elbow = pipe::ElbowPaletteValuesOf(palette.get());
    ASSERT_TRUE(elbow);
    EXPECT_TRUE(elbow->radiusBend);
    EXPECT_EQ(elbow->outerDiameter, 60.5);
    EXPECT_EQ(elbow->levelChange[0], 1000);
    EXPECT_EQ(elbow->levelChange[1], 1300);
    EXPECT_EQ(elbow->heightReference, 2);
    EXPECT_TRUE(elbow->parametric3D);
    EXPECT_EQ(elbow->optionText, L"ON,ES");
    const pipe::CoverPaletteValues cover = pipe::CoverPaletteValuesOf(palette.get());
    EXPECT_EQ(cover.bendKind, 3);
    EXPECT_EQ(cover.sizeText, L"50");
    EXPECT_TRUE(pipe::TakesCoversNow(palette.get()));
    // Without the palette's reads, or without a palette window for the live palette, none.
    EXPECT_FALSE(pipe::ElbowPaletteValuesOf(nullptr));
    pipe::SetPaletteReads(nullptr);
    EXPECT_FALSE(pipe::ElbowPaletteValuesOf(palette.get()));
    EXPECT_FALSE(pipe::TakesCoversNow(palette.get()));
}

}  // namespace
}  // namespace tarvo::testing::fitting_palette_values_test
