// The grid's owner notifications: every cell's data comes from the owner's table, defaults
// stand without one, and the end of an edit reaches the owner as a new text.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/ui/image.h"
#include "host/ui/image_list.h"
#include "host/ui/system_colors.h"

namespace kxcomn::testing {
namespace {

using VirtualGridNotify = GridTest;
constexpr host::Rgb kPaleBlue{200, 220, 255};

// Column 1 carries the test data and column 0 stays out of the table, which gives the tests an
// unknown cell to ask. Keys are column then row; the values after the text are image, back colour,
// check kind, check state and read-only.
class VirtualGridNotifyTable : public GridTest {
protected:
    void SetUp() override
    {
        // This override replaces the base's set-up, so that one is called here, before the grid is
        // made.
        GridTest::SetUp();
        MakeGrid();
        grid.AddColumn(L"名称", 80, 0);
        grid.AddColumn(L"値", 60, 1);
        grid.SetRowCount(3);
        grid.SetCheckBoxes(true);
        owner.cells[{1, 0}] = {L"250", 3, kPaleBlue, 1, 1, false};
        owner.cells[{1, 1}] = {L"固定", -1, std::nullopt, 2, 2, true};
        // Known to the owner, but with nothing to say; it must look the same as the missing (0,
        // 0).
        owner.cells[{1, 2}] = {L"", -1, std::nullopt, 0, 0, false};
    }
};

TEST_F(VirtualGridNotifyTable, TheOwnersTableDrivesEveryCell)
{
    struct Case {
        GridCell cell;
        const wchar_t* text;
        int image;
        int checkKind;
        int checkState;
        bool readOnly;
    };
    const Case cases[] = {
        {{1, 0}, L"250", 3, 1, 1, false},
        {{1, 1}, L"固定", -1, 2, 2, true},  // a greyed radio button, read-only
        {{1, 2}, L"", -1, 0, 0, false},
        {{0, 0}, L"", -1, 0, 0, false},  // a cell the owner does not know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.column * 10 + c.cell.row);
        EXPECT_EQ(grid.GetCellText(c.cell), c.text);
        EXPECT_EQ(grid.GetCellImage(c.cell), c.image);
        EXPECT_EQ(grid.GetCheckKind(c.cell), c.checkKind);
        EXPECT_EQ(grid.GetCheckState(c.cell), c.checkState);
        // Any state but 0 counts as checked, so the greyed 2 of (1, 1) does too.
        EXPECT_EQ(grid.IsCellChecked(c.cell), c.checkState != 0);
        EXPECT_EQ(grid.IsCellReadOnly(c.cell), c.readOnly);
    }
}

TEST_F(VirtualGridNotifyTable, AClickInACheckBoxIsReportedAsACheckClick)
{
    const host::RectPx box = grid.GetCheckRect({1, 0});
    ASSERT_FALSE(box.IsEmpty());
    struct Case { host::PointPx at; int checkClicks; };
    // The second point is 10 pixels right of the 16-pixel box and still inside the 60-pixel cell,
    // so the same cell is clicked and only the place decides.
    const Case cases[] = {{{box.left + 4, box.top + 4}, 1}, {{box.right + 10, box.top + 4}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        owner.codes.clear();
        host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, host::MakeLParam(c.at.x, c.at.y));
        EXPECT_EQ(owner.Count(GVN_CHECKCLICK), c.checkClicks);
    }
}

TEST_F(VirtualGridNotifyTable, ColoursAreTheOwnersOverTheGridsDefaults)
{
    host::Canvas canvas(10, 10);
    grid.SetFocusCellAt({0, 2}, false, false);  // keep the focus off the cells asked
    grid.GetCellImage({1, 0});
    grid.GetCellColors({1, 0}, canvas);
    // SetBackRgb hands back the colour it replaces, so setting an empty one reads what
    // GetCellColors left on the canvas.
    EXPECT_EQ(canvas.SetBackRgb({}), kPaleBlue);
    grid.GetCellImage({1, 1});  // the owner's read-only bit gives the window colour
    grid.GetCellColors({1, 1}, canvas);
    EXPECT_EQ(canvas.SetBackRgb({}), host::SystemColor(host::sys_color::kWindow));
    grid.GetCellImage({1, 2});
    grid.GetCellColors({1, 2}, canvas);
    // This cell has neither a colour nor the read-only bit, so the grid's button face stands.
    EXPECT_EQ(canvas.SetBackRgb({}), host::SystemColor(host::sys_color::kButtonFace));
}

TEST_F(VirtualGridNotifyTable, TheFocusCellKeepsTheHighlightWithoutAsking)
{
    host::Canvas canvas(10, 10);
    grid.SetFocusCellAt({1, 0}, true, false);
    // Cleared after the focus move, so the count of 0 belongs to GetCellColors alone. The owner's
    // pale blue for this cell is passed over for the highlight.
    owner.codes.clear();
    grid.GetCellColors({1, 0}, canvas);
    EXPECT_EQ(canvas.SetBackRgb({}), host::SystemColor(host::sys_color::kHighlight));
    EXPECT_EQ(owner.Count(GVN_GETCELLDATA), 0);
}

TEST_F(VirtualGridNotify, WithoutAHandlerCellsAreEmptyAndHaveNoImage)
{
    MakeGrid();
    owner.answers = false;
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(2);
    grid.SetCheckBoxes(true);
    // The owner's table does hold this cell, so the empty answers below come from its silence and
    // not from missing data.
    owner.cells[{0, 0}] = {L"無視", 4};
    EXPECT_EQ(grid.GetCellText({0, 0}), L"");
    EXPECT_EQ(grid.GetCellImage({0, 0}), -1);
    EXPECT_EQ(grid.GetCheckKind({0, 0}), 0);
    EXPECT_FALSE(grid.IsCellReadOnly({0, 0})) << "editable unless the grid or column says";
    grid.GetColumn(0)->SetReadOnly(true);
    EXPECT_TRUE(grid.IsCellReadOnly({0, 0}));
    EXPECT_TRUE(grid.IsCellReadOnly({0, 9})) << "a cell outside the rows";
    EXPECT_FALSE(owner.codes.empty()) << "the notifications were sent all the same";
}

TEST_F(VirtualGridNotify, SetCellTextGivesBackTheOwnersText)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(2);
    std::wstring text = L"  125 ";
    // The string goes both ways: the owner stores the text without its outer spaces, and what it
    // stored replaces the caller's string.
    grid.SetCellText(0, 1, &text);
    EXPECT_EQ(text, L"125");
    // The inner brackets keep the comma of {0, 1} from splitting the macro's arguments.
    EXPECT_EQ((owner.cells[{0, 1}].text), L"125");
}

TEST_F(VirtualGridNotify, AnEndOfEditBecomesTheCellsNewTextUnlessCancelled)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.AddColumn(L"B", 60, 0);
    grid.SetRowCount(3);
    auto endEdit = [&](const wchar_t* text) {
        // An editor over (1, 2) closing: the owner gets it and hands it back to the grid.
        GridEndEditNotify record;
        record.hdr = {grid.Handle(), 7, host::notify::kListEndLabelEdit};
        // Item is the row and subItem the column, the reverse of GridCell's order: 2 and 1 become
        // cell (1, 2). A null text means the edit was cancelled, and nothing is written.
        record.item = 2;
        record.subItem = 1;
        record.text = text;
        host::Send(owner.Handle(), host::msg::kNotify, 7, host::LParamFromPointer(&record));
    };
    endEdit(nullptr);  // left with Escape
    EXPECT_TRUE(owner.setTexts.empty());
    endEdit(L"300");
    ASSERT_EQ(owner.setTexts.size(), 1u);
    EXPECT_EQ(owner.setTexts[0].first, (GridCell{1, 2}));
    EXPECT_EQ(owner.setTexts[0].second, L"300");
    EXPECT_EQ(owner.Count(host::notify::kListEndLabelEdit), 0) << "the grid took it";
}

