/*
 * Runs a TreeView inside a parent window and checks both its state and the notifications it sends.
 * The fixture builds a tree of seven items; TreeParentProc, as the parent, copies what it hears
 * into TreeSeenList() and refuses to open the item named "locked". Tests call the tree or send it
 * messages, then compare the recorded list in full, so the order and number of notifications count
 * too. Preparations that notify must therefore come before the list is cleared.
 */
#include "host/ui/tree_view.h"

#include "host/ui/canvas.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/image_list.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

// One notification as the tests compare it. The texts are copied, so an entry stays valid after
// the notification's own structure is gone, and the defaulted == lets whole lists be compared.
struct TreeSeen {
    int code;
    std::wstring oldText;
    std::wstring newText;
    unsigned action;
    friend bool operator==(const TreeSeen&, const TreeSeen&) = default;
};

// A window procedure is a plain function without access to the fixture, so the record lives in a
// static that both can reach. It lasts from test to test and has to be cleared.
std::vector<TreeSeen>& TreeSeenList()
{
    static std::vector<TreeSeen> seen;
    return seen;
}

// Refuses to expand an item named "locked"; writes down every tree notification.
LResult TreeParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        // Each kNotify is read as a TreeViewNotify, so a window of this class may only have
        // children that send that structure.
        const auto* n = PointerFromParam<const TreeViewNotify>(lParam);
        // Both label edit codes return before the push_back, so they do not appear in the expected
        // lists.
        if (n->header.code == notify::kTreeBeginLabelEdit)
            return 0;  // may edit
        if (n->header.code == notify::kTreeEndLabelEdit)
            return 1;  // takes the text
        TreeSeenList().push_back({n->header.code, n->oldItem.text, n->newItem.text, n->action});
        // 1 refuses the expansion. The request is recorded first, so a refusal leaves an Expanding
        // entry with no Expanded one after it.
        return n->header.code == notify::kTreeItemExpanding && n->newItem.text == L"locked" ? 1 : 0;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

class TreeViewTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterWindowClass({.name = L"TreeParent", .proc = &TreeParentProc});
        TreeSeenList().clear();
        const WindowHandle parent = NewWindow(
            {L"TreeParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 300, 300}, {}, 0, 0});
        ASSERT_TRUE(tree.Bind(NewWindow({std::wstring(kTreeViewClass),
                                         L"",
                                         style::kChild | style::kVisible | style::kTreeHasLines,
                                         0,
                                         {0, 0, 200, 5 * detail::kRowHeightPx},
                                         parent,
                                         50,
                                         0})));
        // kTreeFirst and the explicit predecessor give Duct the children Bend, Tee, elbow, which
        // differs from the order of insertion and is not sorted; the sort tests rely on that.
        duct = tree.InsertItem(L"Duct");
        pipe = tree.InsertItem(L"Pipe");
        elbow = tree.InsertItem(L"elbow", duct);
        bend = tree.InsertItem(L"Bend", duct, kTreeFirst);
        tee = tree.InsertItem(L"Tee", duct, bend);
        locked = tree.InsertItem(L"locked", pipe);
        // Gives "locked" something to open; for an item without children the parent would not be
        // asked.
        tree.InsertItem(L"inner", locked);
    }

    // Texts in depth-first order through the walk functions.
    std::vector<std::wstring> Walk(TreeItem first)
    {
        std::vector<std::wstring> texts;
        // Handle 0 ends a row of siblings and also stands for a missing child, so the recursion
        // stops at leaves by itself.
        for (TreeItem i = first; i != 0; i = tree.NextSibling(i)) {
            texts.push_back(tree.ItemText(i));
            // For a leaf this checks that the parent of handle 0 is 0.
            EXPECT_EQ(tree.Parent(tree.Child(i)), tree.Child(i) ? i : 0);
            for (const auto& t : Walk(tree.Child(i)))
                texts.push_back(L"  " + t);
        }
        return texts;
    }

    TreeView tree;
    TreeItem duct = 0, pipe = 0, elbow = 0, bend = 0, tee = 0, locked = 0;
};

TEST_F(TreeViewTest, InsertPositionsGiveTheWalkOrder)
{
    EXPECT_EQ(Walk(tree.Root()),
              (std::vector<std::wstring>{L"Duct", L"  Bend", L"  Tee", L"  elbow", L"Pipe",
                                         L"  locked", L"    inner"}));
    EXPECT_EQ(tree.Count(), 7);
    EXPECT_EQ(tree.PreviousSibling(elbow), tee);
    EXPECT_EQ(tree.Parent(duct), 0u);
    EXPECT_EQ(tree.InsertItem(L"x", 12345), 0u);       // no such parent
    EXPECT_EQ(tree.InsertItem(L"x", duct, pipe), 0u);  // after an item that is not a child
    // Sorted insertion stops before the first child that comes later. Cap goes after Bend and
    // before Tee, although elbow, which sorts before Tee, stands further on.
    const TreeItem sorted = tree.InsertItem(L"Cap", duct, kTreeSort);
    EXPECT_EQ(tree.NextSibling(sorted), tee);
}

