// The editable list's own painting: owner-drawn rows (highlight, marked rows in red, cell spans,
// shortened texts, the focus box) and the off-screen canvas copied to the screen in one step.
#include "kxcomn/ui/grid/in_place_edit.h"
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/edit_list_ctrl.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/draw_op.h"
#include "host/ui/font_metrics.h"
#include "host/ui/framework.h"
#include "host/ui/image.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// Sends paint messages to a four-row list and checks the drawing operations, the finished canvas
// or the pixels that result. The fixture builds the same list in a popup owner before each test.
// Paint() empties the recorded rows and sends kPaint with a canvas, during which the recording
// subclass cuts the operations of each DrawItem call out of the canvas named in the record. The
// tests then change states, focus or styles and paint again, so a pointer into the recorded rows
// is good only until the next Paint().
constexpr int kPaintListId = 268;
constexpr host::Rgb kRed{255, 0, 0}, kLightGrey{230, 230, 230};

// What one row's drawing put on the canvas.
struct DrawnRow {
    // Copies of the operations, so they do not depend on the canvas they were drawn on.
    std::vector<host::DrawOp> ops;
    // The first filled box counts as the row's background. Null when the row filled nothing;
    // otherwise a pointer into ops, valid until the row is recorded again.
    const host::DrawOp* Fill() const
    {
        for (const host::DrawOp& op : ops)
            if (op.kind == host::DrawOpKind::FillBox)
                return &op;
        return nullptr;
    }
    // In drawing order, which the tests read as column order: index 0 is the label, 1 and 2 the
    // cells to its right. The pointers lead into ops.
    std::vector<const host::DrawOp*> Texts() const
    {
        std::vector<const host::DrawOp*> texts;
        for (const host::DrawOp& op : ops)
            if (op.kind == host::DrawOpKind::Text)
                texts.push_back(&op);
        return texts;
    }
    bool HasFocusBox() const
    {
        for (const host::DrawOp& op : ops)
            if (op.kind == host::DrawOpKind::FocusBox)
                return true;
        return false;
    }
};

// The list as the dialogs use it, keeping what each owner-drawn row drew.
class RecordingEditList : public CEditListCtrl {
public:
    // Keyed by item index. Looking up a row that was not drawn adds an empty one, so check the
    // size before the first look-up.
    std::map<int, DrawnRow> rows;

protected:
    void DrawItem(const host::DrawItemRecord& record) override
    {
        // The canvas may already hold operations of rows drawn earlier. If it holds 5 now, this
        // row's own operations start at index 5.
        const std::size_t before = record.canvas->Recording().size();
        CEditListCtrl::DrawItem(record);
        const std::vector<host::DrawOp>& after = record.canvas->Recording();
        // Replaces what was there: a row drawn twice in one paint keeps its last drawing only.
        rows[record.itemId].ops.assign(after.begin() + static_cast<std::ptrdiff_t>(before),
                                       after.end());
    }
};

class EditListPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Done before any window exists and again in TearDown, so that a test does not start from
        // the process-wide state of the one before.
        host::ResetProcessState();
        host::WindowSpec spec;
        spec.style = host::style::kPopup | host::style::kVisible | host::style::kCaption;
        spec.text = L"可変部品型番編集";
        spec.rect = {0, 0, 340, 200};
        ASSERT_TRUE(owner.Create(spec));
        host::WindowSpec listSpec;
        listSpec.className = L"ListView";
        // The owner-draw style is what sends each row to DrawItem; without it nothing would be
        // recorded. Show-selection-always keeps selected rows highlighted while the list lacks the
        // focus, and the first test removes it to see the difference.
        listSpec.style = host::style::kChild | host::style::kVisible |
                         host::style::kListViewReport | host::style::kListViewShowSelAlways |
                         host::style::kListViewOwnerDrawFixed;
        // The list ends at 320 inside an owner 340 wide. The test of the highlight's right end
        // needs the owner to be the wider one.
        listSpec.rect = {8, 8, 320, 160};
        listSpec.parent = owner.Handle();
        listSpec.id = kPaintListId;
        ASSERT_TRUE(list.Create(listSpec));
        // The widths 90, 60 and 70 are repeated as plain numbers in the tests that work out cell
        // positions, so change them together.
        list.InsertColumn(0, L"型番", host::kListColumnLeft, 90);
        list.InsertColumn(1, L"W", host::kListColumnRight, 60);
        list.InsertColumn(2, L"備考", host::kListColumnLeft, 70);
        const wchar_t* models[] = {L"KX-0", L"KX-1", L"KX-2", L"KX-3"};
        for (int row = 0; row < 4; ++row) {
            // Item data 1 marks rows 2 and 3; rows 0 and 1 stay unmarked.
            list.AddItem(row, 0, models[row], row >= 2 ? 1 : 0);
            list.AddItem(row, 1, std::to_wstring(100 * (row + 1)));
            list.AddItem(row, 2, L"送風機用");
        }
        // Replaces the short remark from the loop with one too long for its column, so that row 0
        // has a text to shorten.
        list.SetItemText(0, 2, L"給気ダクト系統の長い備考");
        // With rows 2 and 3 marked, selecting 1 and 3 gives each combination of mark and selection
        // exactly one row. The drag test also needs the unselected row 2 between two selected
        // ones.
        list.SetItemState(1, host::kListStateSelected, host::kListStateSelected);
        list.SetItemState(3, host::kListStateSelected, host::kListStateSelected);
    }
    void TearDown() override { host::ResetProcessState(); }

    // Returns what reached the screen canvas; what each row drew is left in list.rows. The message
    // carries only a pointer to the local canvas, which lives until after the send.
    host::Canvas Paint()
    {
        // A row that this paint leaves out is then missing, not present with its old drawing.
        list.rows.clear();
        const host::SizePx size = list.Handle().ClientRect().Size();
        host::Canvas target(size.cx, size.cy);
        (void)host::Send(list.Handle(), host::msg::kPaint, host::WParamFromPointer(&target));
        return target;
    }
    // Uses the list's own method and font, so the expected text follows the font's measurements
    // and need not be spelled out in a test.
    std::wstring Shortened(const std::wstring& text, int width)
    {
        return list.MakeShortString(host::Font{kxcomn::FontOfWindow(list.Handle())}, text, width);
    }

    // Declared before the list because members are destroyed in reverse order: the child list goes
    // first, then its parent.
    host::Window owner;
    RecordingEditList list;
};

