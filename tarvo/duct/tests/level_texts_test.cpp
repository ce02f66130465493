// Floor-level and height-sum texts with the real-precision setting.
#include "tarvo/duct/core/level_texts.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks that floor levels and height sums come back as unrounded numbers while their texts follow
// the shared realDecimals option, which is set before each call that depends on it. The level rows
// read SELV and S401 from one placed piece; the sum gets a null id and two texts.
class LevelTextsTest : public RouteDrawingTest {};

TEST_F(LevelTextsTest, TheFloorLevelIsTheElevationLessTheHeight)
{
    const host::ObjectId piece = builder->PartAt(L"RT-001", {0, 0, 0}, {}, 2,
                                                 {{L"SELV", L"5200.7"}, {L"S401", L"2500"}});
    struct Case {
        int decimals, mode;
        const wchar_t* height;
        double expected;
        const wchar_t* text;
    };
    // The base is 5200.7 - 2500 = 2700.7; modes 0 and 2 add the height to it, so -3000 gives
    // -299.3. Two decimals round 2700.706 up, unlike the cut at 0.
    const Case cases[] = {
        {8, 1, L"999", 2700.7, L"2700.7"},  // mode 1 does not read the height
        {8, 0, L"300.5", 3001.2, L"3001.2"},
        {0, 1, L"", 2700.7, L"2700"},        // whole numbers are cut off
        {0, 2, L"-3000", -299.3, L"-299"},   // toward zero
        {2, 0, L"0.006", 2700.706, L"2700.71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.decimals << " decimals, mode " << c.mode);
        duct::DuctOptions().realDecimals = c.decimals;
        std::wstring text;
        EXPECT_NEAR(DuctCore_GetFloorLevelText(c.mode, piece, c.height, text), c.expected, 1e-9);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(LevelTextsTest, HeightTextsAreAdded)
{
    duct::DuctOptions().realDecimals = 8;
    std::wstring text;
    EXPECT_DOUBLE_EQ(DuctCore_AddHeightTexts(host::ObjectId(), L"100.25", L"200.5", text), 300.75);
    EXPECT_EQ(text, L"300.75");
    duct::DuctOptions().realDecimals = 0;
    // A text that is no number adds 0.
    EXPECT_DOUBLE_EQ(DuctCore_AddHeightTexts(host::ObjectId(), L"100.25", L"x", text), 100.25);
    EXPECT_EQ(text, L"100");
}

}  // namespace
}  // namespace tarvo::testing
