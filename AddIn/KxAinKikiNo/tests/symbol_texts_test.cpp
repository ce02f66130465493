// A number symbol's texts as the shape row lays them out: one centred line, two lines about the
// insertion point with their offsets, and no text for an empty layout.
#include "AddIn/KxAinKikiNo/symbols/symbol_texts.h"

#include <gtest/gtest.h>

namespace {

using kikino::SymbolText;

TEST(SymbolTexts, OneLineIsCentredWithTheTablesHeight)
{
    // The fields are drawing, layout, text height and width factor; a two-line row adds the upper
    // and the lower offset. Layout 1 joins symbol and number into one text.
    const auto texts = kikino::SymbolTexts({L"丸.dxf", L"1", L"2.5", L""}, L"A", L"1");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"A-1");
    EXPECT_EQ(texts[0].justification, kikino::kJustifyMiddleCentre);
    EXPECT_DOUBLE_EQ(texts[0].x, 0);
    EXPECT_DOUBLE_EQ(texts[0].y, 0);
    EXPECT_DOUBLE_EQ(texts[0].height, 2.5);
    EXPECT_DOUBLE_EQ(texts[0].widthFactor, 1.0) << "empty width";
}

TEST(SymbolTexts, TwoLinesStandAboveAndHangBelowTheInsertionPoint)
{
    // Both offsets are given as distances from the insertion point; the lower one is negated when
    // it is compared.
    struct Case {
        host::StringList row;
        double above, below;
    };
    // A missing offset and an empty one both give 0.1. The sign is dropped, so "-0.3" puts the
    // lower text at y = -0.3 and not at 0.3. A layout that is no number, "two", still gives two
    // lines.
    const Case cases[] = {
        {{L"角.dxf", L"2"}, 0.1, 0.1},
        {{L"角.dxf", L"2", L"", L"", L"", L""}, 0.1, 0.1},
        {{L"角.dxf", L"2", L"3", L"0.8", L"0.5", L"-0.3"}, 0.5, 0.3},
        {{L"角.dxf", L"two", L"", L"", L"", L"0.3"}, 0.1, 0.3},
    };
    for (const Case& c : cases) {
        // The field count tells the short row from the one with empty fields, which share layout
        // 2.
        SCOPED_TRACE(host::ToUtf8(c.row[1]) + " " + std::to_string(c.row.size()));
        const auto texts = kikino::SymbolTexts(c.row, L"PAC", L"3");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, L"PAC");
        // The upper text stands on its baseline and the lower hangs from its top, so both grow
        // away from the point and do not meet, whatever their height.
        EXPECT_EQ(texts[0].justification, kikino::kJustifyBaseCentre);
        EXPECT_DOUBLE_EQ(texts[0].y, c.above);
        EXPECT_EQ(texts[1].text, L"3");
        EXPECT_EQ(texts[1].justification, kikino::kJustifyTopCentre);
        EXPECT_DOUBLE_EQ(texts[1].y, -c.below);
    }
}

TEST(SymbolTexts, AnEmptyLayoutWritesNoText)
{
    // The height is set here, so it is the empty layout alone that stops the text. Rows too short
    // to have a layout field count as empty too.
    EXPECT_TRUE(kikino::SymbolTexts({L"丸.dxf", L"", L"2.5"}, L"A", L"1").empty());
    EXPECT_TRUE(kikino::SymbolTexts({L"丸.dxf"}, L"A", L"1").empty());
    EXPECT_TRUE(kikino::SymbolTexts({}, L"A", L"1").empty());
}

}  // namespace