TEST_F(VirtualGridNotify, TheGridsOwnHeaderImageRequestIsNoEndOfEdit)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(1);
    host::ImageList images;
    ASSERT_TRUE(images.Create(8, 8, host::image_list::kColor32));
    images.Add(host::Bitmap(16, 8));  // two images
    grid.GetHeader().SetImageList(&images);
    CGridHeaderSection& section = grid.GetHeader().GetSections().GetAt(0);
    struct Case { int answer; int image; };
    // With images 0 and 1 in the list, an answer of 2 is out of range and becomes -1. The requests
    // are counted over all three rounds, hence the 3 below.
    for (const Case c : {Case{1, 1}, Case{2, -1}, Case{0, 0}}) {
        SCOPED_TRACE(c.answer);
        owner.headerImage = c.answer;
        EXPECT_EQ(grid.GetHeaderImage(section), c.image);
    }
    EXPECT_EQ(owner.Count(GVN_GETHEADERIMAGE), 3) << "the owner hears its -176 requests";
    EXPECT_TRUE(owner.setTexts.empty()) << "and the grid never took them as edits";
    // Besides testing the grid without a list, this takes the pointer off it before the local list
    // is destroyed, since the grid belongs to the fixture and outlives it.
    grid.GetHeader().SetImageList(nullptr);
    EXPECT_EQ(grid.GetHeaderImage(section), -1);
    EXPECT_EQ(owner.Count(GVN_GETHEADERIMAGE), 3) << "no list: no request";
}

TEST_F(VirtualGridNotify, CellClicksReachTheOwnerOnlyOnceSwitchedOn)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.AddColumn(L"B", 60, 0);
    grid.SetRowCount(3);
    const host::RectPx cell = grid.GetCellRect({1, 1});
    const host::LParam at = host::MakeLParam(cell.left + 5, cell.top + 5);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        owner.codes.clear();
        grid.SetNotifyClick(on);
        host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, at);
        EXPECT_EQ(owner.Count(GVN_CELLCLICK), on ? 1 : 0);
        EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 1})) << "the click selects the cell either way";
    }
    owner.codes.clear();
    grid.SetNotifyDblClick(true);
    host::Send(grid.Handle(), host::msg::kLeftButtonDoubleClick, 0, at);
    EXPECT_EQ(owner.Count(GVN_CELLDBLCLICK), 1);
}

}  // namespace
}  // namespace kxcomn::testing