TEST_F(TreeViewTest, ExpandAsksTheParentWhoMayRefuse)
{
    EXPECT_TRUE(tree.Expand(duct));
    EXPECT_TRUE(tree.IsExpanded(duct));
    EXPECT_TRUE(tree.Expand(duct));  // already expanded: nothing asked
    // "locked" sits under the closed Pipe, yet the parent is asked: Expand does not need the item
    // to be in view.
    EXPECT_FALSE(tree.Expand(locked));
    EXPECT_FALSE(tree.IsExpanded(locked));
    // A toggle is reported as what it does, here kTreeCollapse, not as kTreeToggle.
    EXPECT_TRUE(tree.Expand(duct, kTreeToggle));
    EXPECT_FALSE(tree.IsExpanded(duct));
    EXPECT_TRUE(tree.Expand(elbow));  // no children: nothing to ask, but the state is kept
    EXPECT_EQ(TreeSeenList(), (std::vector<TreeSeen>{
                          {notify::kTreeItemExpanding, L"", L"Duct", kTreeExpand},
                          {notify::kTreeItemExpanded, L"", L"Duct", kTreeExpand},
                          {notify::kTreeItemExpanding, L"", L"locked", kTreeExpand},
                          {notify::kTreeItemExpanding, L"", L"Duct", kTreeCollapse},
                          {notify::kTreeItemExpanded, L"", L"Duct", kTreeCollapse},
                          {notify::kTreeItemExpanded, L"", L"elbow", kTreeExpand},
                      }));
}

TEST_F(TreeViewTest, SelectNotifiesOldAndNewAndVisibleWalksFollowExpansion)
{
    EXPECT_TRUE(tree.Select(tee));
    EXPECT_TRUE(tree.Select(pipe));
    EXPECT_EQ(tree.Selection(), pipe);
    EXPECT_FALSE(tree.Select(98765));
    EXPECT_EQ(TreeSeenList(), (std::vector<TreeSeen>{{notify::kTreeSelChanging, L"", L"Tee", 0},
                                             {notify::kTreeSelChanged, L"", L"Tee", 0},
                                             {notify::kTreeSelChanging, L"Tee", L"Pipe", 0},
                                             {notify::kTreeSelChanged, L"Tee", L"Pipe", 0}}));
    // Selecting Tee did not open Duct, so the next item in view is still Pipe.
    EXPECT_EQ(tree.NextVisible(duct), pipe);
    tree.Expand(duct);
    EXPECT_EQ(tree.NextVisible(duct), bend);
    // elbow is the last child, so the walk climbs to Duct and goes on with its sibling.
    EXPECT_EQ(tree.NextVisible(elbow), pipe);
}

TEST_F(TreeViewTest, HitTestAndRectsByRowAndScroll)
{
    tree.Expand(duct);
    const int row = detail::kRowHeightPx;
    // The rows are now Duct, Bend, Tee, elbow, Pipe; the extra pixel puts the point inside a row
    // instead of on its edge.
    EXPECT_EQ(tree.HitTest({5, 2 * row + 1}), tee);
    EXPECT_EQ(tree.HitTest({5, 4 * row + 1}), pipe);
    EXPECT_EQ(tree.HitTest({500, 1}), 0u);
    EXPECT_EQ(tree.ItemRect(tee), (RectPx{0, 2 * row, 200, 3 * row}));
    EXPECT_EQ(tree.ItemRect(tee, true)->left, 19);         // one level in
    EXPECT_FALSE(tree.ItemRect(locked).has_value());       // its parent is collapsed
    // The failed call is not undone: Pipe stays open, and the scroll check below counts the row
    // this adds.
    EXPECT_FALSE(tree.EnsureVisible(tree.Child(locked)));  // "locked" refuses; "Pipe" opened
    tree.InsertItem(L"last", kTreeRoot);
    // Rows: Duct, Bend, Tee, elbow, Pipe, locked, last; five fit.
    EXPECT_TRUE(tree.EnsureVisible(tree.NextSibling(pipe)));
    // The item "last" is row 6, counting from 0. Five rows fit, so the view scrolls just far
    // enough to show rows 2 to 6, and row 2 is Tee.
    EXPECT_EQ(tree.FirstVisible(), tee);
}

