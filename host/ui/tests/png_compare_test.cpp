// The golden-picture comparator: budgets, tolerance, sizes, the files it writes on failure and the
// explicit switch that rewrites goldens.
#include "host/ui/png_compare.h"

#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

// Golden and actual pictures both start from this: a light grey field with one dark blue row at y
// = 4. Tests then change a single pixel of a fresh copy, so the expected counts and deltas follow
// from the grey value 240.
Bitmap Picture()
{
    Bitmap image(16, 8, {240, 240, 240, 255});
    for (int x = 0; x < 16; ++x)
        image.Set(x, 4, {0, 0, 128, 255});
    return image;
}

// Sets KX_UPDATE_GOLDENS for one scope and restores what was there.
class ScopedUpdateGoldens {
public:
    // A null value removes the variable, which is a different state from setting it to "0".
    explicit ScopedUpdateGoldens(const char* value)
    {
        // The old value is copied into a string because the setenv or unsetenv below may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv("KX_UPDATE_GOLDENS"))
            m_old = old;
        if (value)
            setenv("KX_UPDATE_GOLDENS", value, 1);
        else
            unsetenv("KX_UPDATE_GOLDENS");
    }
    ~ScopedUpdateGoldens()
    {
        if (m_old)
            setenv("KX_UPDATE_GOLDENS", m_old->c_str(), 1);
        else
            unsetenv("KX_UPDATE_GOLDENS");
    }

private:
    // Empty means the variable was not set at all, so the destructor unsets it instead of leaving
    // an empty value behind.
    std::optional<std::string> m_old;
};

TEST(ComparePng, OnePixelChangeFailsWithNoBudgetAndPassesWithOne)
{
    const auto dir = paint_test::OutputDir();
    // With updating switched on in the caller's environment, the comparison could rewrite the
    // golden and match, so it is forced off here.
    ScopedUpdateGoldens off(nullptr);
    const std::wstring golden = paint_test::Wide(dir / "golden.png");
    ASSERT_TRUE(WritePngFile(Picture(), golden));

    Bitmap changed = Picture();
    changed.Set(3, 2, {255, 0, 0, 255});

    const PngCompareResult strict =
        ComparePng(changed, golden, 0, 0, paint_test::Wide(dir / "out"));
    EXPECT_FALSE(strict.matches);
    EXPECT_TRUE(strict.sizeMatches);
    EXPECT_EQ(strict.differingPixels, 1);
    // The pixel goes from (240, 240, 240) to (255, 0, 0): the channels differ by 15, 240 and 240,
    // alpha by 0, and the largest counts.
    EXPECT_EQ(strict.maxChannelDelta, 240);
    ASSERT_FALSE(strict.actualPath.empty());
    ASSERT_FALSE(strict.diffPath.empty());
    EXPECT_NE(strict.message.find(strict.diffPath), std::wstring::npos);
    auto actual = ReadImageFile(strict.actualPath);
    ASSERT_TRUE(actual);
    EXPECT_EQ(*actual, changed);
    auto diff = ReadImageFile(strict.diffPath);
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff->ColorAt(3, 2), (Rgb{255, 0, 0}));
    // The unchanged neighbour must not be red, or a diff painted red all over would pass too.
    EXPECT_NE(diff->ColorAt(4, 2), (Rgb{255, 0, 0}));

    // With a budget of one the same pixel is still counted, but the result matches, and a match
    // writes no files and does not create the output directory.
    const PngCompareResult allowed =
        ComparePng(changed, golden, 0, 1, paint_test::Wide(dir / "out2"));
    EXPECT_TRUE(allowed.matches);
    EXPECT_EQ(allowed.differingPixels, 1);
    EXPECT_TRUE(allowed.actualPath.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "out2"));
}

TEST(CompareBitmaps, ToleranceIsPerChannelAndIncludesAlpha)
{
    Bitmap nudged = Picture();
    // Red moves from 240 to 245, a delta of 5. Tolerance 5 accepts it and 4 does not, so the limit
    // itself is allowed.
    nudged.Set(0, 0, {245, 240, 240, 255});
    EXPECT_TRUE(CompareBitmaps(nudged, Picture(), 5, 0).matches);
    EXPECT_FALSE(CompareBitmaps(nudged, Picture(), 4, 0).matches);

    Bitmap seeThrough = Picture();
    // Only alpha differs, by 255, which is over the tolerance of 10.
    seeThrough.Set(0, 0, {240, 240, 240, 0});
    EXPECT_EQ(CompareBitmaps(seeThrough, Picture(), 10, 0).differingPixels, 1);
}

TEST(ComparePng, DifferentSizesFailBeforeAnyPixel)
{
    const auto dir = paint_test::OutputDir();
    ScopedUpdateGoldens off(nullptr);
    const std::wstring golden = paint_test::Wide(dir / "golden.png");
    ASSERT_TRUE(WritePngFile(Picture(), golden));
    // Tolerance 255 accepts any pair of pixels, and the budget of 1000 exceeds the 16 x 9 = 144
    // pixels, so only the size can make this fail.
    const PngCompareResult result =
        ComparePng(Bitmap(16, 9, {240, 240, 240, 255}), golden, 255, 1000, paint_test::Wide(dir));
    EXPECT_FALSE(result.matches);
    EXPECT_FALSE(result.sizeMatches);
    EXPECT_EQ(result.goldenSize, (SizePx{16, 8}));
    EXPECT_EQ(result.actualSize, (SizePx{16, 9}));
    EXPECT_NE(result.message.find(L"16x9"), std::wstring::npos);
    EXPECT_FALSE(result.actualPath.empty());
    // Without equal sizes there is no diff picture, though the actual one is still written for
    // inspection.
    EXPECT_TRUE(result.diffPath.empty());
}

TEST(ComparePng, MissingGoldenFailsUnlessUpdatingIsSwitchedOn)
{
    const auto dir = paint_test::OutputDir();
    const std::wstring golden = paint_test::Wide(dir / "new_golden.png");
    {
        // The variable is set here, but "0" counts as off.
        ScopedUpdateGoldens off("0");
        const PngCompareResult result = ComparePng(Picture(), golden, 0, 0, paint_test::Wide(dir));
        EXPECT_FALSE(result.matches);
        EXPECT_NE(result.message.find(L"KX_UPDATE_GOLDENS=1"), std::wstring::npos);
        EXPECT_FALSE(std::filesystem::exists(dir / "new_golden.png"));
        EXPECT_TRUE(std::filesystem::exists(dir / "new_golden.actual.png"));
    }
    {
        ScopedUpdateGoldens on("1");
        const PngCompareResult result = ComparePng(Picture(), golden, 0, 0, paint_test::Wide(dir));
        EXPECT_TRUE(result.matches);
        EXPECT_TRUE(result.goldenUpdated);
    }
    // The block above has ended and written the golden. A match with updating off shows that the
    // file on disk really holds the picture.
    ScopedUpdateGoldens off(nullptr);
    const PngCompareResult again = ComparePng(Picture(), golden, 0, 0, paint_test::Wide(dir));
    EXPECT_TRUE(again.matches);
    EXPECT_FALSE(again.goldenUpdated);
}

}  // namespace
}  // namespace host
