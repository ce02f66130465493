#include "host/ui/tab_strip.h"

#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

std::vector<int>& TabCodes()
{
    static std::vector<int> codes;
    return codes;
}

bool& RefuseChange()
{
    static bool refuse = false;
    return refuse;
}

LResult TabParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        const int code = PointerFromParam<const NotifyHeader>(lParam)->code;
        TabCodes().push_back(code);
        return code == notify::kTabSelChanging && RefuseChange() ? 1 : 0;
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
    EXPECT_EQ(tabs.SetSelection(2), 0);
    EXPECT_EQ(tabs.SetSelection(7), -1);
    EXPECT_EQ(tabs.Selection(), 2);
    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.Selection(), 1);
    EXPECT_TRUE(TabCodes().empty());
}

TEST_F(TabStripTest, UserPickAsksThenTellsTheParent)
{
    UserValue pick = std::wstring(L"pipe");
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(tabs.Selection(), 2);
    EXPECT_EQ(TabCodes(), (std::vector<int>{notify::kTabSelChanging, notify::kTabSelChange}));
    RefuseChange() = true;
    pick = 1;
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(tabs.Selection(), 2);
    pick = 5;
    EXPECT_EQ(Send(tabs.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 0);
}

}  // namespace
}  // namespace host::test
