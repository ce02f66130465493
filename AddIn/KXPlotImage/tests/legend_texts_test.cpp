// Legend texts read into legend names: the normaliser, the parenthesis stripper, the search
// limits, and the row, lower and raceway rules of the legend text reading.
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_texts.h"
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include <gtest/gtest.h>

namespace kxplot::test {
namespace {

TEST(LegendTextsTest, LegendTextsBecomeWireSpecs)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
    } cases[] = {
        {L"IV2.0×2C(E19)屋外", L"IV2.0x2C(19)"},  // remark cut, "E" before the size dropped
        {L"2.0-2C", L"IV2.0-2C"},                 // a leading size is an IV wire
        {L"CV8sq-3C(保護管)", L"CV8SQ-3C"},       // a Japanese group goes whole
        {L"{IV 1.6：A}", L"{IV1.6：A}"},          // only signs and blanks change
        {L"[CV ×2]", L"[CVx2]"},
        {L"保護管 PF16", L""},                    // a remark at the front leaves nothing
        {L"VVF1.6ー2C, \"IV\"", L"VVF1.6-2CIV"},
        {L"IV2.0(PF16)(E19)", L"IV2.0(PF16)"},    // a second group is cut
        {L"EM-EEF2.0-3C GL-300", L"EM-EEF2.0-3C"},
        {L"HP0.9-2P OA", L"HP0.9-2P"},
        {L"CVT38sq(レースウェイ)", L"CVT38SQ"},    // a Japanese group, remark and all
        {L"IV5.5 (", L"IV5.5("},                  // "(" without ")" stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeLegendText(c.text), c.name) << testing::PrintToString(host::ToUtf8(c.text));
}

TEST(LegendTextsTest, ParenthesisedGroupsAreStripped)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* stripped;
    } cases[] = {
        {L"A(B)C", L"AC"},      {L"A()C", L"A()C"},   {L"[A(B)]", L"[A(B)]"},
        {L"{A(B)}", L"{A(B)}"}, {L"IV2.0(E19)(PF)", L"IV2.0"}, {L"A(B", L"A(B"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripParenthesized(c.text), c.stripped) << host::ToUtf8(c.text);
}

TEST(LegendTextsTest, LongTextsStayWhole)
{
    // Texts are not held in fixed buffers: a long legend text keeps every character.
    const std::wstring size(700, L'8');
    EXPECT_EQ(NormalizeLegendText(size + L"-2C"), L"IV" + size + L"-2C");
    EXPECT_EQ(StripParenthesized(std::wstring(600, L'A') + L"(B)C"), std::wstring(600, L'A') + L"C");
}

TEST(LegendTextsTest, SearchLimitsFollowTheScaleAndTheLastLegendCheck)
{
    struct Case {
        double lineLength, scale, wiringLength, width, tolerance;
    } cases[] = {
        {0.0, 100.0, 20.0, 2000.0, 2000.0},  // no legend check before, scale 1/100
        {0.0, 100.0, 0.0, 2000.0, 2000.0},   // no wiring length: 20 x scale
        {0.0, 50.0, 30.0, 1500.0, 1000.0},
        {3000.0, 100.0, 20.0, 3000.0, 3000.0},  // the last check's line length
        {400.0, 100.0, 20.0, 400.0, 2000.0},    // below 5 x scale: 20 x scale
        {0.0, 0.0, 20.0, 2000.0, 2000.0},       // no scale
        {600.0, 0.0, 20.0, 600.0, 600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lineLength << " " << c.scale << " " << c.wiringLength);
        EXPECT_DOUBLE_EQ(LegendSearchWidth(c.lineLength, c.scale, c.wiringLength), c.width);
        EXPECT_DOUBLE_EQ(LegendColumnTolerance(c.lineLength, c.scale), c.tolerance);
    }
}

class LegendReadingTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        LegendState().drawingScale = 100.0;
    }
    // A legend line from (x, y) 2000 long, in drawing 0 unless told.
    LegendEntry& Legend(double x, double y, int drawing = 0, host::ObjectId object = {})
    {
        LegendEntry entry;
        entry.drawingIndex = drawing;
        entry.object = object;
        entry.leftEnd = {x, y, 0};
        entry.rightEnd = {x + 2000, y, 0};
        LegendState().legendEntries.push_back(entry);
        return LegendState().legendEntries.back();
    }
    // A text of height 300 from x, its middle at y.
    void Text(const wchar_t* text, double x, double y, int drawing = 0,
              const wchar_t* layer = L"TEXT")
    {
        LegendTextEntry entry;
        entry.drawingIndex = drawing;
        entry.text = text;
        entry.layer = layer;
        entry.height = 300.0;
        entry.minPoint = {x, y - 150, 0};
        entry.maxPoint = {x + 150.0 * static_cast<double>(entry.text.size()), y + 150, 0};
        LegendState().legendTexts.push_back(entry);
    }
    const LegendEntry& At(std::size_t n) { return LegendState().legendEntries[n]; }
};

TEST_F(LegendReadingTest, EmptyTablesChangeNothing)
{
    Legend(0, 0).legendName = L"kept";
    EXPECT_EQ(ReadLegendTexts(), -1);
    EXPECT_EQ(At(0).legendName, L"kept");
}

TEST_F(LegendReadingTest, RowAndLowerTextsMakeOneName)
{
    Legend(0, 10000);
    Text(L"2.0-2C", 2500, 10000, 0, L"LEGEND-TEXT");
    Text(L"1.6-2C", 2500, 9500);        // the line below (dy = 500 < 3 x 300)
    Text(L"IV5.5", 2500, 10000, 1);     // another drawing's text never belongs
    Text(L"CV8sq", 20000, 10000);       // beyond the search range to the right
    ASSERT_EQ(ReadLegendTexts(), 0);
    EXPECT_EQ(At(0).legendName, L"IV2.0-2C+IV1.6-2C");
    EXPECT_EQ(At(0).rawLegendText, L"2.0-2C+1.6-2C");
    EXPECT_EQ(At(0).textLayer, L"LEGEND-TEXT");
}

TEST_F(LegendReadingTest, RowTextsAreJoinedFromTheLeftAndExcludedWordsLeftOut)
{
    LegendState().excludedLegendTexts[0] = {L"既設"};
    Legend(0, 10000);
    Text(L"-2C", 3500, 10000);
    Text(L"IV2.0", 2500, 10000);
    Text(L"既設", 4500, 10000);
    ASSERT_EQ(ReadLegendTexts(), 0);
    EXPECT_EQ(At(0).legendName, L"IV2.0-2C");
    EXPECT_EQ(At(0).rawLegendText, L"IV2.0-2C既設");
}

TEST_F(LegendReadingTest, AKanjiLowerTextStopsTheLowerTextsAndTheRacewayRule)
{
    const host::ObjectId raceway = Piece({0, 20000, 0}, {2000, 20000, 0}, 1);
    Record(raceway, L"KX_WIREHANREI", {L"R-2", L"WIRE_RW", L"0", L"10"});
    Legend(0, 10000);
    Text(L"IV2.0", 2500, 10000);
    Text(L"電灯用", 2500, 9500);
    Legend(0, 20000, 0, raceway);
    Text(L"IV2.0", 2500, 20000);
    Text(L"天井内", 2500, 19500);
    ASSERT_EQ(ReadLegendTexts(), 0);
    EXPECT_EQ(At(0).legendName, L"IV2.0");
    EXPECT_EQ(At(0).rawLegendText, L"IV2.0");
    EXPECT_EQ(At(1).legendName, L"IV2.0");  // no "(RW4030)"
}

TEST_F(LegendReadingTest, RacewayLegendsAreNamedRW4030)
{
    const host::ObjectId bare = Piece({0, 0, 0}, {2000, 0, 0}, 1);
    Record(bare, L"KX_WIREHANREI", {L"r-1", L"WIRE_RW", L"0", L"10"});
    const host::ObjectId named = Piece({0, 5000, 0}, {2000, 5000, 0}, 1);
    Record(named, L"KX_WIREHANREI", {L"F-3", L"WIRE_FD", L"0", L"10"});
    const host::ObjectId wiring = Piece({0, 10000, 0}, {2000, 10000, 0});
    Record(wiring, L"KX_WIREHANREI", {L"3", L"WIRE_IV", L"0", L"10"});
    Legend(0, 0, 0, bare);
    Legend(0, 5000, 0, named);
    Legend(0, 10000, 0, wiring);
    Text(L"IV2.0", 2500, 5000);
    Text(L"IV1.6", 2500, 10000);
    ASSERT_EQ(ReadLegendTexts(), 0);
    EXPECT_EQ(At(0).legendName, L"RW4030");
    EXPECT_EQ(At(0).rawLegendText, L"");
    EXPECT_EQ(At(1).legendName, L"IV2.0(RW4030)");
    EXPECT_EQ(At(2).legendName, L"IV1.6");
}