TEST_F(EditListPaintTest, RowsAreHighlightedAndMarkedByTheirStateAndData)
{
    const host::Rgb highlightBack = host::SystemColor(host::sys_color::kHighlight);
    const host::Rgb highlightText = host::SystemColor(host::sys_color::kHighlightText);
    const host::Rgb windowBack = host::SystemColor(host::sys_color::kWindow);
    const host::Rgb windowText = host::SystemColor(host::sys_color::kWindowText);
    struct Case {
        const char* name;
        int row;
        host::Rgb back, text;
    };
    // Two independent choices: the mark decides the text colour, and the selection decides the
    // background, where it wins over the mark's light grey. Row 3 has both and so shows red on the
    // highlight.
    const Case cases[] = {
        {"plain", 0, windowBack, windowText},
        {"selected, the selection always shown", 1, highlightBack, highlightText},
        {"item data: red on light grey", 2, kLightGrey, kRed},
        {"item data and selected: red on the highlight", 3, highlightBack, kRed},
    };
    (void)Paint();
    ASSERT_EQ(list.rows.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnRow& row = list.rows[c.row];
        ASSERT_NE(row.Fill(), nullptr);
        EXPECT_EQ(row.Fill()->brush.color, c.back);
        const auto texts = row.Texts();
        ASSERT_EQ(texts.size(), 3u) << "one text a column";
        for (const host::DrawOp* text : texts)
            EXPECT_EQ(text->textRgb, c.text);
    }

    // Without the style a selected row looks like the others; a drop target is highlighted.
    (void)list.Handle().ModifyStyle(host::style::kListViewShowSelAlways, 0);
    // Row 0 is neither marked nor selected, so a highlight there can come from the drop state
    // alone.
    list.SetItemState(0, host::kListStateDropHilited, host::kListStateDropHilited);
    (void)Paint();
    // Rows 1 and 3 are still selected and the list was never given the focus. Row 1 falls back to
    // the window colour, row 3 to the light grey of its mark.
    EXPECT_EQ(list.rows[1].Fill()->brush.color, windowBack);
    EXPECT_EQ(list.rows[3].Fill()->brush.color, kLightGrey);
    EXPECT_EQ(list.rows[0].Fill()->brush.color, highlightBack);
}

