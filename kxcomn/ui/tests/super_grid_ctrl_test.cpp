/*
 * Checks the record class on its own, the structural operations of the tree grid and the
 * shortening of cell texts. The forest tests build one small tree through the fixture, then change
 * it by direct calls that take a node together with the row it currently has. Afterwards they
 * compare row texts, and many also walk the tree again to see that rows, cached row numbers and
 * indents still agree. Parents start folded, so a test expands a node before it counts on rows for
 * the children.
 */
#include "kxcomn/ui/tests/super_grid_fixture.h"

#include <stdexcept>

namespace kxcomn::test {
namespace {

using SuperGridTest = GridTestBase<CSuperGridCtrl>;

TEST(CItemInfo, SubItemsReadEmptyBeyondTheEndAndRejectNegativeIndexes)
{
    CItemInfo info;
    // Setting sub-item 2 of an empty record grows it to three, with 0 and 1 empty. Reading past
    // the end gives an empty text, which the fixture relies on when it compares column 1 of
    // records that have no sub-items.
    info.SetSubItemText(2, L"third");
    EXPECT_EQ(info.GetItemCount(), 3);
    EXPECT_EQ(info.GetSubItemText(0), L"");
    EXPECT_EQ(info.GetSubItemText(2), L"third");
    EXPECT_EQ(info.GetSubItemText(7), L"");
    EXPECT_THROW((void)info.GetSubItemText(-1), std::invalid_argument);
}

TEST(CItemInfo, CopyKeepsContentAndOwnsItsChoiceLists)
{
    CItemInfo from;
    int data = 0;
    from.SetItemText(L"duct");
    from.AddSubItemText(L"100");
    from.AddSubItemText(L"SA");
    from.SetControlType(1, CItemInfo::combobox);
    from.SetListData(1, {L"SA", L"RA"});
    from.SetControlType(5, CItemInfo::combobox);  // beyond the sub-items: not copied
    from.SetCellColor(0, 0x00FF00);
    from.SetSubItemImage(0, 3);
    from.SetSubItemImage(1, -1);
    from.SetCheck(true);
    from.SetImage(4);
    from.SetItemData(&data);
    from.SetBkColor(0x123456);
    CItemInfo copy;
    copy.CopyObjects(from);
    // Changing the source after the copy tells a duplicated list from a shared one: a shared list
    // would now read "changed" in the copy.
    from.SetListData(1, {L"changed"});
    CItemInfo::CONTROLTYPE type{};
    EXPECT_EQ(copy.GetItemText(), L"duct");
    EXPECT_EQ(copy.GetSubItemText(1), L"SA");
    EXPECT_TRUE(copy.GetControlType(1, type));
    EXPECT_EQ(type, CItemInfo::combobox);
    EXPECT_FALSE(copy.GetControlType(5, type));
    ASSERT_NE(copy.GetListData(1), nullptr);
    EXPECT_EQ(*copy.GetListData(1), (std::vector<std::wstring>{L"SA", L"RA"}));
    EXPECT_EQ(copy.GetCellColor(0), 0x00FF00u);
    EXPECT_EQ(copy.GetSubItemImage(0), 3);
    EXPECT_EQ(copy.GetSubItemImage(1), -1);
    EXPECT_TRUE(copy.GetCheck());
    EXPECT_EQ(copy.GetImage(), 4);
    // The address is copied as it is, so source and copy refer to the same data object.
    EXPECT_EQ(copy.GetItemData(), &data);
    EXPECT_EQ(copy.GetBkColor(), 0x123456u);
}

// Each case runs one sequence of operations over the forest and names the rows it leaves.
TEST_F(SuperGridTest, RowsFollowTheTreeThroughEveryOperation)
{
    // The lambdas capture nothing and get the fixture as a parameter, so the node pointers they
    // use are those of the forest built just before the run.
    struct Case {
        const char* name;
        std::function<void(SuperGridTest&)> run;
        std::vector<std::wstring> rows;
    };
    const std::vector<Case> cases = {
        {"roots only, children folded", [](SuperGridTest&) {}, {L"A", L"B"}},
        {"expanding A shows one level",
         [](SuperGridTest& t) { EXPECT_EQ(t.grid.ExpandItem(t.a, 0), 2); },
         {L"A", L"A1", L"A2", L"B"}},
        {"expanding a node with nothing folded inserts nothing",
         [](SuperGridTest& t) {
             // The returned row is the last one inserted, or the row passed in if nothing was
             // inserted: A at row 0 gives 2 the first time and 0 the second, and leaf A2 at row 2
             // gives 2.
             t.grid.ExpandItem(t.a, 0);
             EXPECT_EQ(t.grid.ExpandItem(t.a, 0), 0);
             EXPECT_EQ(t.grid.ExpandItem(t.a2, 2), 2);  // a leaf
         },
         {L"A", L"A1", L"A2", L"B"}},
        {"collapsing A folds A1 too",
         [](SuperGridTest& t) {
             t.grid.ExpandItem(t.a, 0);
             t.grid.ExpandItem(t.a1, 1);
             // The fold reaches down to A1, so expanding A again shows one level and does not
             // bring A1a and A1b back.
             t.grid.CollapseItem(t.a);
             EXPECT_TRUE(CSuperGridCtrl::IsFolded(t.a1));
             t.grid.ExpandItem(t.a, 0);
         },
         {L"A", L"A1", L"A2", L"B"}},
        {"expanding the whole subtree",
         [](SuperGridTest& t) {
             // The result comes back through the reference and is not the end of the subtree: A2
             // finishes at row 4, pushed down when A1's children took rows 2 and 3.
             int last = -1;
             t.grid.ExpandSubtree(t.a, last);
             EXPECT_EQ(last, 3);  // A1b, the last row the deepest expansion inserted
         },
         {L"A", L"A1", L"A1a", L"A1b", L"A2", L"B"}},
        {"a child shown at once under an expanded parent",
         [](SuperGridTest& t) {
             t.grid.ExpandItem(t.a, 0);
             // The new row lands at 3, behind A2, and B moves from 3 to 4, so B's cached row has
             // to change as well.
             t.grid.AddChild(t.a, Record(L"A3"), true);
         },
         {L"A", L"A1", L"A2", L"A3", L"B"}},
        {"deleting a row with shown descendants",
         [](SuperGridTest& t) {
             int last = -1;
             t.grid.ExpandSubtree(t.a, last);
             t.grid.DeleteItemAtRow(t.a1, 1);
         },
         {L"A", L"A2", L"B"}},
        {"deleting a root",
         [](SuperGridTest& t) {
             t.grid.ExpandItem(t.b, 1);
             t.grid.DeleteItemAtRow(t.b, 1);
             EXPECT_EQ(t.grid.Roots().size(), 1u);
         },
         {L"A"}},
        {"removing a folded node changes no row",
         [](SuperGridTest& t) {
             bool found = false;
             // The return is null even though the node was removed; only the flag tells whether it
             // was found.
             EXPECT_EQ(t.grid.RemoveFromTree(t.a1a, true, &found), nullptr);
             EXPECT_TRUE(found);
             EXPECT_EQ(CSuperGridCtrl::ChildCount(t.a1), 1);
             // The flag is still true from the call above, so this also shows that a failed search
             // writes false.
             t.grid.RemoveFromTree(t.b, true, &found);  // roots are not found
             EXPECT_FALSE(found);
         },
         {L"A", L"B"}},
        {"copying a subtree under an expanded target",
         [](SuperGridTest& t) {
             // B is open, so the copy of A1 becomes a row right behind B1 while its own children
             // stay folded. A null target is refused and adds no row.
             t.grid.ExpandItem(t.b, 1);
             EXPECT_TRUE(t.grid.CopySubtree(t.a1, t.b));
             EXPECT_FALSE(t.grid.CopySubtree(t.a1, nullptr));
         },
         {L"A", L"B", L"B1", L""}},  // the default DuplicateInfo gives empty records
        {"clearing the tree", [](SuperGridTest& t) { t.grid.ClearTree(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh forest, because the one before may have deleted nodes;
        // BuildForest also sets the fixture's node pointers again.
        grid.ClearTree();
        BuildForest();
        c.run(*this);
        EXPECT_EQ(RowTexts(), c.rows);
        ExpectRowsFollowTree();
    }
}

TEST_F(SuperGridTest, CopiedSubtreeIsFoldedBelowItsNewNode)
{
    BuildForest();
    grid.ExpandItem(b, 1);
    ASSERT_TRUE(grid.CopySubtree(a1, b));
    const Node* copy = CSuperGridCtrl::ChildrenOf(b).back().get();
    EXPECT_EQ(CSuperGridCtrl::ChildCount(copy), 2);
    EXPECT_TRUE(CSuperGridCtrl::IsFolded(copy));
    // Indents start at 1 for a root, so a child of B has 2 and a grandchild 3.
    EXPECT_EQ(CSuperGridCtrl::Indent(copy), 2);
    EXPECT_EQ(CSuperGridCtrl::Indent(CSuperGridCtrl::ChildrenOf(copy)[0].get()), 3);
    EXPECT_EQ(CSuperGridCtrl::ChildCount(a1), 2);  // the source is untouched
}

TEST_F(SuperGridTest, RowOfItemAndTreeQueries)
{
    BuildForest();
    grid.ExpandItem(a, 0);
    EXPECT_EQ(grid.RowOfItem(b), 3);
    EXPECT_EQ(grid.RowOfItem(a2), 2);
    EXPECT_EQ(grid.RowOfItem(a1a), -1);  // under folded A1
    EXPECT_EQ(grid.RootIndex(b), 1);
    // The index is the position among the roots; any deeper node gives -1.
    EXPECT_EQ(grid.RootIndex(a1), -1);
    EXPECT_TRUE(CSuperGridCtrl::IsDescendant(a, a1b));
    // A node counts as its own descendant.
    EXPECT_TRUE(CSuperGridCtrl::IsDescendant(a1, a1));
    EXPECT_FALSE(CSuperGridCtrl::IsDescendant(a1, a));
    EXPECT_EQ(grid.HeaderColumnCount(), 3);
    EXPECT_EQ(grid.AddChild(nullptr, Record(L"orphan")), nullptr);
}

TEST_F(SuperGridTest, SelectionAfterADeleteFollowsTheRow)
{
    struct Case {
        const char* name;
        int row;  // of the rows A, A1, A2, B
        int selectedAfter;
    };
    // Deleting row 1 moves A2 up into it. Deleting row 3 leaves 2 as the last row. Deleting row 0
    // takes A1 and A2 along, and B remains unselected.
    const Case cases[] = {
        {"a middle row selects the row that moved up", 1, 1},
        {"the last row selects the new last row", 3, 2},
        {"row 0 leaves nothing selected", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.ClearTree();
        BuildForest();
        grid.ExpandItem(a, 0);
        grid.SetItemState(c.row, host::kListStateSelected, host::kListStateSelected);
        grid.DeleteItemAtRow(grid.NodeOfRow(c.row), c.row);
        EXPECT_EQ(grid.FirstSelectedRow(), c.selectedAfter);
        ExpectRowsFollowTree();
    }
}

TEST_F(SuperGridTest, ChildRowsShowTheirRecordsCheckButRootRowsDoNot)
{
    grid.SetExtendedStyle(host::style::kListViewExCheckBoxes);
    auto checkedRoot = Record(L"root");
    checkedRoot->SetCheck(true);
    Node* root = grid.AddRoot(std::move(checkedRoot));
    auto checkedChild = Record(L"child");
    checkedChild->SetCheck(true);
    grid.AddChild(root, std::move(checkedChild));
    grid.AddChild(root, Record(L"plain"));
    // The rows for the children are created only here, so their checks have to be carried over
    // from the records at this point.
    grid.ExpandItem(root, 0);
    EXPECT_FALSE(grid.IsChecked(0));
    EXPECT_TRUE(grid.IsChecked(1));
    EXPECT_FALSE(grid.IsChecked(2));
}

TEST_F(SuperGridTest, SetInfoRewritesTheRowOnlyWhenAsked)
{
    BuildForest();
    // With false the row keeps its old text, so the caller has to see to the row itself.
    grid.SetInfo(b, Record(L"B renamed", {L"b-value"}), false);
    EXPECT_EQ(grid.ItemText(1, 0), L"B");
    grid.SetInfo(b, Record(L"B again", {L"b-value"}), true);
    EXPECT_EQ(grid.ItemText(1, 0), L"B again");
    EXPECT_EQ(grid.ItemText(1, 1), L"b-value");
}

TEST(FitText, ShortensWithDotsKeepingAtLeastOneCharacter)
{
    host::Canvas canvas(10, 10);
    const int full = canvas.MeasureText(L"Supply air duct").cx;
    EXPECT_EQ(FitText(canvas, L"", 5, 2), L"");
    // A text that fits exactly, margin included, is left whole.
    EXPECT_EQ(FitText(canvas, L"Supply air duct", full + 2, 2), L"Supply air duct");
    const std::wstring cut = FitText(canvas, L"Supply air duct", full / 2, 2);
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), L"...");
    EXPECT_LT(canvas.MeasureText(cut).cx + 2, full / 2);
    // One character and the dots are kept even when they are wider than the space given.
    EXPECT_EQ(FitText(canvas, L"W", 3, 2), L"W...");
}

}  // namespace
}  // namespace kxcomn::test
