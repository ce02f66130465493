/*
 * Drives a tab strip in a parent window and checks what the parent hears. The parent's procedure
 * writes the notifications into function-local statics, which SetUp clears because all the tests
 * share them. Tests change the strip either from code, which must stay silent, or as a user would,
 * with kUserSelect and button presses, and then compare the selection with those records. The
 * later tests render the strip in its different looks and scroll it when it is too narrow for its
 * tabs.
 */
#include "host/ui/tab_strip.h"

#include "host/ui/tests/controls_test_support.h"
#include "host/ui/window_render.h"


namespace host::test {
namespace {

std::vector<int>& TabCodes()
{
    static std::vector<int> codes;
    return codes;
}

// The tab indexes the parent heard of as active, from kTabActiveChanged.
std::vector<int>& ActiveTabsHeard()
{
    static std::vector<int> heard;
    return heard;
}

// While true, the parent answers kTabSelChanging with a refusal. A test may leave it set, so SetUp
// puts it back.
bool& RefuseChange()
{
    static bool refuse = false;
    return refuse;
}

LResult TabParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        // The lParam of kNotify carries the address of a NotifyHeader, whose code tells the
        // notifications apart.
        const int code = PointerFromParam<const NotifyHeader>(lParam)->code;
        TabCodes().push_back(code);
        // Returning 1 to kTabSelChanging forbids the change; other codes get 0 even while changes
        // are refused.
        return code == notify::kTabSelChanging && RefuseChange() ? 1 : 0;
    }
    if (id == msg::kTabActiveChanged) {
        ActiveTabsHeard().push_back(static_cast<int>(wParam));
        return 1;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

class TabStripTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterWindowClass({.name = L"TabParent", .proc = &TabParentProc});
        TabCodes().clear();
        ActiveTabsHeard().clear();
        // Returned by reference, so the flag is set through the call.
        RefuseChange() = false;
        const WindowHandle parent = NewWindow(
            {L"TabParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 300, 200}, {}, 0, 0});
        ASSERT_TRUE(tabs.Bind(NewWindow({std::wstring(kTabStripClass),
                                         L"",
                                         style::kChild | style::kVisible,
                                         0,
                                         {0, 0, 300, 200},
                                         parent,
                                         60,
                                         0})));
        tabs.InsertItem(0, L"Duct");
        tabs.InsertItem(1, L"Pipe", 2, 99);
        // Cable goes in at 1 and pushes Pipe on, so the order in every test is Duct 0, Cable 1,
        // Pipe 2.
        tabs.InsertItem(1, L"Cable");
    }
    TabStrip tabs;
};

TEST_F(TabStripTest, ItemsAndSelectionFromCodeDoNotNotify)
{
    EXPECT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.Selection(), 0);  // the first tab inserted became current
    EXPECT_EQ(tabs.Item(2)->text, L"Pipe");
    EXPECT_EQ(tabs.Item(2)->param, 99);
    // The result is the index selected before, 0 here. An index without a tab gives -1 and leaves
    // the selection alone.
    EXPECT_EQ(tabs.SetSelection(2), 0);
    EXPECT_EQ(tabs.SetSelection(7), -1);
    EXPECT_EQ(tabs.Selection(), 2);
    EXPECT_TRUE(tabs.DeleteItem(0));
    // Pipe is still the current tab; with Duct gone from in front of it, its index falls from 2 to
    // 1.
    EXPECT_EQ(tabs.Selection(), 1);
    EXPECT_TRUE(TabCodes().empty());
}

TEST_F(TabStripTest, UserPickAsksThenTellsTheParent)
{
    // A pick can be the text of a tab, matched without regard to case, or an index as below.
    UserValue pick = std::wstring(L"pipe");
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(tabs.Selection(), 2);
    EXPECT_EQ(TabCodes(), (std::vector<int>{notify::kTabSelChanging, notify::kTabSelChange}));
    RefuseChange() = true;
    pick = 1;
    // The result tells whether there is such a tab, not whether the selection moved: a refused
    // pick still gives 1, and only index 5, which has no tab, gives 0.
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(tabs.Selection(), 2);
    pick = 5;
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 0);
}

TEST_F(TabStripTest, TheParentHearsOfTheNewActiveTabOnlyWhenAUserChangedIt)
{
    UserValue pick = 1;
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);  // no change
    (void)tabs.SetSelection(2);  // from code: not heard
    RefuseChange() = true;
    pick = 0;
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    // Of the four changes tried, only the first is heard: the second picks the tab already
    // current, the third comes from code, and the last is refused by the parent.
    EXPECT_EQ(ActiveTabsHeard(), std::vector<int>{1});
    EXPECT_EQ(tabs.Selection(), 2);
}

TEST_F(TabStripTest, APressOnATabPicksIt)
{
    const std::optional<RectPx> pipe = tabs.ItemRect(2);
    ASSERT_TRUE(pipe);
    EXPECT_GT(pipe->left, tabs.ItemRect(1)->left);
    // The middle of the tab's box is pressed, so the test holds whatever the look's widths are.
    const PointPx inside{(pipe->left + pipe->right) / 2, (pipe->top + pipe->bottom) / 2};
    (void)Send(tabs.Handle(), msg::kLeftButtonDown, 0, MakeLParam(inside.x, inside.y));
    EXPECT_EQ(tabs.Selection(), 2);
    EXPECT_EQ(ActiveTabsHeard(), std::vector<int>{2});
    EXPECT_FALSE(tabs.ItemRect(3));
}