TEST_F(EditListPaintTest, CellsGoIntoTheirSpansShortenedAndAlignedAsTheirColumns)
{
    (void)Paint();
    // The first column's cell; the other cells are measured from its right edge.
    const host::RectPx label = *list.ItemRect(0, host::kListRectLabel);
    const DrawnRow& row = list.rows[0];
    ASSERT_NE(row.Fill(), nullptr);
    EXPECT_EQ(row.Fill()->rect.left, label.left);
    EXPECT_EQ(row.Fill()->rect.right, owner.Handle().ClientRect().Width() - 2)
        << "the highlight reaches across the wider parent";
    const auto texts = row.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text, L"KX-0");
    EXPECT_EQ(texts[0]->rect, label);
    // Cells start 2 pixels left of the label's end and keep 6 pixels free on both sides. The 60
    // pixel column therefore runs from edge + 6 to edge + 54, which leaves 48 for its text.
    const int edge = label.right - 2;
    const host::RectPx width{edge + 6, label.top, edge + 60 - 6, label.bottom};
    EXPECT_EQ(texts[1]->rect.left, width.left);
    EXPECT_EQ(texts[1]->rect.right, width.right);
    EXPECT_EQ(texts[1]->text, L"100");
    EXPECT_TRUE(texts[1]->flags & host::text_flag::kRight);
    // The third column begins at edge + 60, so its text runs from edge + 66 to edge + 124. Those
    // 58 pixels are the 70 - 12 given to Shortened below.
    EXPECT_EQ(texts[2]->rect.left, edge + 60 + 6);
    EXPECT_EQ(texts[2]->rect.right, edge + 60 + 70 - 6);
    // Left alignment has no flag of its own here; it shows as the absence of the other two.
    EXPECT_FALSE(texts[2]->flags & (host::text_flag::kRight | host::text_flag::kCenter));
    const std::wstring shortened = Shortened(L"給気ダクト系統の長い備考", 70 - 12);
    EXPECT_EQ(texts[2]->text, shortened);
    // Needed beside the comparison above, which would also hold if the method returned the text
    // whole.
    EXPECT_NE(shortened, L"給気ダクト系統の長い備考");
    EXPECT_EQ(shortened.substr(shortened.size() - 3), L"...");
}

TEST_F(EditListPaintTest, TheFocusedRowHasAFocusBoxOnlyWhileTheListHasTheFocus)
{
    // This makes row 1 the focused item but does not give the list window the keyboard focus. The
    // box needs both.
    list.SetItemState(1, host::kListStateFocused, host::kListStateFocused);
    (void)Paint();
    EXPECT_FALSE(list.rows[1].HasFocusBox()) << "the list has no focus yet";
    (void)list.Handle().TakeFocus();
    (void)Paint();
    EXPECT_TRUE(list.rows[1].HasFocusBox());
    EXPECT_FALSE(list.rows[0].HasFocusBox());
    EXPECT_FALSE(list.rows[2].HasFocusBox());
}

TEST_F(EditListPaintTest, APaintReachesTheScreenAsOneCopyOfTheOffScreenCanvas)
{
    const host::Canvas target = Paint();
    // Rows drawn straight to the target would add operations here, and the user could see them
    // appear one after another.
    ASSERT_EQ(target.Recording().size(), 1u);
    EXPECT_EQ(target.Recording()[0].kind, host::DrawOpKind::Blit);
    const host::Bitmap picture = target.RenderToBitmap();
    const host::RectPx marked = *list.ItemRect(2, host::kListRectLabel);
    // Past the texts of the marked row: its light grey, copied from the off-screen canvas.
    const int x = marked.left + 90 + 60 + 70 - 2;
    // The point is 218 pixels right of the label's left edge, 2 short of the columns' total width
    // of 220, and one pixel below the row's top.
    EXPECT_EQ(picture.ColorAt(x, marked.top + 1), kLightGrey);
    const host::RectPx plain = *list.ItemRect(0, host::kListRectLabel);
    // The same x on an unmarked row shows that the grey belongs to row 2 and is not the colour of
    // the whole canvas.
    EXPECT_EQ(picture.ColorAt(x, plain.top + 1), host::SystemColor(host::sys_color::kWindow));
}

// A picture of a cell being edited: the editor over its cell, every text whole (the rows as the
// list draws them, the header and the editor).
TEST_F(EditListPaintTest, APictureOfACellBeingEditedShowsTheEditorOverItsCell)
{
    CInPlaceEdit* editor = list.EditSubLabel(1, 1);
    ASSERT_NE(editor, nullptr);
    // The cell held 200. Finding 2500 as a text of its own further down shows that the typed
    // digits replaced the old value.
    for (const wchar_t typed : std::wstring(L"2500"))
        host::Send(editor->Handle(), host::msg::kChar, typed);
    host::PumpUntilIdle();
    const host::RectPx cell = *list.ItemRect(1);
    const host::RectPx over = editor->Handle().PlacedRect();
    EXPECT_EQ(over.top, cell.top);
    // Column 0 is 90 wide, so the editor starts 94 pixels from the row's left edge.
    EXPECT_EQ(over.left, cell.left + list.ColumnWidth(0) + 4);
    EXPECT_LE(over.right, list.Handle().ClientRect().right);

    (void)Paint();
    std::vector<std::wstring> texts;
    for (const auto& [row, drawn] : list.rows)
        for (const host::DrawOp* op : drawn.Texts())
            texts.push_back(op->text);
    std::vector<host::WindowHandle> others = list.Handle().Children();
    // Child windows paint themselves and are not part of the list's own paint, so each gets a
    // canvas of its size. Their texts are collected run by run.
    for (const host::WindowHandle window : others) {
        const host::SizePx size = window.ClientRect().Size();
        host::Canvas canvas(size.cx, size.cy);
        (void)host::Send(window, host::msg::kPaint, host::WParamFromPointer(&canvas));
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Text)
                for (const host::TextRun& run : op.runs)
                    texts.push_back(run.text);
    }
    // Matched exactly, so a text shortened with dots would not be found. Row 0's long remark is
    // shortened and therefore not in this list.
    for (const wchar_t* text : {L"型番", L"W", L"KX-0", L"KX-3", L"400", L"送風機用", L"2500"}) {
        SCOPED_TRACE(host::ToUtf8(text));
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << "drawn whole";
    }
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "edit_list";
    std::filesystem::create_directories(out);
    const std::filesystem::path picture = out / "cell_being_edited.png";
    EXPECT_EQ(host::RenderWindowToPng(owner.Handle(), host::PathToText(picture)), host::Status::Ok);
    // Only a rough check that a picture was written; its pixels are not compared with anything.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

