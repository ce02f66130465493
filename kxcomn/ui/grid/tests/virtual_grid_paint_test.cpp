// The grid's painting, read from the canvas's recording: cut texts, grid lines, check boxes, and
// only the visible rows asked for; and a picture of a parameter grid on a dialog.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/window_render.h"

#include <filesystem>
#include <functional>

namespace kxcomn::testing {
namespace {

using VirtualGridPaint = GridTest;

// The texts drawn in the recording, as laid out (what the user reads).
std::vector<std::wstring> DrawnTexts(const host::Canvas& canvas)
{
    // The runs hold what was laid out, so a shortened text shows up here with its ellipsis, while
    // the operation's own text stays the full one. An operation can have several runs, and each is
    // listed on its own.
    std::vector<std::wstring> texts;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Text)
            for (const host::TextRun& run : op.runs)
                texts.push_back(run.text);
    return texts;
}

bool Drawn(const host::Canvas& canvas, const std::wstring& text)
{
    // The whole run has to match: a text cut with an ellipsis is not found, which is how the tests
    // tell a full text from a shortened one.
    const auto texts = DrawnTexts(canvas);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

host::Canvas PaintOf(CVirtualGridCtrl& grid)
{
    const host::SizePx size = grid.GetClientArea().Size();
    host::Canvas canvas(size.cx, size.cy);
    grid.Paint(canvas);
    return canvas;
}

TEST_F(VirtualGridPaint, ALeftTextThatDoesNotFitEndsInAnEllipsisARightOneIsCut)
{
    MakeGrid();
    grid.AddColumn(L"左", 60, 0);
    grid.AddColumn(L"右", 60, 1);
    grid.SetRowCount(2);
    const std::wstring longText = L"ダクト寸法の長い説明文";
    owner.cells[{0, 0}] = {longText};
    owner.cells[{1, 0}] = {longText};
    owner.cells[{0, 1}] = {L"短い"};
    const host::Canvas canvas = PaintOf(grid);
    bool leftEllipsis = false, rightCut = false;
    for (const host::DrawOp& op : canvas.Recording()) {
        // The operation is found by its full text, which both long cells share, and run 0 is read
        // only once there is one. The header captions and the short text drop out here.
        if (op.kind != host::DrawOpKind::Text || op.text != longText || op.runs.empty())
            continue;
        const std::wstring& shown = op.runs[0].text;
        // Column 0 ends at 60, so the left edge tells the two cells apart. The length check comes
        // before substr, since size - 3 would wrap round for a shorter text. Both flags start
        // false, so a cell that is not drawn fails the test too.
        if (op.rect.left < 60)
            leftEllipsis = shown.size() > 3 && shown.substr(shown.size() - 3) == L"...";
        else
            rightCut = shown == longText && op.clipToRect;  // whole text, clipped to the cell
    }
    EXPECT_TRUE(leftEllipsis);
    EXPECT_TRUE(rightCut);
    EXPECT_TRUE(Drawn(canvas, L"短い")) << "a text that fits is drawn whole";
}

TEST_F(VirtualGridPaint, StyleBothToEdgesDrawsRowLinesDownToTheGridsBottom)
{
    MakeGrid(200, 17 + 170);  // room for ten rows below the header
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(2);
    auto rowLinesBelowTheRows = [&]() {
        const host::Canvas canvas = PaintOf(grid);
        int count = 0;
        // Row 1 ends at 17 + 2 * 17 = 51. Lines at that height or above belong to the rows
        // themselves and are left out, so only the part below them is counted: ten rows of room
        // less two give the eight expected lines.
        const int rowsBottom = grid.GetRowTopBottom(1).bottom;
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Line && op.points[0].y == op.points[1].y &&
                op.points[0].y > rowsBottom && op.pen.color == grid.GetLineColor())
                ++count;
        return count;
    };
    EXPECT_EQ(rowLinesBelowTheRows(), 0) << "style 3 stops at the last row";
    grid.SetGridLineStyle(kGridLinesHorizontal | kGridLinesBothToEdges);
    EXPECT_EQ(rowLinesBelowTheRows(), 8);
}

TEST_F(VirtualGridPaint, DottedLinesAreFilledWithTheCheckerBrush)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(2);
    grid.SetGridLineStyle(kGridLinesHorizontal | kGridLinesDotted);
    const host::Canvas canvas = PaintOf(grid);
    // A dotted line is not a line operation at all but a box one pixel high filled with the
    // checker hatch, so the test looks for both: nothing drawn with this pen, and one such box for
    // each row.
    const host::Pen solidGridLine{host::kPenSolid, 1, grid.GetLineColor()};
    int dotted = 0;
    for (const host::DrawOp& op : canvas.Recording()) {
        EXPECT_FALSE(op.kind == host::DrawOpKind::Line && op.pen == solidGridLine)
            << "no solid grid line";
        if (op.kind == host::DrawOpKind::FillBox && op.brush.kind == host::kBrushHatched &&
            op.brush.hatch == host::kHatchChecker && op.rect.Height() == 1)
            ++dotted;
    }
    EXPECT_EQ(dotted, 2) << "one dotted line under each row";
}

