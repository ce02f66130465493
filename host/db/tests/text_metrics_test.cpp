// The glyph width table: listed characters take their own width in widths and text extents,
// others keep the half-width and full-width rule, and an empty table restores the rule.
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class GlyphWidthTest : public ::testing::Test {
protected:
    void TearDown() override { textmetrics::SetGlyphWidths({}); }
};

TEST_F(GlyphWidthTest, ListedCharactersTakeTheirOwnWidth)
{
    textmetrics::SetGlyphWidths({{L'1', 0.4}, {L'0', 0.6}, {L'1', 0.5}});
    struct Row {
        const wchar_t* text;
        double width;  // height 10, width factor 2
    };
    const Row rows[] = {
        {L"1", 10.0},        // the last entry given for "1"
        {L"10", 22.0},       // 0.5 + 0.6
        {L"1A", 26.0},       // "A" keeps 0.8
        {L"1漢", 42.0},      // a full-width character keeps 1.6
        {L"%%c1", 26.0},     // the diameter sign counts as the one character it stands for
        {L"", 0.0},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(textmetrics::ApproxWidth(row.text, 10.0, 2.0), row.width) << row.text;
    EXPECT_DOUBLE_EQ(textmetrics::GlyphWidth(L'0'), 0.6);
    EXPECT_DOUBLE_EQ(textmetrics::GlyphWidth(L'9'), 0.8);
}

TEST_F(GlyphWidthTest, TextExtentsFollowTheTableAndAnEmptyTableRestoresTheRule)
{
    const auto widthOf = [](const wchar_t* string) {
        Text text(Point3d(0, 0, 0), string, 10.0);
        auto box = text.GeomExtents();
        EXPECT_TRUE(box);
        return box ? box->Max().x - box->Min().x : -1.0;
    };
    EXPECT_DOUBLE_EQ(widthOf(L"111"), 24.0);
    textmetrics::SetGlyphWidths({{L'1', 0.3}});
    EXPECT_DOUBLE_EQ(widthOf(L"111"), 9.0);
    EXPECT_DOUBLE_EQ(widthOf(L"000"), 24.0);
    textmetrics::SetGlyphWidths({});
    EXPECT_DOUBLE_EQ(widthOf(L"111"), 24.0);
}

}  // namespace
}  // namespace host
