// The panel-number dialog as made: its lists in file order with the empty first entries, the
// shapes with their captions, the first item and shape selected, count-up off, the text size of
// KxConfig.ini, and the count-up through its boxes.
#include "AddIn/KXOKikiNo/tests/panel_fixture.h"

#include "host/ui/button.h"
#include "host/ui/messages.h"

namespace {

namespace ids = okikino::main_ids;

class MainDialog : public okikino_test::PanelFixture {
protected:
    // Reads a combo box through its messages, entry by entry, so the list is compared as it stands
    // in the control and the selection is not disturbed.
    std::vector<std::wstring> Items(int id)
    {
        const host::WindowHandle combo = Dialog().Item(id);
        std::vector<std::wstring> items;
        const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text));
            items.emplace_back(text);
        }
        return items;
    }
};

// The empty entry comes first in the two number lists but last among the load names.
TEST_F(MainDialog, TheListsFromTheFilesInOrder)
{
    CMainDlg& dialog = Dialog();
    EXPECT_EQ(dialog.Handle().Text(), L"盤番号設定");
    EXPECT_EQ(Items(ids::kItem), (std::vector<std::wstring>{L"電気設備工事", L"衛生設備工事"}));
    EXPECT_EQ(dialog.Item(ids::kItem).Text(), L"電気設備工事");
    EXPECT_EQ(Items(ids::kLoadName), (std::vector<std::wstring>{L"P1", L"M", L""}));
    EXPECT_EQ(Items(ids::kNumber), (std::vector<std::wstring>{L"", L"1", L"2", L"3"}));
    EXPECT_EQ(Items(ids::kSubNumber), (std::vector<std::wstring>{L"", L"1", L"2", L"3"}));
    EXPECT_EQ(Items(ids::kShape), (std::vector<std::wstring>{L"枠", L"枠線"}));
    // The selection is the position in the list, here 0, while the values kept beside it start at
    // 1.
    EXPECT_EQ(dialog.SelectedShape(), 0);
    EXPECT_EQ(dialog.m_shapeValues, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(host::Send(dialog.Item(ids::kCountUp), host::msg::kButtonGetCheck), 0);
    // Empty although the load names begin with P1: no load name is selected at the start.
    EXPECT_EQ(dialog.ComposeNumber(), L"");
    EXPECT_DOUBLE_EQ(dialog.m_textHeight, 3.5);
    EXPECT_DOUBLE_EQ(dialog.m_widthFactor, 0.8);
}

// Position 0 is the empty entry, so position 2 is "2". The first count selects "3" at position 3;
// 4 is not listed, so the second drops the selection to -1 and types the text.
TEST_F(MainDialog, CountUpSelectsAListedValueAndTypesAnOther)
{
    Act(ids::kCountUp, host::UiVerb::Check, 1);
    Act(ids::kNumber, host::UiVerb::Select, 2);  // 2
    Dialog().CountUp();
    EXPECT_EQ(host::Send(Dialog().Item(ids::kNumber), host::msg::kComboGetCurSel), 3);
    Dialog().CountUp();
    EXPECT_EQ(host::Send(Dialog().Item(ids::kNumber), host::msg::kComboGetCurSel), -1);
    EXPECT_EQ(Dialog().Item(ids::kNumber).Text(), L"4");
}

TEST_F(MainDialog, AReadNumberSelectsTheLoadNameWhateverItsCase)
{
    // The typed "p1" finds the list's P1, and the composed number then takes the list's spelling.
    Dialog().SetFromEquipment(L"", L"p1-3");
    EXPECT_EQ(host::Send(Dialog().Item(ids::kLoadName), host::msg::kComboGetCurSel), 0);
    EXPECT_EQ(Dialog().ComposeNumber(), L"P1-3");
    // Without a "-" the whole text is the load name. The 3 of the call before must be gone, or the
    // result would be "Q9-3".
    Dialog().SetFromEquipment(L"", L"Q9");
    EXPECT_EQ(Dialog().ComposeNumber(), L"Q9") << "number and sub-number cleared";
}

}  // namespace