TEST_F(TreeViewTest, SortChildrenAndDeleteNotifyPerItem)
{
    // Case is ignored: by character code the capital T would put Tee before elbow.
    EXPECT_TRUE(tree.SortChildren(duct));
    EXPECT_EQ(Walk(tree.Child(duct)), (std::vector<std::wstring>{L"Bend", L"elbow", L"Tee"}));
    tree.Select(locked);
    // Drops the notifications of the selection just made, so that only those of the deletion are
    // compared.
    TreeSeenList().clear();
    // Children go before their parent, each reported as the old item. The selected item is among
    // them, and the selection becomes 0 without a selection notification. Three of seven items go,
    // which leaves 4.
    EXPECT_TRUE(tree.DeleteItem(pipe));
    EXPECT_EQ(tree.Selection(), 0u);
    EXPECT_EQ(TreeSeenList(), (std::vector<TreeSeen>{{notify::kTreeDeleteItem, L"inner", L"", 0},
                                             {notify::kTreeDeleteItem, L"locked", L"", 0},
                                             {notify::kTreeDeleteItem, L"Pipe", L"", 0}}));
    EXPECT_EQ(tree.Count(), 4);
    EXPECT_TRUE(tree.DeleteItem(kTreeRoot));
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Root(), 0u);
}

