/*
 * Checks the step from dialog units to pixels in two halves. The arithmetic is tested alone with
 * base units given as numbers; the base units are then compared with what the font code measures
 * for the same face and size, so no glyph widths are written down here.
 */
#include "host/ui/dialog_template.h"

#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"

#include <gtest/gtest.h>

#include <string>

namespace host::test {
namespace {

constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

TEST(DialogUnits, ConvertByTheBaseUnitsRoundingDown)
{
    // Each edge is converted by itself, x by cx / 4 and y by cy / 8. Here 7 * 6 / 4 is 10.5 and
    // gives 10, and 14 * 13 / 8 is 22.75 and gives 22. Converting the width instead would give 64
    // where the edges are 65 apart.
    EXPECT_EQ(DialogUnitsToPixels({7, 9, 50, 14}, {6, 13}), (RectPx{10, 14, 75, 22}));
    EXPECT_EQ(DialogUnitsToPixels({7, 9, 50, 14}, {7, 17}), (RectPx{12, 19, 87, 29}));
}

TEST(DialogUnits, BaseUnitsAreTheTemplateFontsAverageLetterAndLine)
{
    const struct {
        const wchar_t* face;
        int pt;
    } cases[] = {
        {L"MS Shell Dlg", 8}, {L"ＭＳ Ｐゴシック", 9}, {L"DejaVu Sans", 8}, {L"DejaVu Sans", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.face) + L" " + std::to_wstring(c.pt));
        // The font spec takes tenths of a point while the dialog functions take whole points,
        // hence the factor of 10.
        const Font font{PointFontSpec(10 * c.pt, c.face)};
        const SizePx base = DialogBaseUnits(c.face, c.pt);
        EXPECT_EQ(base.cy, MeasureFont(font).heightPx);
        // 52 letters take 52 average characters, to within half a pixel each.
        const int letters = MeasureTextWidth(font, kLetters);
        EXPECT_LE(std::abs(base.cx * 52 - letters), 26) << base.cx << " for " << letters;
    }
}

TEST(DialogUnits, BaseUnitsFollowTheSizeAndTheFace)
{
    const SizePx small = DialogBaseUnits(L"MS Shell Dlg", 8);
    const SizePx large = DialogBaseUnits(L"MS Shell Dlg", 16);
    EXPECT_GT(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy);
    EXPECT_NE(DialogBaseUnits(L"DejaVu Sans", 8), small) << "another family measures its own";
    EXPECT_EQ(DialogBaseUnits(L"MS Shell Dlg", 0), small) << "no size is 8 pt";
    // A template without a face keeps the system font for its controls, and is measured by it.
    EXPECT_EQ(DialogBaseUnits(DialogTemplate{.fontFace = L""}).cy, MeasureFont(Font{}).heightPx);
    EXPECT_EQ(DialogBaseUnits(DialogTemplate{.fontFace = L"MS Shell Dlg", .fontPt = 16}), large);
}

}  // namespace
}  // namespace host::test