// Dragging rows 1 and 3: one image over rows 1 to 3, rows 1 and 3 drawn at their places as the
// list paints them, row 2 between them left in the mask colour, so transparent.
TEST_F(EditListPaintTest, TheDragImageShowsTheDraggedRowsAndOnlyTheGapIsMasked)
{
    // Switches row dragging on before the notification below asks for a drag.
    list.SetEnableState(kEditListDragRows);
    host::ListViewDragNotify drag;
    drag.header = {list.Handle(), static_cast<std::uintptr_t>(kPaintListId),
                   host::notify::kListBeginDrag};
    drag.item = 1;
    const host::RectPx first = *list.ItemRect(1), gap = *list.ItemRect(2), last = *list.ItemRect(3);
    // 30 right and 5 down from row 1's corner, which is also the image's corner. This gives the
    // offset {30, 5} expected of the first drag step.
    drag.point = {first.left + 30, first.top + 5};
    // Drops steps recorded earlier, so that the first one found below belongs to this drag.
    host::ImageList::ClearDragSteps();
    host::Send(owner.Handle(), host::msg::kNotify, kPaintListId, host::LParamFromPointer(&drag));
    ASSERT_TRUE(list.IsDragging());
    ASSERT_NE(list.DragImage(), nullptr);
    ASSERT_EQ(list.DragImage()->Count(), 1);
    const host::Bitmap image = list.DragImage()->Image(0);
    // The union also covers row 2, which is not dragged, so the image has a band for it.
    const host::RectPx all = host::Union(first, last);
    ASSERT_EQ(image.Width(), all.Width());
    ASSERT_EQ(image.Height(), all.Height());

    // What the screen shows of each row, to compare with the image.
    const host::Bitmap screen = Paint().RenderToBitmap();
    struct Band {
        const char* name;
        host::RectPx rect;
        bool dragged;
    };
    const Band bands[] = {{"row 1", first, true}, {"row 2", gap, false}, {"row 3", last, true}};
    for (const Band& band : bands) {
        SCOPED_TRACE(band.name);
        int transparent = 0, same = 0, ink = 0;
        for (int y = band.rect.top; y < band.rect.bottom; ++y)
            for (int x = band.rect.left; x < band.rect.right; ++x) {
                // List coordinates become image coordinates by taking off the corner of the union:
                // the point where the drag began is pixel (30, 5).
                const host::Rgba pixel = image.At(x - all.left, y - all.top);
                if (pixel.a == 0)
                    ++transparent;
                else if (host::Rgb{pixel.r, pixel.g, pixel.b} == screen.ColorAt(x, y))
                    ++same;
                // Both dragged rows are selected, so their background is the highlight colour and
                // any other opaque pixel was drawn over it. Without this count two equally blank
                // pictures would pass the comparison with the screen.
                if (pixel.a != 0 && host::Rgb{pixel.r, pixel.g, pixel.b} !=
                                        host::SystemColor(host::sys_color::kHighlight))
                    ++ink;
            }
        const int area = band.rect.Width() * band.rect.Height();
        if (band.dragged) {
            EXPECT_EQ(transparent, 0) << "no mask colour inside a dragged row";
            EXPECT_EQ(same, area) << "the row as the list shows it";
            EXPECT_GT(ink, 0) << "its texts drawn";
        } else {
            EXPECT_EQ(transparent, area) << "the gap is the mask colour only";
        }
    }

    const std::vector<host::ImageDragStep>& steps = host::ImageList::DragSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().kind, host::ImageDragStep::Kind::Begin);
    EXPECT_EQ(steps.front().point, (host::PointPx{30, 5})) << "the cursor's offset in the image";
    // Releasing the button ends the drag, after which the list no longer offers an image.
    host::Send(list.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(20, 60));
    EXPECT_EQ(list.DragImage(), nullptr);
}

}  // namespace