TEST_F(TreeViewTest, DataAndLabelEdit)
{
    EXPECT_TRUE(tree.SetItemData(bend, 77));
    EXPECT_EQ(tree.ItemData(bend), 77);
    // TreeParentProc answers 0 when the edit starts and 1 when it ends; these answers let it begin
    // and let the new text be taken.
    ASSERT_TRUE(tree.EditLabel(bend));
    UserValue typed = std::wstring(L"Bend 90");
    EXPECT_EQ(Send(tree.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_EQ(tree.ItemText(bend), L"Bend 90");
    EXPECT_EQ(tree.ItemData(bend), 77);
}

TEST_F(TreeViewTest, AChildrenFlagAsksBeforeTheFirstExpansionAndTheItemRemembersIt)
{
    TreeViewInsert insert;
    insert.item.text = L"Valves";
    insert.item.children = 1;  // filled when first opened
    const auto valves =
        static_cast<TreeItem>(Send(tree.Handle(), msg::kTreeInsertItem, 0, LParamFromPointer(&insert)));
    ASSERT_NE(valves, 0u);
    TreeSeenList().clear();
    // The flag stands in for children: Valves has nothing below it, yet the parent is asked,
    // unlike for elbow in the expansion test.
    EXPECT_TRUE(tree.Expand(valves));
    EXPECT_NE(tree.Item(valves)->state & kTreeStateExpandedOnce, 0u);
    EXPECT_TRUE(tree.Expand(valves, kTreeCollapse));
    // The remembered state does not silence a later expansion; the parent is asked again.
    EXPECT_TRUE(tree.Expand(valves));
    EXPECT_NE(tree.Item(valves)->state & kTreeStateExpandedOnce, 0u) << "kept after a collapse";
    EXPECT_EQ(TreeSeenList(), (std::vector<TreeSeen>{
                          {notify::kTreeItemExpanding, L"", L"Valves", kTreeExpand},
                          {notify::kTreeItemExpanded, L"", L"Valves", kTreeExpand},
                          {notify::kTreeItemExpanding, L"", L"Valves", kTreeCollapse},
                          {notify::kTreeItemExpanded, L"", L"Valves", kTreeCollapse},
                          {notify::kTreeItemExpanding, L"", L"Valves", kTreeExpand},
                          {notify::kTreeItemExpanded, L"", L"Valves", kTreeExpand},
                      }));
    // An item never expanded does not have the state, and setting an item keeps it.
    EXPECT_EQ(tree.Item(duct)->state & kTreeStateExpandedOnce, 0u);
    EXPECT_TRUE(tree.SetItemText(valves, L"Valves and cocks"));
    EXPECT_NE(tree.Item(valves)->state & kTreeStateExpandedOnce, 0u);
}

TEST_F(TreeViewTest, ExpandButtonsFollowTheChildrenFlag)
{
    tree.Handle().ModifyStyle(0, style::kTreeHasButtons | style::kTreeLinesAtRoot);
    auto flagged = [&](const wchar_t* text, int children) {
        TreeViewInsert insert;
        insert.item.text = text;
        insert.item.children = children;
        return static_cast<TreeItem>(
            Send(tree.Handle(), msg::kTreeInsertItem, 0, LParamFromPointer(&insert)));
    };
    // Rows: Duct (children), Pipe (children), Empty (flag 1), Hidden (flag 0 with a child).
    const TreeItem empty = flagged(L"Empty", 1);
    // The flag wins over the real children: Hidden gets an item below it and must still show no
    // button, so row 3 is missing from the result.
    const TreeItem hidden = flagged(L"Hidden", 0);
    tree.InsertItem(L"inside", hidden);
    ASSERT_NE(empty, 0u);
    Canvas canvas(200, 5 * detail::kRowHeightPx);
    Send(tree.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    // A button is a small white box at the row's middle, one indent in.
    std::vector<int> rowsWithButtons;
    for (const DrawOp& op : canvas.Recording()) {
        // The 9 by 9 size picks the buttons out of the other fills. Adding 4 to the top gives the
        // middle of the box, and dividing by the row height gives its row.
        if (op.kind == DrawOpKind::FillBox && op.rect.Width() == 9 && op.rect.Height() == 9)
            rowsWithButtons.push_back((op.rect.top + 4) / detail::kRowHeightPx);
    }
    EXPECT_EQ(rowsWithButtons, (std::vector<int>{0, 1, 2}));
}

TEST_F(TreeViewTest, SortingByACallbackOrdersTheChildrenByTheirNumbers)
{
    tree.SetItemData(bend, 3);
    tree.SetItemData(tee, 1);
    tree.SetItemData(elbow, 2);
    // The third argument comes from the SortChildrenBy call and here turns the order round. The
    // difference is reduced to its sign, so no wide value is cut down to an int: 3 against 1 gives
    // 1 ascending and -1 descending.
    const auto byNumber = [](LParam a, LParam b, LParam descending) {
        const LParam order = descending != 0 ? b - a : a - b;
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    };
    EXPECT_TRUE(tree.SortChildrenBy(duct, byNumber, 0));
    EXPECT_EQ(Walk(tree.Child(duct)), (std::vector<std::wstring>{L"Tee", L"elbow", L"Bend"}));
    EXPECT_TRUE(tree.SortChildrenBy(duct, byNumber, 1));
    EXPECT_EQ(Walk(tree.Child(duct)), (std::vector<std::wstring>{L"Bend", L"elbow", L"Tee"}));
    EXPECT_FALSE(tree.SortChildrenBy(duct, nullptr, 0));
    EXPECT_FALSE(tree.SortChildrenBy(424242, byNumber, 0));
    // The top-level items are children of the root.
    EXPECT_TRUE(tree.SortChildrenBy(kTreeRoot, [](LParam, LParam, LParam) { return 0; }, 0));
    EXPECT_EQ(tree.ItemText(tree.Root()), L"Duct") << "a stable sort keeps equal items";
}

TEST_F(TreeViewTest, TheMouseTellsTheParentBeforeTheTreeActs)
{
    tree.Handle().ModifyStyle(0, style::kTreeHasButtons | style::kTreeLinesAtRoot);
    const int row = detail::kRowHeightPx;
    struct Case {
        const char* what;
        MessageId id;
        PointPx at;
        // The complete list, so what must stay away is checked as well: a click on a button brings
        // no kClick, and a right click no selection change.
        std::vector<TreeSeen> expected;
        bool ductExpanded;
    };
    // With Duct closed there are two rows, Duct at 0 and Pipe at 1, so 4 * row + 2 lies below
    // both.
    const Case cases[] = {
        {"a click on a row: the click, then the selection", msg::kLeftButtonDown, {60, row + 2},
         {{notify::kClick, L"", L"Pipe", 0},
          {notify::kTreeSelChanging, L"", L"Pipe", 0},
          {notify::kTreeSelChanged, L"", L"Pipe", 0}},
         false},
        {"a click below the rows: the click alone", msg::kLeftButtonDown, {60, 4 * row + 2},
         {{notify::kClick, L"", L"", 0}}, false},
        {"a click on a button: the item opens", msg::kLeftButtonDown, {9, 8},
         {{notify::kTreeItemExpanding, L"", L"Duct", kTreeExpand},
          {notify::kTreeItemExpanded, L"", L"Duct", kTreeExpand}},
         true},
        {"a double click: the item opens after the parent heard it",
         msg::kLeftButtonDoubleClick, {60, 2},
         {{notify::kDoubleClick, L"", L"Duct", 0},
          {notify::kTreeItemExpanding, L"", L"Duct", kTreeExpand},
          {notify::kTreeItemExpanded, L"", L"Duct", kTreeExpand}},
         true},
        {"a right click: only told", msg::kRightButtonDown, {60, row + 2},
         {{notify::kRightClick, L"", L"Pipe", 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with nothing selected and Duct closed. Both calls can notify, so the
        // list is cleared after them.
        tree.Select(0);
        tree.Expand(duct, kTreeCollapse);
        TreeSeenList().clear();
        Send(tree.Handle(), c.id, 0x1, MakeLParam(c.at.x, c.at.y));
        EXPECT_EQ(TreeSeenList(), c.expected);
        EXPECT_EQ(tree.IsExpanded(duct), c.ductExpanded);
    }
}

// The parent keeps the tree from selecting when it answers the click.
LResult ClaimingParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    // Only the header is read, which is enough to tell the code; the answer 1 claims the click.
    if (id == msg::kNotify &&
        PointerFromParam<const NotifyHeader>(lParam)->code == notify::kClick)
        return 1;
    return DefaultProcedure(window, id, wParam, lParam);
}

TEST_F(TreeViewTest, AParentThatClaimsTheClickKeepsTheSelection)
{
    RegisterWindowClass({.name = L"ClaimingParent", .proc = &ClaimingParentProc});
    const WindowHandle parent = NewWindow(
        {L"ClaimingParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 300, 300}, {}, 0, 0});
    TreeView claimed;
    ASSERT_TRUE(claimed.Bind(NewWindow({std::wstring(kTreeViewClass), L"",
                                        style::kChild | style::kVisible, 0, {0, 0, 200, 100},
                                        parent, 51, 0})));
    const TreeItem first = claimed.InsertItem(L"first");
    // The point hits the row of the item just inserted, which a click would select if the parent
    // did not claim it.
    Send(claimed.Handle(), msg::kLeftButtonDown, 0x1, MakeLParam(40, 2));
    EXPECT_EQ(claimed.Selection(), 0u);
    // Gives the check above its meaning: a failed insertion would also leave the selection at 0.
    EXPECT_NE(first, 0u);
}

TEST_F(TreeViewTest, ImagesComeFromTheImageListWithTheSelectedOneForTheSelection)
{
    ImageList images;
    images.Create(16, 16, image_list::kMask);
    Canvas strip(48, 16, Rgb{255, 0, 255});
    // Three squares of 16 px side by side become image 0 red, 1 green and 2 blue, and Add returns
    // the index of the first. Index 7, used below, names none of them.
    strip.FillSolid({0, 0, 16, 16}, Rgb{255, 0, 0});
    strip.FillSolid({16, 0, 32, 16}, Rgb{0, 255, 0});
    strip.FillSolid({32, 0, 48, 16}, Rgb{0, 0, 255});
    ASSERT_EQ(images.Add(strip.RenderToBitmap(), Rgb{255, 0, 255}), 0);
    EXPECT_EQ(tree.SetImageList(&images), nullptr);
    EXPECT_EQ(tree.GetImageList(), &images);
    EXPECT_EQ(tree.GetImageList(kTreeImageState), nullptr);

    // The item is read whole, changed and written back, so its other fields keep their values.
    TreeViewItem data = *tree.Item(duct);
    data.image = 0;
    data.selectedImage = 1;
    ASSERT_NE(Send(tree.Handle(), msg::kTreeSetItem, 0, LParamFromPointer(&data)), 0);
    data = *tree.Item(pipe);
    data.image = 7;  // not in the list: the plain box stands in
    ASSERT_NE(Send(tree.Handle(), msg::kTreeSetItem, 0, LParamFromPointer(&data)), 0);

    const auto colourAt = [&](int y) -> std::optional<Rgba> {
        Canvas canvas(200, 5 * detail::kRowHeightPx);
        Send(tree.Handle(), msg::kPaint, WParamFromPointer(&canvas));
        for (const DrawOp& op : canvas.Recording()) {
            if (op.kind == DrawOpKind::Blit && op.rect.top <= y && y < op.rect.bottom)
                return op.image->Pixels()[8 * 16 + 8];
        }
        return std::nullopt;
    };
    ASSERT_TRUE(colourAt(2).has_value());
    EXPECT_EQ(colourAt(2)->r, 255) << "the normal image";
    EXPECT_FALSE(colourAt(detail::kRowHeightPx + 2).has_value()) << "no such image";
    tree.Select(duct);
    EXPECT_EQ(colourAt(2)->g, 255) << "the selected image";
    // The tree keeps the address of the list, and images is destroyed at the end of this test,
    // before the fixture's tree. Without this call the tree would be left with a dangling pointer.
    EXPECT_EQ(tree.SetImageList(nullptr), &images);
}

}  // namespace
}  // namespace host::test