TEST_F(TabStripTest, TakesTheEightLooksAndRefusesOtherNumbers)
{
    EXPECT_EQ(tabs.Look(), TabLook::Slanted) << "the platform's default style 5";
    for (int n = 0; n < kTabLookCount; ++n) {
        EXPECT_TRUE(tabs.SetLook(n)) << n;
        EXPECT_EQ(static_cast<int>(tabs.Look()), n);
    }
    EXPECT_FALSE(tabs.SetLook(8));
    EXPECT_FALSE(tabs.SetLook(-1));
    // The refused numbers leave the last accepted look, 7, in place.
    EXPECT_EQ(tabs.Look(), TabLook::RoundedScrolled);
}

// The row of tabs as the strip paints it in a look.
Bitmap TabRowPicture(TabStrip& tabs, TabLook look)
{
    EXPECT_TRUE(tabs.SetLook(static_cast<int>(look)));
    auto canvas = RenderWindow(tabs.Handle());
    // A failed ASSERT returns without a value, which gtest allows only in void functions. This one
    // goes on after a failure and gives an empty picture.
    EXPECT_TRUE(canvas);
    // Only the top 22 pixels are kept, the row of tabs, so the area below it does not take part in
    // the comparisons.
    return canvas ? canvas->RenderToBitmap().Crop({0, 0, tabs.Handle().ClientRect().Width(), 22})
                  : Bitmap{};
}

TEST_F(TabStripTest, EachLookPaintsTheRowOfTabsItsOwnWay)
{
    // With room for every tab the five shapes differ; a scrolled look is its shape.
    const TabLook shapes[] = {TabLook::Raised, TabLook::Flat, TabLook::Notebook, TabLook::Slanted,
                              TabLook::Rounded};
    std::vector<Bitmap> rows;
    for (const TabLook look : shapes) {
        const Bitmap row = TabRowPicture(tabs, look);
        // Each picture is compared with all the earlier ones, so every pair of the five shapes is
        // checked.
        for (std::size_t other = 0; other < rows.size(); ++other)
            EXPECT_NE(row, rows[other]) << static_cast<int>(shapes[other]) << " and "
                                        << static_cast<int>(look) << " look alike";
        rows.push_back(row);
        if (look == TabLook::Notebook) {
            // The notebook look colours each tab: the first tab's middle is not the grey face.
            const RectPx first = *tabs.ItemRect(0);
            EXPECT_NE(row.ColorAt(first.left + 12, 18), classic_color::kFace);
        }
    }
    const std::pair<TabLook, TabLook> scrolledShapes[] = {
        {TabLook::FlatScrolled, TabLook::Flat},
        {TabLook::RaisedScrolled, TabLook::Raised},
        {TabLook::RoundedScrolled, TabLook::Rounded}};
    for (const auto& [scrolled, shape] : scrolledShapes)
        EXPECT_EQ(TabRowPicture(tabs, scrolled), TabRowPicture(tabs, shape));
    // Too narrow for the tabs: the scrolled looks show their buttons instead of narrowing.
    (void)tabs.Handle().Place({0, 0, 90, 200});
    // The same pairs that were equal with 300 pixels of width must now differ.
    for (const auto& [scrolled, shape] : scrolledShapes)
        EXPECT_NE(TabRowPicture(tabs, scrolled), TabRowPicture(tabs, shape));
}

TEST_F(TabStripTest, ScrollButtonsBringTabsOutOfSightIntoIt)
{
    ASSERT_TRUE(tabs.SetLook(static_cast<int>(TabLook::RaisedScrolled)));
    (void)tabs.Handle().Place({0, 0, 90, 200});
    ASSERT_TRUE(tabs.ItemRect(0));
    // ItemRect gives no value for a tab that is scrolled out of sight, just as for an index that
    // does not exist.
    ASSERT_FALSE(tabs.ItemRect(2)) << "three tabs do not fit in 90 pixels";
    // The buttons sit at the row's right end: the second one moves the row on by one tab.
    (void)Send(tabs.Handle(), msg::kLeftButtonDown, 0, MakeLParam(80, 10));
    EXPECT_FALSE(tabs.ItemRect(0));
    EXPECT_TRUE(tabs.ItemRect(1));
    EXPECT_EQ(tabs.Selection(), 0) << "scrolling picks no tab";
    EXPECT_TRUE(ActiveTabsHeard().empty());
    // Making a tab out of sight the current one from code brings it into sight.
    (void)Send(tabs.Handle(), msg::kLeftButtonDown, 0, MakeLParam(66, 10));  // back
    EXPECT_TRUE(tabs.ItemRect(0));
    (void)tabs.SetSelection(2);
    // The row moves on until Pipe fits, which pushes Duct out at the left.
    EXPECT_TRUE(tabs.ItemRect(2));
    EXPECT_FALSE(tabs.ItemRect(0));
}

}  // namespace
}  // namespace host::test
