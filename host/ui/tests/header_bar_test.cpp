// Header bars: items side by side, clicks and width tracking reported to the parent, which may
// refuse a track.
#include "host/ui/header_bar.h"

#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/tests/controls_test_support.h"

#include <algorithm>

namespace host::test {
namespace {

struct HeaderSeen {
    int code;
    int item;
    int widthPx;
    friend bool operator==(const HeaderSeen&, const HeaderSeen&) = default;
};

std::vector<HeaderSeen>& HeaderLog()
{
    static std::vector<HeaderSeen> seen;
    return seen;
}
// The answer the parent gives to each notification code; 0 when not listed.
std::map<int, LResult>& Answers()
{
    static std::map<int, LResult> answers;
    return answers;
}

LResult HeaderParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        const auto* n = PointerFromParam<const HeaderNotify>(lParam);
        HeaderLog().push_back({n->header.code, n->item, n->value.widthPx});
        const auto it = Answers().find(n->header.code);
        return it == Answers().end() ? 0 : it->second;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

LParam At(int x, int y)
{
    return static_cast<LParam>(MakeWParam(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

class HeaderBarTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterWindowClass({.name = L"HeaderParent", .proc = &HeaderParentProc});
        HeaderLog().clear();
        Answers().clear();
        const WindowHandle parent = NewWindow(
            {L"HeaderParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 400, 100}, {}, 0, 0});
        ASSERT_TRUE(bar.Create({std::wstring(kHeaderBarClass),
                                L"",
                                style::kChild | style::kVisible,
                                0,
                                {0, 0, 300, kHeaderBarHeightPx},
                                parent,
                                9,
                                0}));
        bar.InsertItem(0, {L"Name", 100, kHeaderFormatLeft});
        bar.InsertItem(-1, {L"Size", 60, kHeaderFormatRight});  // at the end
        bar.InsertItem(1, {L"Kind", 80, kHeaderFormatCenter});  // between the two
    }
    HeaderBar bar;
};

TEST_F(HeaderBarTest, ItemsSitSideBySideInOrder)
{
    ASSERT_EQ(bar.Count(), 3);
    EXPECT_EQ(bar.Item(1), (HeaderItem{L"Kind", 80, kHeaderFormatCenter}));
    EXPECT_EQ(bar.ItemRect(0), (RectPx{0, 0, 100, kHeaderBarHeightPx}));
    EXPECT_EQ(bar.ItemRect(1), (RectPx{100, 0, 180, kHeaderBarHeightPx}));
    EXPECT_EQ(bar.ItemRect(2), (RectPx{180, 0, 240, kHeaderBarHeightPx}));
    EXPECT_FALSE(bar.ItemRect(3).has_value());

    ASSERT_TRUE(bar.SetItem(0, {L"Part", 50, kHeaderFormatLeft}));
    EXPECT_EQ(bar.ItemRect(1), (RectPx{50, 0, 130, kHeaderBarHeightPx}));
    ASSERT_TRUE(bar.DeleteItem(1));
    EXPECT_EQ(bar.Item(1)->text, L"Size");
    EXPECT_FALSE(bar.DeleteItem(2));
    EXPECT_FALSE(bar.SetItem(-1, {}));
}

TEST_F(HeaderBarTest, ClickOnAnItemNotifiesIt)
{
    struct Case {
        int downX;
        int upX;
        std::vector<HeaderSeen> expected;
    };
    const Case cases[] = {
        {50, 60, {{notify::kHeaderItemClick, 0, 100}}},
        {120, 150, {{notify::kHeaderItemClick, 1, 80}}},
        {50, 150, {}},   // released over another item
        {280, 280, {}},  // right of the last item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downX);
        HeaderLog().clear();
        Send(bar.Handle(), msg::kLeftButtonDown, 0, At(c.downX, 5));
        Send(bar.Handle(), msg::kLeftButtonUp, 0, At(c.upX, 5));
        EXPECT_EQ(HeaderLog(), c.expected);
        EXPECT_NE(MouseCaptureWindow(), bar.Handle());
    }
}

TEST_F(HeaderBarTest, DraggingADividerTracksTheWidthUnlessTheParentRefuses)
{
    // The divider between items 0 and 1 is at x 100.
    Send(bar.Handle(), msg::kLeftButtonDown, 0, At(101, 5));
    Send(bar.Handle(), msg::kMouseMove, 0, At(130, 5));
    Send(bar.Handle(), msg::kMouseMove, 0, At(90, 5));
    Send(bar.Handle(), msg::kLeftButtonUp, 0, At(90, 5));
    EXPECT_EQ(HeaderLog(), (std::vector<HeaderSeen>{{notify::kHeaderBeginTrack, 0, 100},
                                                    {notify::kHeaderTrack, 0, 129},
                                                    {notify::kHeaderTrack, 0, 89},
                                                    {notify::kHeaderEndTrack, 0, 89}}));
    EXPECT_EQ(bar.Item(0)->widthPx, 89);

    // A refused move keeps the width; a refused start tracks nothing and is no click.
    HeaderLog().clear();
    Answers()[notify::kHeaderTrack] = 1;
    Send(bar.Handle(), msg::kLeftButtonDown, 0, At(89, 5));
    Send(bar.Handle(), msg::kMouseMove, 0, At(120, 5));
    Send(bar.Handle(), msg::kLeftButtonUp, 0, At(120, 5));
    EXPECT_EQ(bar.Item(0)->widthPx, 89);
    EXPECT_EQ(HeaderLog().back(), (HeaderSeen{notify::kHeaderEndTrack, 0, 89}));

    HeaderLog().clear();
    Answers()[notify::kHeaderBeginTrack] = 1;
    Send(bar.Handle(), msg::kLeftButtonDown, 0, At(89, 5));
    Send(bar.Handle(), msg::kMouseMove, 0, At(140, 5));
    Send(bar.Handle(), msg::kLeftButtonUp, 0, At(140, 5));
    EXPECT_EQ(HeaderLog(), (std::vector<HeaderSeen>{{notify::kHeaderBeginTrack, 0, 89}}));
    EXPECT_EQ(bar.Item(0)->widthPx, 89);
}

// The solid boxes painted inside an item's cell right of x, one per row of a sort arrow, top
// down: their widths.
std::vector<int> ArrowRowWidths(HeaderBar& bar, int item)
{
    const RectPx cell = *bar.ItemRect(item);
    Canvas canvas(bar.Handle().ClientRect().Width(), bar.Handle().ClientRect().Height());
    Send(bar.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    std::vector<std::pair<int, int>> rows;  // top, width
    for (const DrawOp& op : canvas.Recording())
        if (op.kind == DrawOpKind::FillBox && op.rect.Height() == 1 && op.rect.left > cell.left &&
            op.rect.right <= cell.right)
            rows.emplace_back(op.rect.top, op.rect.Width());
    std::sort(rows.begin(), rows.end());
    std::vector<int> widths;
    for (const auto& row : rows)
        widths.push_back(row.second);
    return widths;
}

TEST_F(HeaderBarTest, ADoubleClickOnADividerNotifiesItsItem)
{
    // Dividers at x 100 (Name) and 180 (Kind); inside an item a double click tells nothing.
    Send(bar.Handle(), msg::kLeftButtonDoubleClick, 0, At(181, 5));
    Send(bar.Handle(), msg::kLeftButtonDoubleClick, 0, At(50, 5));
    Send(bar.Handle(), msg::kLeftButtonDoubleClick, 0, At(99, 5));
    EXPECT_EQ(HeaderLog(), (std::vector<HeaderSeen>{{notify::kHeaderDividerDblClick, 1, 80},
                                                    {notify::kHeaderDividerDblClick, 0, 100}}));
}

TEST_F(HeaderBarTest, ASortArrowPointsUpForAscendingAndDownForDescendingKeepingTheAlignment)
{
    struct Case {
        const char* what;
        int format;
        std::vector<int> rowWidths;  // top down
    };
    const Case cases[] = {
        {"no arrow", kHeaderFormatRight, {}},
        {"ascending: the point on top", kHeaderFormatRight | kHeaderFormatSortUp, {1, 3, 5, 7}},
        {"descending: the point below", kHeaderFormatRight | kHeaderFormatSortDown, {7, 5, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(bar.SetItem(2, {L"Size", 60, c.format}));
        EXPECT_EQ(ArrowRowWidths(bar, 2), c.rowWidths);
        EXPECT_TRUE(ArrowRowWidths(bar, 0).empty()) << "the other items keep no arrow";
        EXPECT_EQ(bar.Item(2)->format & kHeaderFormatAlignMask, kHeaderFormatRight);
    }
}

}  // namespace
}  // namespace host::test

namespace host::test {
namespace {

TEST_F(HeaderBarTest, WithTheDragDropStyleAReleaseOverAnotherItemMovesTheItemThere)
{
    (void)bar.Handle().ModifyStyle(0, style::kHeaderDragDrop);
    Send(bar.Handle(), msg::kLeftButtonDown, 0, At(50, 5));   // Name
    Send(bar.Handle(), msg::kLeftButtonUp, 0, At(200, 5));    // over Size
    ASSERT_EQ(bar.Count(), 3);
    EXPECT_EQ(bar.Item(0)->text, L"Kind");
    EXPECT_EQ(bar.Item(2)->text, L"Name");
    ASSERT_FALSE(HeaderLog().empty());
    EXPECT_EQ(HeaderLog().back(), (HeaderSeen{notify::kHeaderEndDrag, 0, 100}));
    // The parent may keep the order.
    Answers()[notify::kHeaderEndDrag] = 1;
    Send(bar.Handle(), msg::kLeftButtonDown, 0, At(10, 5));
    Send(bar.Handle(), msg::kLeftButtonUp, 0, At(200, 5));
    EXPECT_EQ(bar.Item(0)->text, L"Kind");
}

}  // namespace
}  // namespace host::test