TEST_F(LegendReadingTest, NeighbourLegendsLimitTheSearch)
{
    Legend(0, 10000);
    Legend(4000, 10000, 1);  // another drawing's legend still ends the row on the right
    Legend(0, 9400);          // the legend below ends the lower texts
    Text(L"IV2.0", 2500, 10000);
    Text(L"CV8", 4500, 10000);
    Text(L"1.6-2C", 2500, 9200);  // below the lower legend's line
    ASSERT_EQ(ReadLegendTexts(), 0);
    EXPECT_EQ(At(0).legendName, L"IV2.0");
}

}  // namespace
}  // namespace kxplot::test

#include "AddIn/KXPlotImage/legend/aligned_text.h"

#include "host/db/entities/text.h"

namespace kxplot::test {
namespace {

TEST(AlignedTextTest, CodesAreLaidOutLikeAKeypad)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    struct Case {
        int code;
        H horizontal;
        V vertical;
    } cases[] = {
        {1, H::Left, V::Top},      {2, H::Center, V::Top},    {3, H::Right, V::Top},
        {4, H::Left, V::Middle},   {6, H::Right, V::Middle},  {7, H::Left, V::Bottom},
        {8, H::Center, V::Bottom}, {9, H::Right, V::Bottom},  {0, H::Left, V::Base},
        {12, H::Left, V::Base},
    };
    for (const Case& c : cases) {
        const auto text = MakeAlignedText({10, 20, 0}, L"IV2.0-2C", 0.5, c.code, 250, 0.8);
        ASSERT_TRUE(text) << c.code;
        EXPECT_EQ(text->HorizontalMode(), c.horizontal) << c.code;
        EXPECT_EQ(text->VerticalMode(), c.vertical) << c.code;
        EXPECT_DOUBLE_EQ(text->AlignmentPoint().x, 10);
        EXPECT_DOUBLE_EQ(text->Position().y, 20);
        EXPECT_DOUBLE_EQ(text->Height(), 250);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
        EXPECT_DOUBLE_EQ(text->RotationRad(), 0.5);
        EXPECT_EQ(text->TextString(), L"IV2.0-2C");
    }
    EXPECT_EQ(MakeAlignedText({}, L"A", 0, 8, 0.5, 1.0), nullptr);
    EXPECT_EQ(MakeAlignedText({}, L"A", 0, 8, 1.0, 0.1), nullptr);
    EXPECT_NE(MakeAlignedText({}, L"A", 0, 8, 0.51, 0.11), nullptr);
}

}  // namespace
}  // namespace kxplot::test

namespace kxplot::test {
namespace {

// The texts near a legend are found through their heights: a tall text reaches as far as its
// own height allows among small ones, and the first ten texts in table order are the ones taken.
TEST_F(LegendReadingTest, TextsAreMetByTheirOwnHeightsAndInTableOrder)
{
    Legend(0, 10000);
    Legend(0, 50000);
    for (int i = 0; i < 12; ++i)
        Text(i % 2 == 0 ? L"A" : L"B", 2500.0 + 100.0 * (12 - i), 50000);  // right to left
    Text(L"IV2.0", 2500, 10000);
    LegendTextEntry tall;
    tall.text = L"IV8";
    tall.layer = L"TEXT";
    tall.height = 1000.0;
    tall.minPoint = {2500, 7000, 0};  // its middle 2500 below the line: within 3 x 1000
    tall.maxPoint = {3500, 8000, 0};
    LegendState().legendTexts.push_back(tall);
    Text(L"IV14", 2500, 8000);  // 300 high: 2000 below is too far for it
    ASSERT_EQ(ReadLegendTexts(), 0);
    EXPECT_EQ(At(0).legendName, L"IV2.0+IV8");
    // Ten of the twelve, the first ten added, joined from the left.
    EXPECT_EQ(At(1).rawLegendText, L"BABABABABA");
}

}  // namespace
}  // namespace kxplot::test
