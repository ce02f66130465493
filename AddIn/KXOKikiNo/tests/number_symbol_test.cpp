// The number symbol's block: the centred text, the frame around it by the text's width and
// height, the bars of every shape but the first, all on _KX_KIKINO by layer, under a free "tmp"
// name, with an unattached reference at the origin.
#include "AddIn/KXOKikiNo/symbol/number_symbol.h"

#include "AddIn/KXOKikiNo/tests/panel_fixture.h"

#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace {

// What a test needs from a symbol's block, copied out so that it can be compared after the block
// and its entities are closed. The lines keep the block's order.
struct Built {
    std::wstring blockName;
    std::wstring text;
    double height = 0.0;
    double widthFactor = 0.0;
    host::TextHorzMode horizontal{};
    host::TextVertMode vertical{};
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    bool allOnTheLayer = true;
};

class NumberSymbol : public okikino_test::PanelFixture {
protected:
    // Makes a symbol, checks what holds for each of them (not in the drawing, at the origin) and
    // reads its block back. EXPECT is used because ASSERT needs a function that returns nothing; a
    // failed build therefore returns an empty Built.
    static Built Build(const std::wstring& text, int shape, double height, double widthFactor)
    {
        host::BlockReference* made = nullptr;
        EXPECT_TRUE(okikino::OKikiNo_MakeNumberSymbol(text, shape, height, widthFactor, &made));
        // The caller owns the unattached reference, so it is deleted here; its block stays in the
        // drawing.
        std::unique_ptr<host::BlockReference> reference(made);
        Built built;
        if (!reference)
            return built;
        EXPECT_FALSE(reference->IsDatabaseResident());
        EXPECT_TRUE(reference->Position().IsEqualTo(host::Point3d(0, 0, 0)));
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        built.blockName = block->Name();
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            // Gathered over all entities: one wrong layer, colour or lineweight turns it false for
            // good. Colour index 256 is ByLayer.
            built.allOnTheLayer = built.allOnTheLayer && entity->Layer() == okikino::kSymbolLayer &&
                                  entity->ColorIndex() == 256 &&
                                  entity->GetLineWeight() == host::LineWeight::ByLayer;
            // Opening with the wrong type gives null, which sorts the lines from the text.
            if (auto line = host::OpenForRead<host::Line>(id))
                built.lines.push_back({line->Start(), line->End()});
            else if (auto shown = host::OpenForRead<host::Text>(id)) {
                built.text = shown->TextString();
                built.height = shown->Height();
                built.widthFactor = shown->WidthFactor();
                built.horizontal = shown->HorizontalMode();
                built.vertical = shown->VerticalMode();
            }
        }
        return built;
    }
};

// Five half-width characters at height 3 and factor 1 measure 12 by the host's text metrics.
constexpr wchar_t kTwelveWide[] = L"P1-12";

TEST_F(NumberSymbol, TheFrameClearsTheTextAndTheBarsStandInside)
{
    // The coordinates below hold only for a width of 12, so the test stops here if the metrics
    // give another one.
    ASSERT_DOUBLE_EQ(host::textmetrics::ApproxWidth(kTwelveWide, 3.0, 1.0), 12.0);
    const Built built = Build(kTwelveWide, 1, 3.0, 1.0);
    EXPECT_TRUE(built.blockName.starts_with(L"tmp-")) << host::ToUtf8(built.blockName);
    EXPECT_EQ(built.text, kTwelveWide);
    EXPECT_DOUBLE_EQ(built.height, 3.0);
    EXPECT_EQ(built.horizontal, host::TextHorzMode::Center);
    EXPECT_EQ(built.vertical, host::TextVertMode::Middle);
    EXPECT_TRUE(built.allOnTheLayer);
    // W = 13.8: the frame at x = -7.9 and 7.9, y = -2.5 and 2.5, the bars at -6.9 and 6.9.
    const std::vector<std::pair<host::Point3d, host::Point3d>> expected = {
        {{-7.9, -2.5, 0}, {7.9, -2.5, 0}}, {{7.9, -2.5, 0}, {7.9, 2.5, 0}},
        {{7.9, 2.5, 0}, {-7.9, 2.5, 0}},   {{-7.9, 2.5, 0}, {-7.9, -2.5, 0}},
        {{-6.9, 2.5, 0}, {-6.9, -2.5, 0}}, {{6.9, 2.5, 0}, {6.9, -2.5, 0}},
    };
    // Stops the test on a wrong count, as the loop reads both lists by position.
    ASSERT_EQ(built.lines.size(), expected.size());
    // The order counts too: the frame runs counter-clockwise from its lower left corner, followed
    // by the left and the right bar, each drawn downwards.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(built.lines[i].first.IsEqualTo(expected[i].first));
        EXPECT_TRUE(built.lines[i].second.IsEqualTo(expected[i].second));
    }
}

