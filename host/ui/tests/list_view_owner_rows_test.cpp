// The list view's support for lists that draw their own rows: per-row indents, owner-drawn rows
// asked of the bound object, clicks, double clicks and keys told to the parent, redraw of a row
// range and EnsureVisible that accepts a row cut by the bottom edge.
#include "host/ui/canvas.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/list_view.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

struct OwnerSeen {
    int code;
    int item;  // the row of a click, the key of a key-down
    friend bool operator==(const OwnerSeen&, const OwnerSeen&) = default;
};

std::vector<OwnerSeen>& OwnerLog()
{
    static std::vector<OwnerSeen> seen;
    return seen;
}

LResult OwnerParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        const auto* header = PointerFromParam<const NotifyHeader>(lParam);
        if (header->code == notify::kListBeginDrag)
            OwnerLog().push_back(
                {header->code, PointerFromParam<const ListViewDragNotify>(lParam)->item});
        else if (header->code == notify::kListKeyDown)
            OwnerLog().push_back(
                {header->code, PointerFromParam<const ListViewKeyNotify>(lParam)->key});
        else if (header->code == notify::kClick || header->code == notify::kDoubleClick)
            OwnerLog().push_back(
                {header->code, PointerFromParam<const ListViewNotify>(lParam)->item});
        return 0;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

// A list that paints its rows itself and writes down which rows it was asked to draw.
class DrawingList : public ListView {
public:
    bool OnReflected(Message& m, LResult& result) override
    {
        if (m.id != msg::kDrawItem)
            return ListView::OnReflected(m, result);
        const auto* record = PointerFromParam<const DrawItemRecord>(m.lParam);
        drawn.push_back({static_cast<int>(record->controlType), record->itemId});
        result = 1;
        return true;
    }
    std::vector<OwnerSeen> drawn;  // control type and row
};

class ListViewOwnerRowsTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterWindowClass({.name = L"OwnerListParent", .proc = &OwnerParentProc});
        OwnerLog().clear();
        const WindowHandle parent = NewWindow({L"OwnerListParent",
                                               L"",
                                               style::kPopup | style::kVisible,
                                               0,
                                               {0, 0, 400, 300},
                                               {},
                                               0,
                                               0});
        // The header plus three whole rows and half of a fourth.
        const int height = 20 + 3 * detail::kRowHeightPx + detail::kRowHeightPx / 2;
        ASSERT_TRUE(list.Bind(NewWindow({std::wstring(kListViewClass),
                                         L"",
                                         style::kChild | style::kVisible | style::kListViewReport |
                                             style::kListViewOwnerDrawFixed,
                                         0,
                                         {0, 0, 300, height},
                                         parent,
                                         41,
                                         0})));
        list.InsertColumn(0, L"Name", 120);
        for (const wchar_t* name : {L"A", L"B", L"C", L"D", L"E", L"F"})
            list.InsertItem(list.Count(), name);
    }
    DrawingList list;
};

TEST_F(ListViewOwnerRowsTest, RowsKeepTheirIndent)
{
    EXPECT_TRUE(list.SetItemIndent(2, 3));
    ListViewItem item;
    item.mask = kListItemText | kListItemIndent;
    item.item = 1;
    item.text = L"new";
    item.indent = 2;
    ASSERT_EQ(Send(list.Handle(), msg::kListViewInsertItem, 0, LParamFromPointer(&item)), 1);
    EXPECT_EQ(list.ItemIndent(1), 2);
    EXPECT_EQ(list.ItemIndent(3), 3);  // moved down with its row
    EXPECT_EQ(list.ItemIndent(0), 0);
    EXPECT_EQ(list.ItemIndent(99), 0);
}

TEST_F(ListViewOwnerRowsTest, OwnerDrawnRowsAreAskedOfTheBoundObject)
{
    Canvas canvas(300, 100);
    Send(list.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    const int listView = static_cast<int>(kOwnerDrawListView);
    // Rows 0 to 3 meet the client area (row 3 only partly); no row is painted by the list.
    EXPECT_EQ(list.drawn,
              (std::vector<OwnerSeen>{{listView, 0}, {listView, 1}, {listView, 2}, {listView, 3}}));
}

TEST_F(ListViewOwnerRowsTest, ClicksSelectTheRowAndKeysAreToldToTheParent)
{
    const RectPx row2 = list.ItemRect(2).value();
    Send(list.Handle(), msg::kLeftButtonDown, 0, MakeLParam(5, row2.top + 2));
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected | kListNextFocused), 2);
    Send(list.Handle(), msg::kLeftButtonDoubleClick, 0, MakeLParam(5, row2.top + 2));
    Send(list.Handle(), msg::kKeyDown, 0x6B);
    EXPECT_EQ(OwnerLog(),
              (std::vector<OwnerSeen>{
                  {notify::kClick, 2}, {notify::kDoubleClick, 2}, {notify::kListKeyDown, 0x6B}}));
}

TEST_F(ListViewOwnerRowsTest, MovingWithTheButtonDownBeginsADragOfThePressedRow)
{
    const int y = list.ItemRect(1)->top + 2;
    Send(list.Handle(), msg::kLeftButtonDown, 1, MakeLParam(10, y));
    Send(list.Handle(), msg::kMouseMove, 1, MakeLParam(13, y + 3));  // within the drag distance
    Send(list.Handle(), msg::kMouseMove, 1, MakeLParam(10, y + 9));
    Send(list.Handle(), msg::kMouseMove, 1, MakeLParam(10, y + 20));  // one drag only
    Send(list.Handle(), msg::kLeftButtonDown, 1, MakeLParam(10, y));
    Send(list.Handle(), msg::kMouseMove, 0, MakeLParam(10, y + 20));  // the button went up
    EXPECT_EQ(OwnerLog(),
              (std::vector<OwnerSeen>{
                  {notify::kClick, 1}, {notify::kListBeginDrag, 1}, {notify::kClick, 1}}));
}

TEST_F(ListViewOwnerRowsTest, EnsureVisibleCanAcceptARowCutByTheBottom)
{
    EXPECT_TRUE(list.EnsureVisible(3, true));
    EXPECT_EQ(list.TopIndex(), 0);  // row 3 shows in part
    EXPECT_TRUE(list.EnsureVisible(3));
    EXPECT_EQ(list.TopIndex(), 1);  // now wholly
    EXPECT_TRUE(list.EnsureVisible(5, true));
    EXPECT_EQ(list.TopIndex(), 3);  // rows beyond the cut scroll as before
}

TEST_F(ListViewOwnerRowsTest, RedrawItemsMarksTheRowsForPainting)
{
    list.Handle().Validate();
    EXPECT_TRUE(list.RedrawItems(1, 2));
    const RectPx dirty = list.Handle().InvalidRect();
    EXPECT_EQ(dirty.top, list.ItemRect(1)->top);
    EXPECT_EQ(dirty.bottom, list.ItemRect(2)->bottom);
}

}  // namespace
}  // namespace host::test
