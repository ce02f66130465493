// Scripted clicks and keys on the tree grid: the +/- button, in-place editing of the first column
// and of other columns, and the keys that move the cell focus, expand, collapse and delete.
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/tests/super_grid_fixture.h"

namespace kxcomn::test {
namespace {

using SuperGridInputTest = GridTestBase<CSuperGridCtrl>;

constexpr int kSuperKeyLeft = 0x25;
constexpr int kSuperKeyRight = 0x27;
constexpr int kSuperKeyDelete = 0x2E;
constexpr int kSuperKeySpace = 0x20;
constexpr int kSuperKeyMultiply = 0x6A;

// The x of the +/- button of a row of depth indent (the button is centred half a step left of
// the image).
int ButtonX(int indent)
{
    // One indent step is 16 pixels, the image width the fixture sets when the grid has none:
    // indent 1 gives x 8 and indent 2 gives x 24.
    return indent * 16 - 8;
}

TEST_F(SuperGridInputTest, ClickOnTheButtonExpandsWithoutEditingAndOnTheTextEdits)
{
    BuildForest();
    Click(0, ButtonX(1));
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"A1", L"A2", L"B"}));
    // The grid uses two editors, found by their child ids: one for the label in column 0 and one
    // for the other columns. A click on the button must open neither.
    EXPECT_TRUE(grid.Handle().Child(kLabelEditorId).IsNull());
    EXPECT_TRUE(grid.Handle().Child(kCellEditorId).IsNull());
    Click(1, ButtonX(2));  // A1's button
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"A1", L"A1a", L"A1b", L"A2", L"B"}));
    Click(0, ButtonX(1));  // collapsing folds A1 too
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(CSuperGridCtrl::IsFolded(a1));
    ExpectRowsFollowTree();

    // The x of 70 is inside the 120 pixel Name column and to the right of the button and image, so
    // the click counts as one on the text.
    Click(1, 70);  // B's text
    const host::WindowHandle editor = grid.Handle().Child(kLabelEditorId);
    ASSERT_FALSE(editor.IsNull());
    EXPECT_EQ(editor.Text(), L"B");
    // Typed keys are posted without naming a window, so the editor has to take the focus itself
    // for typing to reach it.
    EXPECT_EQ(host::FocusedWindow(), editor);
    EXPECT_EQ(grid.FirstSelectedRow(), 1);
    EXPECT_EQ(grid.CurrentColumn(), 0);
}

TEST_F(SuperGridInputTest, EscLeavesTheTextAndEnterStoresItInRecordAndRow)
{
    BuildForest();
    grid.ExpandItem(a, 0);
    Click(1, 70);  // A1's label
    ASSERT_FALSE(grid.Handle().Child(kLabelEditorId).IsNull());
    Type(L"Duct ");
    // A cancelled edit still sends its end notification, with the cancelled flag set; it is the
    // first entry in the list checked at the end.
    Press(kKeyEscape);
    EXPECT_TRUE(grid.Handle().Child(kLabelEditorId).IsNull()) << "the editor closed itself";
    EXPECT_EQ(CSuperGridCtrl::InfoOf(a1)->GetItemText(), L"A1");
    EXPECT_EQ(grid.ItemText(1, 0), L"A1");

    Click(1, 70);
    // The typed text goes in front of the old one instead of replacing it: "Duct " and "A1" give
    // "Duct A1", and below "2" and "1" give "21".
    Type(L"Duct ");
    Press(kKeyEnter);
    EXPECT_EQ(CSuperGridCtrl::InfoOf(a1)->GetItemText(), L"Duct A1");
    EXPECT_EQ(grid.ItemText(1, 0), L"Duct A1");

    // Column 1 covers x 120 to 219. It shows sub-item 0, since column 0 holds the item text, so
    // the edit must end up in sub-item 0 of the record.
    Click(1, 170);  // the Value column
    const host::WindowHandle cellEditor = grid.Handle().Child(kCellEditorId);
    ASSERT_FALSE(cellEditor.IsNull());
    EXPECT_EQ(cellEditor.Text(), L"1");
    EXPECT_EQ(grid.CurrentColumn(), 1);
    Type(L"2");
    Press(kKeyEnter);
    EXPECT_EQ(CSuperGridCtrl::InfoOf(a1)->GetSubItemText(0), L"21");
    EXPECT_EQ(grid.ItemText(1, 1), L"21");
    // The parent saw every end of an edit (reflected back to the grid) with the editor's id.
    EXPECT_EQ(view.endEdits, (std::vector<std::wstring>{L"<cancelled>", L"Duct A1", L"21"}));
    EXPECT_EQ(view.endEditIds, (std::vector<int>{kLabelEditorId, kLabelEditorId, kCellEditorId}));
}