TEST_F(NumberSymbol, FrameHeightAndShapeByTable)
{
    struct Case {
        const wchar_t* text;
        int shape;
        double height;
        double frameHeight;
        double frameWidth;  // 0: not checked
        std::size_t lines;
    };
    const Case cases[] = {
        {L"A", 0, 4.9, 5.0, 0.0, 4},   // below 5.0: 5 high
        {L"A", 0, 5.0, 7.0, 0.0, 4},   // from 5.0: h / 2 + 1 on each side
        {L"A", 2, 8.0, 10.0, 0.0, 6},  // any later shape has the bars
        {L"", 0, 3.0, 5.0, 2.0, 4},    // an empty number: a frame 2 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const Built built = Build(c.text, c.shape, c.height, 1.0);
        // The right side is read by position next, so a wrong count must end the test.
        ASSERT_EQ(built.lines.size(), c.lines);
        const auto& right = built.lines[1];  // from (x2, -H) to (x2, H)
        EXPECT_NEAR(right.second.y - right.first.y, c.frameHeight, 1e-9);
        if (c.frameWidth > 0.0)
            EXPECT_NEAR(built.lines[0].second.x - built.lines[0].first.x, c.frameWidth, 1e-9);
    }
}

// The same text twice still makes two blocks: a symbol does not share the block of an earlier one,
// even after that one's reference is deleted.
TEST_F(NumberSymbol, EachSymbolTakesAFreeName)
{
    const Built first = Build(L"A", 0, 3.0, 1.0);
    const Built second = Build(L"A", 0, 3.0, 1.0);
    EXPECT_NE(first.blockName, second.blockName);
    EXPECT_EQ(SymbolBlocks().size(), 2u);
}

TEST_F(NumberSymbol, NoDrawingMakesNothing)
{
    host::SetWorkingDatabase(nullptr);
    // A pointer that is not null, used only as a marker and not followed: it shows that the call
    // itself sets it to null when it fails.
    host::BlockReference* made = reinterpret_cast<host::BlockReference*>(this);
    EXPECT_FALSE(okikino::OKikiNo_MakeNumberSymbol(L"A", 0, 3.0, 1.0, &made));
    EXPECT_EQ(made, nullptr);
    EXPECT_FALSE(okikino::OKikiNo_MeasureText(L"A", 3.0, 1.0));
}

// Needs no drawing, as the measures come from the two numbers alone: 12 x 1.15 = 13.8, half of it
// is 6.9, and (13.8 + 2) / 2 = 7.9.
TEST(SymbolMeasures, FollowTheTextWidthAndHeight)
{
    const okikino::SymbolMeasures m = okikino::MeasuresOf(12.0, 3.0);
    EXPECT_NEAR(m.barX, 6.9, 1e-12);
    EXPECT_NEAR(m.frameX, 7.9, 1e-12);
    EXPECT_DOUBLE_EQ(m.halfHeight, 2.5);
    // At height 8 the half height is 8 / 2 + 1 = 5, whatever the width.
    EXPECT_DOUBLE_EQ(okikino::MeasuresOf(0.0, 8.0).halfHeight, 5.0);
}

}  // namespace
