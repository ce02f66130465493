// The add-in's report list: texts shortened to their cells with "..." whatever their length, the
// owner-drawn rows' cell texts, the strip at the right of every update, and the class look-up.
#include "AddIn/KXOStdInfo/ui/list_ctrl2.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/draw_op.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a report list with three columns, 60, 50 and 80 wide, inside a popup. The tests call the
// list's methods directly and measure or record on canvases of their own, so the results can be
// compared as texts and rectangles.
class ListCtrl2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create({.text = L"list2",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 420, 220}}));
        ASSERT_TRUE(m_list.Create({.className = L"ListView",
                                   .style = host::style::kChild | host::style::kVisible |
                                            host::style::kListViewReport |
                                            host::style::kListViewOwnerDrawFixed,
                                   .rect = {0, 0, 400, 200},
                                   .parent = m_parent.Handle(),
                                   .id = 389}));
        (void)m_list.InsertColumn(0, L"記号/台数", 60);
        (void)m_list.InsertColumn(1, L"機器名称", 50);
        (void)m_list.InsertColumn(2, L"備考", 80);
    }
    void TearDown() override
    {
        (void)m_parent.Handle().Destroy();
        // TearDown runs before the fixture's members are destroyed, so messages left over from the
        // destruction are handled while both window objects still exist.
        host::PumpUntilIdle();
    }
    // The texts the row's painting draws, in order.
    std::vector<std::wstring> DrawnTexts(int row)
    {
        host::Canvas canvas(400, 200);
        // Plays the part of an owner-draw request for the whole row. The row must have been
        // inserted before, because its rectangle is taken from the list.
        host::DrawItemRecord record{.controlType = host::kOwnerDrawListView,
                                    .controlId = 389,
                                    .itemId = row,
                                    .action = host::kOwnerDrawEntire,
                                    .control = m_list.Handle(),
                                    .canvas = &canvas,
                                    .rect = m_list.ItemRect(row, host::kListRectBounds).value()};
        m_list.DrawItem(record);
        std::vector<std::wstring> texts;
        // Other drawing operations are skipped. An empty cell adds no entry either, so positions
        // in the result are not column numbers.
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Text)
                texts.push_back(op.text);
        return texts;
    }
    host::Window m_parent;
    CListCtrl2 m_list;
};

// A shortened text: a beginning of the text and "...", fitting the width, and with one more
// character it would not fit.
void ExpectShortened(host::Canvas& canvas, const std::wstring& text, const std::wstring& shown,
                     int width)
{
    // One kept character and three dots are the least possible; checked first, so that subtracting
    // 3 from the size below cannot wrap around.
    ASSERT_GE(shown.size(), 4u);
    ASSERT_EQ(shown.substr(shown.size() - 3), L"...");
    const std::wstring kept = shown.substr(0, shown.size() - 3);
    ASSERT_EQ(text.compare(0, kept.size(), kept), 0);
    const int dots = canvas.MeasureText(L"...").cx;
    // A single character is kept even where it does not fit, so the width is only checked from two
    // characters on.
    if (kept.size() > 1)
        EXPECT_LE(canvas.MeasureText(kept).cx + dots, width);
    EXPECT_GT(canvas.MeasureText(text.substr(0, kept.size() + 1)).cx + dots, width);
}

TEST_F(ListCtrl2Test, TextsAreShortenedToTheirWidth)
{
    host::Canvas canvas(100, 20);
    EXPECT_EQ(m_list.MakeShortString(canvas, L"ab", 200), L"ab") << "a fitting text";
    EXPECT_EQ(m_list.MakeShortString(canvas, L"", 0), L"") << "an empty text";
    const std::wstring alphabet = L"abcdefghijklmnopqrstuvwxyz";
    // Measured from the expected result, so exactly four letters and the dots fit, whatever widths
    // the font has.
    const int width = canvas.MeasureText(L"abcd...").cx;
    EXPECT_EQ(m_list.MakeShortString(canvas, alphabet, width), L"abcd...");
    // Nothing fits into a width of 1, yet the first character stays. The result may therefore be
    // wider than its cell and, as for "W", even longer than the text it came from.
    EXPECT_EQ(m_list.MakeShortString(canvas, L"給水ポンプ", 1), L"給...") << "one character kept";
    EXPECT_EQ(m_list.MakeShortString(canvas, L"W", 1), L"W...") << "nothing cut from one";

    std::wstring longText;
    // The text begins 給bc給ef: every third character is 給 and the others are Latin letters. Widths
    // can thus differ along the text, and a cut worked out from one average width could miss the
    // exact place.
    for (int i = 0; i < 5000; ++i)
        longText += static_cast<wchar_t>(i % 3 == 0 ? L'給' : L'a' + i % 26);
    // Each limit cuts the same long text at another length, from a few characters to many.
    for (const int limit : {40, 333, 2000}) {
        SCOPED_TRACE(limit);
        ExpectShortened(canvas, longText, m_list.MakeShortString(canvas, longText, limit), limit);
    }
}

TEST_F(ListCtrl2Test, OwnerDrawnRowsDrawTheirCellsShortenedAndNothingForAnEmptyCell)
{
    (void)m_list.InsertItem(0, L"P-1");
    (void)m_list.SetItemText(0, 1, L"");
    (void)m_list.SetItemText(0, 2, L"ポンプの据付は別途工事による");
    const std::vector<std::wstring> texts = DrawnTexts(0);
    // Also guards texts[1] below, which belongs to the third column because the second one drew
    // nothing.
    ASSERT_EQ(texts.size(), 2u) << "the empty cell draws nothing";
    EXPECT_EQ(texts[0], L"P-1");
    host::Canvas canvas(100, 20);
    // The third column is 80 wide, of which the text may use 68.
    ExpectShortened(canvas, L"ポンプの据付は別途工事による", texts[1], 80 - 2 * 6);
}

TEST_F(ListCtrl2Test, EveryUpdateTakesTheStripAtItsRight)
{
    // Clears whatever area the set-up left waiting, so that the first call finds no update and has
    // no strip to add.
    m_list.Handle().Validate();
    EXPECT_EQ(m_list.InvalidateRightEdge(), host::RectPx{}) << "nothing waits";
    const host::RectPx update{10, 20, 110, 60};
    m_list.Handle().Invalidate(&update, false);
    // The strip is one pixel wide and starts where the update ends, from x 110 to 111, with the
    // same top and bottom. Together with the update it makes the waiting area end at 111.
    EXPECT_EQ(m_list.InvalidateRightEdge(), (host::RectPx{110, 20, 111, 60}));
    EXPECT_EQ(m_list.Handle().InvalidRect(), (host::RectPx{10, 20, 111, 60}));
    // The paint message takes the strip first, then paints as the list does.
    m_list.Handle().Validate();
    // Starts again from the plain update, because the direct call above has already widened the
    // waiting area.
    m_list.Handle().Invalidate(&update, false);
    m_list.Handle().PaintNow();
    // A strip invalidated only after the painting would leave the list waiting for paint again.
    EXPECT_FALSE(m_list.Handle().NeedsPaint());
}

TEST_F(ListCtrl2Test, NoClassIsRegisteredUnderItsName)
{
    // Null is the expected answer for this list, so a caller of isA has to test the result before
    // using it.
    EXPECT_EQ(m_list.isA(), nullptr);
}

}  // namespace
