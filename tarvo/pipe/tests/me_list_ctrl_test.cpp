// The preview list's shortened texts and its report rows.
#include "tarvo/app/preview/me_list_ctrl.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/draw_op.h"
#include "host/ui/list_view.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The expected widths are measured on the same canvas that FitText is given, so the cases hold
// whatever the font's metrics are.
TEST(MeListCtrlTest, ATextIsShortenedToItsWidthWithDots)
{
    // No window is created for this list: FitText needs just the canvas to measure with.
    const CMeListCtrl list;
    const host::Canvas canvas(100, 100);
    const std::wstring label = L"VALVE-CHECK";
    const int width = canvas.MeasureText(label).cx;
    // Width of the shortest result, the first character plus three dots. FitText goes no lower, so
    // in a column narrower than this the text it returns is wider than the column.
    const int firstAndDots = canvas.MeasureText(L"V...").cx;
    struct Case {
        const char* name;
        int width;
        std::wstring shown;
    };
    const Case cases[] = {
        {"exactly the column's width: whole", width, label},
        {"wider: whole", width + 10, label},
        {"nothing to shorten", 0, L""},
        {"narrower than the first character and the dots: both still", firstAndDots - 5, L"V..."},
        {"no width at all: the first character", 0, L"V..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty expectation also means an empty input; the other cases shorten the label.
        const std::wstring text = c.shown.empty() ? std::wstring() : label;
        EXPECT_EQ(list.FitText(canvas, text, c.width), c.shown);
    }
    // One pixel too few is enough to force the dots, and the result must then fit the reduced
    // width, dots included.
    const std::wstring narrower = list.FitText(canvas, label, width - 1);
    EXPECT_TRUE(narrower.ends_with(L"...")) << host::ToUtf8(narrower);
    EXPECT_LE(canvas.MeasureText(narrower).cx, width - 1);
    // "V..." has 4 characters, so a longer result shows that more than the first character was
    // kept: the text loses what it must and does not drop straight to the minimum.
    EXPECT_GT(narrower.size(), 4u);
}

// Each call gives its own text, however long: no result is overwritten by the next, and a text
// of more than 1023 characters is shortened like any other.
TEST(MeListCtrlTest, EveryShortenedTextIsItsOwnAndLongTextsFit)
{
    const CMeListCtrl list;
    const host::Canvas canvas(100, 100);
    const std::wstring longText(1500, L'W');
    const std::wstring first = list.FitText(canvas, longText, 300);
    // Made before first is examined, so the checks below see first as it stands after another call
    // with a different text and width.
    const std::wstring second = list.FitText(canvas, L"ABCDEFGHIJ", 30);
    EXPECT_TRUE(first.starts_with(L"WW"));
    EXPECT_TRUE(first.ends_with(L"..."));
    EXPECT_LE(canvas.MeasureText(first).cx, 300);
    EXPECT_TRUE(second.starts_with(L"A"));
    EXPECT_NE(first, second);
    // At exactly its measured width the 1500-character text comes back whole: length alone does
    // not cause shortening.
    const std::wstring whole = list.FitText(canvas, longText, canvas.MeasureText(longText).cx);
    EXPECT_EQ(whole, longText);
}

// A report row of an owner-drawn list: highlighted only with the style that keeps the selection
// shown, each column's text in its own cell.
class MeListRowTest : public TarvoTest {};

TEST_F(MeListRowTest, ASelectedRowIsHighlightedOnlyWithTheStyleThatKeepsTheSelection)
{
    host::Window parent;
    ASSERT_TRUE(parent.Create({.style = host::style::kPopup | host::style::kVisible,
                               .rect = {0, 0, 300, 200}}));
    // Both passes select the row and make no call to focus the list, so the style bit is the one
    // difference between them.
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "shows the selection always" : "plain");
        CMeListCtrl list;
        const unsigned style = host::style::kChild | host::style::kVisible |
                               host::style::kListViewReport | host::style::kListViewOwnerDrawFixed |
                               (keeps ? host::style::kListViewShowSelAlways : 0u);
        ASSERT_TRUE(list.Create({.className = std::wstring(host::kListViewClass),
                                 .style = style,
                                 .rect = {0, 0, 300, 200},
                                 .parent = parent.Handle()}));
        list.InsertColumn(0, L"部品名", host::kListColumnLeft, 120);
        list.InsertColumn(1, L"径", host::kListColumnRight, 80);
        (void)list.InsertItem(0, L"VALVE");
        (void)list.SetItemText(0, 1, L"50A");
        // The second argument is the mask: only the selected bit of row 0 changes.
        list.SetItemState(0, host::kListStateSelected, host::kListStateSelected);
        const host::RectPx row = *list.ItemRect(0, host::kListRectBounds);
        // The canvas has the list's size and travels in the paint message, so the row's rectangle
        // can be used directly as canvas coordinates.
        host::Canvas canvas(300, 200);
        (void)host::Send(list.Handle(), host::msg::kPaint, host::WParamFromPointer(&canvas));
        const host::Bitmap picture = canvas.RenderToBitmap();
        // The columns end at 120 + 80 = 200, so x = 250 lies in the row but right of both cells.
        // No glyph can colour this pixel, and the highlight has to reach past the last column.
        const host::Rgb back = picture.ColorAt(250, row.top + row.Height() / 2);
        EXPECT_EQ(back, keeps ? (host::Rgb{0, 0, 128}) : host::classic_color::kWindow);
        std::vector<std::wstring> texts;
        // The pixels give the background; the texts come from the recorded drawing operations.
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Text)
                texts.push_back(op.text);
        // The match is on the whole string, so a text shortened with dots would fail: the columns
        // must stay wide enough for both texts.
        EXPECT_NE(std::find(texts.begin(), texts.end(), L"VALVE"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), L"50A"), texts.end());
        (void)list.Handle().Destroy();
    }
    (void)parent.Handle().Destroy();
}

}  // namespace
}  // namespace tarvo::testing
