// The check-box list: shaded even rows, the tick flags, the choice texts and the right-click menu
// whose choice reaches the parent with the first selected row.
#include "AddIn/KXGenTaniDlg/ui/kx_list_view.h"

#include "host/ui/controls.h"
#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The list's parent: keeps every row-menu message it gets.
class RowMenuParent : public host::Window {
public:
    ~RowMenuParent() override = default;
    std::vector<host::WParam> received;
    host::LResult OnMessage(host::Message& m) override
    {
        // The message is consumed here, with the row and the choice packed into wParam and nothing
        // in lParam. Whatever else arrives must still reach the base window, which does the
        // ordinary window handling.
        if (m.id == gentani::kRowMenuMessage) {
            EXPECT_EQ(m.lParam, 0);
            received.push_back(m.wParam);
            return 0;
        }
        return host::Window::OnMessage(m);
    }
};

class KxListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The input queue is shared by the whole process, so it is emptied before and after each
        // test. An answer left over from one test would otherwise be taken by the next test's
        // menu.
        host::InputQueue::Get().Clear();
        ASSERT_TRUE(m_parent.Create({.text = L"list parent",
                                     .style = host::style::kVisible,
                                     .rect = {0, 0, 400, 300}}));
        // The parent has to exist first, because the list is created as its child and the row
        // menu's message goes to that parent.
        ASSERT_TRUE(m_list.Create({.className = std::wstring(host::kListViewClass),
                                   .style = host::style::kChild | host::style::kVisible |
                                            host::style::kListViewReport,
                                   .rect = {0, 0, 380, 280},
                                   .parent = m_parent.Handle(),
                                   .id = 1}));
        // Column 0 holds the check box, column 1 the drop-down and column 2 plain text, as the
        // cell types checked below show.
        for (int column = 0; column < 3; ++column)
            ASSERT_EQ(m_list.InsertColumn(column, L"c", 80), column);
        for (int row = 0; row < 5; ++row)
            ASSERT_EQ(m_list.InsertItem(row, L"room"), row);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // The parent may be missing here when an assertion in SetUp stopped it early.
        if (m_parent.Handle().Exists())
            (void)m_parent.Handle().Destroy();
    }
    void Select(int row)
    {
        ASSERT_TRUE(m_list.SetItemState(row, host::kListStateSelected, host::kListStateSelected));
    }
    void RightClick(std::optional<host::MenuAnswer> answer)
    {
        // The answer is queued before the click because the menu takes it from the queue while the
        // click is being handled. The click is at row 3, column 1 in each call, so a message
        // naming another row shows that the row comes from the selection.
        if (answer)
            host::InputQueue::Get().Push(*answer);
        m_list.OnCellRBtnUp(3, 1, {}, {10, 10});
    }

    RowMenuParent m_parent;
    KxListView m_list;
};

TEST_F(KxListViewTest, EvenRowsAreShadedWhileUnselected)
{
    // Row 2 is even and would be shaded, but being selected takes the shading away, so the case
    // table expects false for it.
    Select(2);
    struct Case {
        int row;
        bool shaded;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The start colours reach both limits. Text 10, 200, 250 plus 60 gives 70, 260, 310, held
        // at 70, 255, 255; back 255, 10, 100 less 15 gives 240, -5, 85, held at 240, 0, 85.
        host::Rgb text{10, 200, 250};
        host::Rgb back{255, 10, 100};
        unsigned char font = 0;
        EXPECT_EQ(m_list.OnGetCellColors(c.row, 2, text, back, font), c.shaded);
        if (c.shaded) {
            // 15 darker behind, 60 lighter text, each part kept in 0..255.
            EXPECT_EQ(back, (host::Rgb{240, 0, 85}));
            EXPECT_EQ(text, (host::Rgb{70, 255, 255}));
        }
        EXPECT_EQ(font, 0);
    }
}

TEST_F(KxListViewTest, TheCheckColumnFlipsItsRowsFlag)
{
    // There are three flags for five rows, so rows 3 and 4 have none. The 7 shows that a value
    // other than 0 counts as ticked, and the clicks below turn it into 0, not 6: the flip is a
    // logical one.
    m_list.CheckFlags() = {0, 1, 7};
    EXPECT_EQ(m_list.OnGetCellType(0, 0), CGridCtrl::CellCheckOff);
    EXPECT_EQ(m_list.OnGetCellType(2, 0), CGridCtrl::CellCheckOn);
    EXPECT_EQ(m_list.OnGetCellType(4, 0), CGridCtrl::CellCheckOff);  // no flag: not ticked
    for (int row = 0; row < 3; ++row)
        m_list.OnCheckBoxClick(row, 0);
    EXPECT_EQ(m_list.CheckFlags(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(m_list.OnGetCellType(0, 0), CGridCtrl::CellCheckOn);
    EXPECT_EQ(m_list.OnGetCellType(0, 1), CGridCtrl::CellComboList);
    EXPECT_EQ(m_list.OnGetCellType(0, 2), CGridCtrl::CellRegular);
}

TEST_F(KxListViewTest, TheDropDownOffersTheChoiceTexts)
{
    m_list.SetChoiceTexts({L"事務室", L"会議室"});
    bool images = false;
    std::vector<std::wstring> items;
    std::vector<int> imageIndexes;
    m_list.OnGetComboBoxItems(0, 1, images, items, imageIndexes);
    EXPECT_EQ(items, (std::vector<std::wstring>{L"事務室", L"会議室"}));
    m_list.SetChoiceTexts({L"倉庫"});
    // The vector is filled through a reference, so it is emptied to let the second comparison see
    // only what the second call delivers. Asking for row 3 instead of row 0 shows that the texts
    // belong to the column and not to one row.
    items.clear();
    m_list.OnGetComboBoxItems(3, 1, images, items, imageIndexes);
    EXPECT_EQ(items, (std::vector<std::wstring>{L"倉庫"}));
}

TEST_F(KxListViewTest, TheRowMenuTellsTheParentItsChoiceAndTheFirstSelectedRow)
{
    ASSERT_NE(m_list.RowMenu(), nullptr);
    EXPECT_EQ(m_list.RowMenu()->ItemText(0), L"ｶｽﾀﾑｵﾌﾞｼﾞｪｸﾄ");
    EXPECT_EQ(m_list.RowMenu()->ItemText(1), L"単独区画作成");

    RightClick(host::MenuAnswer{.commandId = 2});
    EXPECT_TRUE(m_parent.received.empty()) << "no row selected: nothing is sent";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the menu took its answer";

    // Selected as 3 and then 1, yet the messages below name row 1: the lowest selected row counts,
    // not the clicked one.
    Select(3);
    Select(1);
    // A cancelled menu still sends its message, with 0 as the choice: 1 << 16 is 65536. Command 2
    // then gives 65538, and the first item, picked by its text, gives 65537.
    RightClick(host::MenuAnswer{.cancel = true});
    RightClick(host::MenuAnswer{.commandId = 2});
    RightClick(host::MenuAnswer{.itemText = L"ｶｽﾀﾑｵﾌﾞｼﾞｪｸﾄ"});
    EXPECT_EQ(m_parent.received,
              (std::vector<host::WParam>{1u << 16, (1u << 16) | 2u, (1u << 16) | 1u}));
}

}  // namespace