TEST_F(SuperGridInputTest, TheEditorGrowsWithItsTextUpToTheListsEdge)
{
    BuildForest();
    Click(0, 170);
    const host::WindowHandle editor = grid.Handle().Child(kCellEditorId);
    ASSERT_FALSE(editor.IsNull());
    const int before = editor.PlacedRect().Width();
    // The text is far wider than the 100 pixel column, so the editor has to grow past its cell but
    // stop at the client edge.
    Type(L"a long value that cannot fit in the cell at all");
    EXPECT_GT(editor.PlacedRect().Width(), before);
    EXPECT_LE(editor.PlacedRect().right, grid.Handle().ClientRect().right);
}

TEST_F(SuperGridInputTest, KeysMoveTheColumnAndExpandCollapseAndDelete)
{
    BuildForest();
    // The keys act on the focused row, and Press sends them to whichever window has the focus, so
    // both must be in place before the first step.
    grid.SetItemState(0, host::kListStateSelected | host::kListStateFocused,
                      host::kListStateSelected | host::kListStateFocused);
    grid.Handle().TakeFocus();
    // The steps build on each other: column and rows are what is expected after the key, starting
    // from the state the step before left. The collapse, for instance, makes the next key start
    // from a folded A.
    struct Step {
        const char* what;
        int key;
        int column;
        std::vector<std::wstring> rows;
    };
    const std::vector<Step> steps = {
        {"left at column 0 stays", kSuperKeyLeft, 0, {L"A", L"B"}},
        {"right", kSuperKeyRight, 1, {L"A", L"B"}},
        {"right", kSuperKeyRight, 2, {L"A", L"B"}},
        {"right at the last column stays", kSuperKeyRight, 2, {L"A", L"B"}},
        {"left", kSuperKeyLeft, 1, {L"A", L"B"}},
        {"numpad + expands one level", kKeyNumpadPlus, 1, {L"A", L"A1", L"A2", L"B"}},
        {"numpad - collapses", kKeyNumpadMinus, 1, {L"A", L"B"}},
        {"numpad * expands the subtree",
         kSuperKeyMultiply,
         1,
         {L"A", L"A1", L"A1a", L"A1b", L"A2", L"B"}},
        {"delete removes the row and its subtree", kSuperKeyDelete, 1, {L"B"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Press(step.key);
        EXPECT_EQ(grid.CurrentColumn(), step.column);
        EXPECT_EQ(RowTexts(), step.rows);
        ExpectRowsFollowTree();
    }
    // The column was 1 for the later keys, yet none of them may have opened a cell editor.
    EXPECT_TRUE(grid.Handle().Child(kCellEditorId).IsNull());
}

TEST_F(SuperGridInputTest, SpaceTurnsTheCheckOfRecordAndRow)
{
    grid.SetExtendedStyle(host::style::kListViewExCheckBoxes);
    BuildForest();
    grid.ExpandItem(a, 0);
    grid.SetItemState(1, host::kListStateSelected | host::kListStateFocused,
                      host::kListStateSelected | host::kListStateFocused);
    grid.Handle().TakeFocus();
    Press(kSuperKeySpace);
    // The check is held twice, in the record and in the list row. Child rows take theirs from the
    // record when they are shown, so a record left behind would bring the old check back after a
    // collapse and expand.
    EXPECT_TRUE(CSuperGridCtrl::InfoOf(a1)->GetCheck());
    EXPECT_TRUE(grid.IsChecked(1));
    Press(kSuperKeySpace);
    EXPECT_FALSE(CSuperGridCtrl::InfoOf(a1)->GetCheck());
    EXPECT_FALSE(grid.IsChecked(1));
}

TEST_F(SuperGridInputTest, EnterEditsTheFocusedCell)
{
    BuildForest();
    grid.SetItemState(0, host::kListStateSelected | host::kListStateFocused,
                      host::kListStateSelected | host::kListStateFocused);
    grid.Handle().TakeFocus();
    // Moving to column 1 first makes Enter open the cell editor on A's sub-item 0 and not the
    // label editor.
    Press(kSuperKeyRight);
    Press(kKeyEnter);
    const host::WindowHandle editor = grid.Handle().Child(kCellEditorId);
    ASSERT_FALSE(editor.IsNull());
    EXPECT_EQ(editor.Text(), L"a-value");
}

}  // namespace
}  // namespace kxcomn::test
