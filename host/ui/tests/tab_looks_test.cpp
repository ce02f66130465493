#include "host/ui/tab_looks.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

constexpr int kRow = 22;

struct RowCase {
    TabLook look;
    std::vector<int> texts;
    int width;
    int current;
    int firstShown;
    std::vector<RectPx> tabs;  // the boxes expected
    bool scrollButtons;
    int expectedFirst;
};

// Three texts of 30 pixels: tabs of 42 (the slanted looks 50, the rounded ones 46) from x = 2.
const std::vector<int> kThree{30, 30, 30};

class TabRowLayoutTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(TabRowLayoutTest, PutsTheTabsWhereTheLookWantsThem)
{
    const RowCase& c = GetParam();
    const TabRowLayout layout = LayOutTabRow(c.look, c.texts, c.width, kRow, c.current,
                                             c.firstShown);
    EXPECT_EQ(layout.tabs, c.tabs);
    EXPECT_EQ(!layout.scrollBack.IsEmpty(), c.scrollButtons);
    EXPECT_EQ(!layout.scrollOn.IsEmpty(), c.scrollButtons);
    EXPECT_EQ(layout.firstShown, c.expectedFirst);
    for (const RectPx& tab : layout.tabs) {
        if (tab.IsEmpty())
            continue;
        EXPECT_LE(tab.right, c.width - 2) << "a tab reaches past the strip";
        EXPECT_FALSE(tab.left < layout.scrollBack.right && tab.right > layout.scrollBack.left &&
                     !layout.scrollBack.IsEmpty())
            << "a tab lies under a scroll button";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLook, TabRowLayoutTest,
    ::testing::Values(
        // Room enough: natural widths, side by side, no buttons.
        RowCase{TabLook::Raised, kThree, 300, 0, 0, {{2, 0, 44, kRow}, {44, 0, 86, kRow}, {86, 0, 128, kRow}}, false, 0},
        RowCase{TabLook::Flat, kThree, 300, 1, 0, {{2, 0, 44, kRow}, {44, 0, 86, kRow}, {86, 0, 128, kRow}}, false, 0},
        RowCase{TabLook::FlatScrolled, kThree, 300, 0, 0, {{2, 0, 44, kRow}, {44, 0, 86, kRow}, {86, 0, 128, kRow}}, false, 0},
        RowCase{TabLook::RaisedScrolled, kThree, 300, 0, 0, {{2, 0, 44, kRow}, {44, 0, 86, kRow}, {86, 0, 128, kRow}}, false, 0},
        RowCase{TabLook::Notebook, kThree, 300, 0, 0, {{2, 0, 52, kRow}, {52, 0, 102, kRow}, {102, 0, 152, kRow}}, false, 0},
        RowCase{TabLook::Slanted, kThree, 300, 0, 0, {{2, 0, 52, kRow}, {52, 0, 102, kRow}, {102, 0, 152, kRow}}, false, 0},
        RowCase{TabLook::Rounded, kThree, 300, 0, 0, {{2, 0, 48, kRow}, {48, 0, 94, kRow}, {94, 0, 140, kRow}}, false, 0},
        RowCase{TabLook::RoundedScrolled, kThree, 300, 0, 0, {{2, 0, 48, kRow}, {48, 0, 94, kRow}, {94, 0, 140, kRow}}, false, 0},
        // Too little room (104 for 126): the looks without scrolling narrow every tab alike.
        RowCase{TabLook::Raised, kThree, 108, 2, 0, {{2, 0, 36, kRow}, {36, 0, 70, kRow}, {70, 0, 104, kRow}}, false, 0},
        // The scrolling looks keep the widths: two whole tabs left of the buttons at the right.
        RowCase{TabLook::RaisedScrolled, kThree, 120, 0, 0, {{2, 0, 44, kRow}, {44, 0, 86, kRow}, {}}, true, 0},
        // The current tab last: the row starts further on so that it is in sight.
        RowCase{TabLook::RoundedScrolled, kThree, 130, 2, 0, {{}, {2, 0, 48, kRow}, {48, 0, 94, kRow}}, true, 1},
        // The flat scrolled look has its buttons at the left; the tabs follow them.
        RowCase{TabLook::FlatScrolled, kThree, 120, 0, 0, {{30, 0, 72, kRow}, {72, 0, 114, kRow}, {}}, true, 0},
        // A first tab after the current one goes back to the current one.
        RowCase{TabLook::RaisedScrolled, kThree, 120, 0, 2, {{2, 0, 44, kRow}, {44, 0, 86, kRow}, {}}, true, 0},
        // No tabs: nothing to lay out.
        RowCase{TabLook::Slanted, {}, 200, -1, 0, {}, false, 0}));

TEST(TabLooks, OnlyTheThreeScrolledLooksScroll)
{
    for (int n = 0; n < kTabLookCount; ++n)
        EXPECT_EQ(TabLookScrolls(static_cast<TabLook>(n)), n == 2 || n == 3 || n == 7) << n;
}

}  // namespace
}  // namespace host::test