TEST_F(VirtualGridPaint, ADoubleBufferedPaintReachesTheWindowAsOneCopy)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(2);
    owner.cells[{0, 0}] = {L"幅"};
    const host::SizePx size = grid.GetClientArea().Size();
    for (const bool buffered : {true, false}) {
        SCOPED_TRACE(buffered);
        grid.SetDoubleBuffered(buffered);
        host::Canvas target(size.cx, size.cy);
        // The paint message carries the canvas in its first parameter, so the grid's handling of
        // the message is tested, buffering included, and not Paint alone.
        host::Send(grid.Handle(), host::msg::kPaint, host::WParamFromPointer(&target));
        const auto& ops = target.Recording();
        if (buffered) {
            // The cells were drawn on another canvas and reach this one as pixels, so the
            // recording has a single copy and no text to look for. The assertion guards the access
            // to ops[0].
            ASSERT_EQ(ops.size(), 1u);
            EXPECT_EQ(ops[0].kind, host::DrawOpKind::Blit);
        } else {
            EXPECT_TRUE(Drawn(target, L"幅"));
        }
    }
}

TEST_F(VirtualGridPaint, AnOwnerThatDrawsACellItselfGetsNoGridContentInIt)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(1);
    owner.cells[{0, 0}] = {L"幅"};
    EXPECT_TRUE(Drawn(PaintOf(grid), L"幅"));
    owner.ownerDrawsAll = true;
    const host::Canvas canvas = PaintOf(grid);
    EXPECT_FALSE(Drawn(canvas, L"幅"));
    const bool ownFill = std::any_of(canvas.Recording().begin(), canvas.Recording().end(),
                                     [&](const host::DrawOp& op) {
                                         return op.kind == host::DrawOpKind::FillBox &&
                                                op.rect == grid.GetCellRect({0, 0}) &&
                                                op.brush.color == host::Rgb{255, 0, 0};
                                     });
    EXPECT_TRUE(ownFill) << "the owner drew on the canvas it was handed, over the cell";
}

TEST_F(VirtualGridPaint, CheckKindsDrawTheirBoxExceptTheReservingOne)
{
    MakeGrid();
    grid.AddColumn(L"A", 80, 0);
    grid.SetRowCount(3);
    grid.SetCheckBoxes(true);
    owner.cells[{0, 0}] = {L"有", -1, std::nullopt, 1, 1};
    owner.cells[{0, 1}] = {L"無", -1, std::nullopt, 3, 1};
    owner.cells[{0, 2}] = {L"択", -1, std::nullopt, 2, 0};
    const host::Canvas canvas = PaintOf(grid);
    std::vector<unsigned> parts;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::ControlPart)
            parts.push_back(op.flags);
    // In row order: the ticked box of row 0, nothing for kind 3 in row 1 although its state is 1,
    // and the radio button of row 2, which has state 0 and so lacks the checked flag.
    EXPECT_EQ(parts, (std::vector<unsigned>{host::part::kButtonCheck | host::part::kChecked,
                                            host::part::kButtonRadio}));
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Text && op.text == L"無")
            EXPECT_GE(op.rect.left, 16) << "the text starts past the reserved box";
}

TEST_F(VirtualGridPaint, OnlyTheVisibleRowsAreAskedFor)
{
    MakeGrid(200, 17 + 170);
    grid.AddColumn(L"A", 60, 0);
    grid.AddColumn(L"B", 60, 0);
    grid.SetRowCount(10000);
    // Emptied after the set-up, so that it holds the requests of one paint: 2 columns by 10 rows
    // make the 20 below. A second request for a cell would show in the count.
    owner.textRequests.clear();
    PaintOf(grid);
    int lastRow = -1;
    for (const GridCell& cell : owner.textRequests)
        lastRow = std::max(lastRow, cell.row);
    EXPECT_EQ(lastRow, 9) << "ten rows fill the grid";
    EXPECT_EQ(owner.textRequests.size(), 20u) << "each visible cell once";

    // The scroll comes before the clearing, so requests it may cause itself are not counted.
    host::Send(grid.Handle(), host::msg::kVScroll, 3);  // a page down: the next rows only
    owner.textRequests.clear();
    PaintOf(grid);
    ASSERT_FALSE(owner.textRequests.empty());
    EXPECT_GE(owner.textRequests.front().row, grid.GetTopRow());
    EXPECT_GT(grid.GetTopRow(), 9);
}

