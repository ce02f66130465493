// The calculation dialogs' value fields in a test dialog beside plain ones: taking the focus, and
// for the list choosing an entry, leaves their text unselected where the plain controls select it.
#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/combo_edit_selection.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The dialog template, the binding in OnInit and the tests find a field by these ids, so each id
// must stay distinct.
constexpr int kCustomEdit = 10;
constexpr int kCustomList = 11;
constexpr int kPlainEdit = 12;
constexpr int kPlainList = 13;

// The four fields come in two matching pairs, the same window class, text and style in each, so a
// difference in selection can come only from the control class bound to the first pair.
host::DialogTemplate FieldsTemplate()
{
    host::DialogTemplate t;
    t.caption = L"fields";
    t.style = host::style::kPopup | host::style::kCaption;
    t.rectDlu = {0, 0, 200, 120};
    const unsigned edit = host::style::kTabStop;
    // The drop-down style gives the list an edit part, and that part's selection is what the list
    // test reads.
    const unsigned list = host::style::kTabStop | host::style::kComboDropDown;
    t.items = {
        {kCustomEdit, L"Edit", L"12.5", {10, 10, 90, 24}, edit},
        {kCustomList, L"ComboBox", L"", {10, 30, 90, 90}, list},
        {kPlainEdit, L"Edit", L"12.5", {100, 10, 190, 24}, edit},
        {kPlainList, L"ComboBox", L"", {100, 30, 190, 90}, list},
    };
    return t;
}

class FieldsDialog : public host::Dialog {
public:
    FieldsDialog() : host::Dialog(FieldsTemplate()) {}
    // Only the two custom fields are bound to control objects here. The plain pair stays as
    // created and serves as the yardstick.
    bool OnInit() override
    {
        (void)m_edit.Bind(Item(kCustomEdit));
        (void)m_list.Bind(Item(kCustomList));
        // Both lists get the same entries, so index 1 is "125" and index 2 is "150" in either one,
        // each three characters long.
        for (int id : {kCustomList, kPlainList})
            for (const wchar_t* text : {L"100", L"125", L"150"})
                (void)host::Send(Item(id), host::msg::kComboAddString, 0,
                                 reinterpret_cast<host::LParam>(text));
        return false;
    }
    cCustomEdit m_edit;
    cCustomComboBox m_list;
};

// Both positions start at -1, so a message that fills in nothing gives (-1, -1), which matches no
// expected pair.
std::pair<int, int> EditSelection(host::WindowHandle field)
{
    int start = -1, end = -1;
    (void)host::Send(field, host::msg::kEditGetSel, reinterpret_cast<host::WParam>(&start),
                     reinterpret_cast<host::LParam>(&end));
    return {start, end};
}

// A list field needs its own message, because the selection belongs to the edit part inside the
// combo box.
std::pair<int, int> ListSelection(host::WindowHandle list)
{
    int start = -1, end = -1;
    (void)host::Send(list, host::msg::kComboGetEditSel, reinterpret_cast<host::WParam>(&start),
                     reinterpret_cast<host::LParam>(&end));
    return {start, end};
}

class CalCustomControlsTest : public ::testing::Test {
protected:
    // A modeless dialog returns control to the test, which then drives the fields by sending
    // messages. The ASSERT keeps a test body from running without a window.
    void SetUp() override { ASSERT_TRUE(dialog.CreateModeless()); }
    void TearDown() override { dialog.End(host::kIdCancel); }
    // The field's whole text selected, as tabbing into it does, then the focus moved into it.
    void TabInto(int id)
    {
        (void)host::Send(dialog.Item(id), host::msg::kEditSetSel, 0, -1);
        (void)dialog.Item(id).TakeFocus();
    }
    void Choose(int id, int index)
    {
        // The message carries the address of the index, so this local has to live until Send
        // returns.
        const host::UserValue pick = index;
        (void)host::Send(dialog.Item(id), host::msg::kUserSelect, 0,
                         reinterpret_cast<host::LParam>(&pick));
    }
    FieldsDialog dialog;
};

TEST_F(CalCustomControlsTest, TabbingIntoTheEditFieldLeavesItsTextUnselected)
{
    TabInto(kPlainEdit);
    // "12.5" has four characters, so (0, 4) is the whole text. This shows that TabInto really
    // leaves a plain field selected.
    EXPECT_EQ(EditSelection(dialog.Item(kPlainEdit)), std::make_pair(0, 4)) << "plain: selected";
    TabInto(kCustomEdit);
    // TabInto selected the whole text just before the focus moved, so (4, 4) means that taking the
    // focus dropped that selection.
    EXPECT_EQ(EditSelection(dialog.Item(kCustomEdit)), std::make_pair(4, 4))
        << "the caret after the text, nothing selected";
}

TEST_F(CalCustomControlsTest, TheListFieldTakingTheFocusOrAChoiceLeavesItsTextUnselected)
{
    Choose(kPlainList, 1);
    EXPECT_EQ(ListSelection(dialog.Item(kPlainList)), std::make_pair(0, 3)) << "plain: selected";
    (void)dialog.Item(kPlainList).TakeFocus();
    // Taking the focus after the choice leaves the plain list's text selected as well.
    EXPECT_EQ(ListSelection(dialog.Item(kPlainList)), std::make_pair(0, 3));
    Choose(kCustomList, 2);
    EXPECT_EQ(dialog.Item(kCustomList).Text(), L"150");
    // Start and end both at 3 put the caret behind the last character of "150".
    EXPECT_EQ(ListSelection(dialog.Item(kCustomList)), std::make_pair(3, 3));
    (void)dialog.Item(kCustomEdit).TakeFocus();
    (void)dialog.Item(kCustomList).TakeFocus();
    // The edit field took the focus in between, so that the list gains it anew instead of already
    // holding it.
    EXPECT_EQ(ListSelection(dialog.Item(kCustomList)), std::make_pair(3, 3));
}

}  // namespace