// A dialog holding a grid of the kind the parameter dialogs show: a fixed title column, a
// two-level header, a check column and a text too long for its cell.
class ParameterGridDialog : public host::Dialog {
public:
    ParameterGridDialog() : host::Dialog(Template()) {}

    // Static because the constructor passes its result to the base class, at a time when no member
    // function of this object may be used yet.
    static host::DialogTemplate Template()
    {
        host::DialogTemplate t;
        t.caption = L"可変部品 寸法";
        t.fontFace = L"MS UI Gothic";
        t.fontPt = 9;
        t.style = host::style::kPopup | host::style::kCaption;
        t.rectDlu = {0, 0, 260, 110};
        t.items = {{1001, L"CVirtualGridCtrl", L"", {6, 6, 254, 104}, 0, 0}};
        return t;
    }

    bool OnInit() override
    {
        grid.Bind(Item(1001));
        grid.AddColumn(L"項目", 100, 0);
        grid.AddColumn(L"記号", 44, 2);
        grid.AddColumn(L"値", 70, 1);
        grid.AddColumn(L"使用", 48, 0);
        grid.AddColumn(L"備考", 80, 0);
        // Four top sections cover five columns: 寸法 spans columns 1 and 2 through its two leaves,
        // and the others are leaves for columns 0, 3 and 4. The leaves have to follow the order of
        // the AddColumn calls.
        CGridHeaderSections sections(nullptr, nullptr);
        sections.Add().SetCaption(L"項目");
        CGridHeaderSection& size = sections.Add();
        size.SetCaption(L"寸法");
        size.GetSections().Add().SetCaption(L"記号");
        size.GetSections().Add().SetCaption(L"値");
        sections.Add().SetCaption(L"使用");
        sections.Add().SetCaption(L"備考");
        grid.GetHeader().SetSections(sections);
        grid.SetFixedColumnCount(1);
        grid.SetCheckBoxes(true);
        // OnMessage does not set a check kind, so this column setting is what gives column 3 its
        // boxes; the dialog supplies only their state.
        grid.GetColumn(3)->SetCheckKind(1);
        grid.SetRowHeight(20);
        grid.SetRowCount(static_cast<int>(std::size(kRows)));
        return host::Dialog::OnInit();
    }

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != host::msg::kNotify)
            return host::Dialog::OnMessage(m);
        auto* r = host::PointerFromParam<NMVIRTUALGRID>(m.lParam);
        if (r->row < 0 || r->row >= static_cast<int>(std::size(kRows)))
            return 0;
        const Row& row = kRows[r->row];
        if (r->hdr.code == GVN_GETCELLDATA) {
            r->cellFlags |= r->column == 2 ? 0 : kCellFlagReadOnly;  // only the value is edited
            if (r->request == kCellDataText) {
                // One entry per column, in the order of the AddColumn calls; column 3 shows check
                // boxes and has no text. The texts are literals, so the pointers stay valid after
                // the message returns.
                const wchar_t* texts[] = {row.title, row.symbol, row.value, L"", row.note};
                r->text = texts[r->column];
            }
        } else if (r->hdr.code == GVN_GETCHECKSTATE) {
            r->checkState = row.used ? 1 : 0;
        }
        return 0;
    }

    struct Row {
        const wchar_t* title;
        const wchar_t* symbol;
        const wchar_t* value;
        bool used;
        const wchar_t* note;
    };
    // The row count comes from this table, so a new entry appears in the grid without further
    // changes. The remark of 高さ has to stay too long for its 80-pixel column, because the test
    // looks for its ellipsis.
    static constexpr Row kRows[] = {
        {L"幅", L"W", L"400", true, L"本体の幅"},
        {L"高さ", L"H", L"250", true, L"梁下までの寸法を確かめること"},
        {L"奥行", L"D", L"600", false, L""},
        {L"床からの高さ", L"FL", L"2700", true, L"天井内"},
    };
    CVirtualGridCtrl grid;
};

TEST_F(VirtualGridPaint, AParameterGridOnADialogMakesAPictureWithWholeHeaderTexts)
{
    ParameterGridDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const host::Canvas canvas = PaintOf(dialog.grid);
    for (const wchar_t* caption : {L"項目", L"寸法", L"記号", L"値", L"使用", L"備考"}) {
        SCOPED_TRACE(host::ToUtf8(caption));
        EXPECT_TRUE(Drawn(canvas, caption)) << "every header text whole";
    }
    EXPECT_TRUE(Drawn(canvas, L"床からの高さ")) << "the fixed title column";
    bool noteCut = false;
    for (const auto& text : DrawnTexts(canvas))
        noteCut = noteCut || (text.starts_with(L"梁下") && text.ends_with(L"..."));
    EXPECT_TRUE(noteCut) << "the long remark ends in an ellipsis";

    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "virtual_grid";
    std::filesystem::create_directories(out);
    const std::filesystem::path picture = out / "parameter_grid.png";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

// What each invalidation marks for painting, compared with the row, column, check and fixed
// areas: one fixed column and two of 80 pixels, check boxes in column 2, the focus on (1, 2).
// While the focus box is drawn it is taken along by columns, by several rows and by the focus
// row's own cells and row, so that the next paint draws it whole; without it only the area.
TEST_F(VirtualGridPaint, InvalidationsMarkTheirAreasAndTheFocusBoxWhereItCrossesThem)
{
    MakeGrid(300, 17 + 10 * 17);
    for (const wchar_t* caption : {L"No", L"A", L"B"})
        grid.AddColumn(caption, 80, 0);
    grid.SetFixedColumnCount(1);
    grid.SetRowCount(20);
    grid.SetCheckBoxes(true);
    grid.GetColumn(2)->SetCheckKind(1);
    grid.SetFocusCell({1, 2}, true, false);
    grid.SetVisibleOrigin(1, 1);  // one row up: row r now starts at 17 * r
    ASSERT_EQ(grid.GetTopRow(), 1);
    ASSERT_TRUE(grid.IsFocusVisible());
    const host::RectPx focus = grid.GetFocusRect();
    ASSERT_EQ(focus, (host::RectPx{80, 34, 160, 51})) << "the focus cell, scrolled one row";
    const host::RectPx client = grid.GetClientArea();
    const auto row = [](int r) { return host::RectPx{0, 17 * r, 240, 17 * r + 17}; };
    // Row 19 ends at 20 * 17 = 340, beyond the client area. The expected rectangles are written
    // uncut and are limited to the client area only in the comparison.
    const host::RectPx allRows{0, 0, 240, 20 * 17};  // row 0 sits under the header
    struct Case {
        const char* name;
        std::function<void()> invalidate;
        host::RectPx expected;
    };
    // The invalid area is read as one bounding rectangle, so an area and a focus box apart from it
    // give their union: rows 4 to 6 are 68 to 119, and with the box at 34 the result is {0, 34,
    // 240, 119}, which also takes in row 3. The rows may be named in either order.
    const Case cases[] = {
        {"a row away from the focus", [&] { grid.InvalidateRow(5); }, row(5)},
        {"the focus row: the box lies inside it", [&] { grid.InvalidateRow(2); }, row(2)},
        {"rows 4 to 6 and the focus box", [&] { grid.InvalidateRows(6, 4); },
         host::Union(host::RectPx{0, 68, 240, 119}, focus)},
        {"column 2 and the focus box", [&] { grid.InvalidateColumn(2); },
         host::Union(host::RectPx{160, allRows.top, 240, allRows.bottom}, focus)},
        {"columns 1 and 2 hold the box",
         [&] { grid.InvalidateColumns(1, 2); },
         {80, allRows.top, 240, allRows.bottom}},
        {"a cell away from the focus",
         [&] {
             grid.InvalidateCell({2, 5});
         },
         {160, 85, 240, 102}},
        {"a cell of the focus row",
         [&] {
             grid.InvalidateCell({2, 2});
         },
         host::Union(host::RectPx{160, 34, 240, 51}, focus)},
        {"a check box",
         [&] {
             grid.InvalidateCheck({2, 5});
         },
         {160, 85, 176, 101}},
        {"no check box in column 1",
         [&] {
             grid.InvalidateCheck({1, 5});
         },
         {}},
        {"the fixed column", [&] { grid.InvalidateFixed(); }, {0, 17, 80, client.bottom}},
        {"without the focus box drawn: the column alone",
         [&] {
             // This case stands last because it switches the focus box off for good. Validate runs
             // a second time so that whatever SetAllowSelect marked is gone and only the column is
             // left.
             grid.SetAllowSelect(false);
             grid.Handle().Validate();
             grid.InvalidateColumn(2);
         },
         {160, allRows.top, 240, allRows.bottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with nothing marked; the marks of the previous one would otherwise join
        // in.
        grid.Handle().Validate();
        c.invalidate();
        EXPECT_EQ(grid.Handle().InvalidRect(), host::IntersectionOf(c.expected, client));
    }
}

}  // namespace
}  // namespace kxcomn::testing
