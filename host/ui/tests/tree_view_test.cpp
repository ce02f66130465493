#include "host/ui/tree_view.h"

#include "host/ui/detail/control_paint.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

struct TreeSeen {
    int code;
    std::wstring oldText;
    std::wstring newText;
    unsigned action;
    friend bool operator==(const TreeSeen&, const TreeSeen&) = default;
};

std::vector<TreeSeen>& Seen()
{
    static std::vector<TreeSeen> seen;
    return seen;
}

// Refuses to expand an item named "locked"; writes down every tree notification.
LResult TreeParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        const auto* n = PointerFromParam<const TreeViewNotify>(lParam);
        if (n->header.code == notify::kTreeBeginLabelEdit)
            return 0;  // may edit
        if (n->header.code == notify::kTreeEndLabelEdit)
            return 1;  // takes the text
        Seen().push_back({n->header.code, n->oldItem.text, n->newItem.text, n->action});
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
        Seen().clear();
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
        duct = tree.InsertItem(L"Duct");
        pipe = tree.InsertItem(L"Pipe");
        elbow = tree.InsertItem(L"elbow", duct);
        bend = tree.InsertItem(L"Bend", duct, kTreeFirst);
        tee = tree.InsertItem(L"Tee", duct, bend);
        locked = tree.InsertItem(L"locked", pipe);
        tree.InsertItem(L"inner", locked);
    }

    // Texts in depth-first order through the walk functions.
    std::vector<std::wstring> Walk(TreeItem first)
    {
        std::vector<std::wstring> texts;
        for (TreeItem i = first; i != 0; i = tree.NextSibling(i)) {
            texts.push_back(tree.ItemText(i));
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
    const TreeItem sorted = tree.InsertItem(L"Cap", duct, kTreeSort);
    EXPECT_EQ(tree.NextSibling(sorted), tee);
}

TEST_F(TreeViewTest, ExpandAsksTheParentWhoMayRefuse)
{
    EXPECT_TRUE(tree.Expand(duct));
    EXPECT_TRUE(tree.IsExpanded(duct));
    EXPECT_TRUE(tree.Expand(duct));  // already expanded: nothing asked
    EXPECT_FALSE(tree.Expand(locked));
    EXPECT_FALSE(tree.IsExpanded(locked));
    EXPECT_TRUE(tree.Expand(duct, kTreeToggle));
    EXPECT_FALSE(tree.IsExpanded(duct));
    EXPECT_TRUE(tree.Expand(elbow));  // no children: nothing to ask, but the state is kept
    EXPECT_EQ(Seen(), (std::vector<TreeSeen>{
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
    EXPECT_EQ(Seen(), (std::vector<TreeSeen>{{notify::kTreeSelChanging, L"", L"Tee", 0},
                                             {notify::kTreeSelChanged, L"", L"Tee", 0},
                                             {notify::kTreeSelChanging, L"Tee", L"Pipe", 0},
                                             {notify::kTreeSelChanged, L"Tee", L"Pipe", 0}}));
    EXPECT_EQ(tree.NextVisible(duct), pipe);
    tree.Expand(duct);
    EXPECT_EQ(tree.NextVisible(duct), bend);
    EXPECT_EQ(tree.NextVisible(elbow), pipe);
}

TEST_F(TreeViewTest, HitTestAndRectsByRowAndScroll)
{
    tree.Expand(duct);
    const int row = detail::kRowHeightPx;
    EXPECT_EQ(tree.HitTest({5, 2 * row + 1}), tee);
    EXPECT_EQ(tree.HitTest({5, 4 * row + 1}), pipe);
    EXPECT_EQ(tree.HitTest({500, 1}), 0u);
    EXPECT_EQ(tree.ItemRect(tee), (RectPx{0, 2 * row, 200, 3 * row}));
    EXPECT_EQ(tree.ItemRect(tee, true)->left, 19);         // one level in
    EXPECT_FALSE(tree.ItemRect(locked).has_value());       // its parent is collapsed
    EXPECT_FALSE(tree.EnsureVisible(tree.Child(locked)));  // "locked" refuses; "Pipe" opened
    tree.InsertItem(L"last", kTreeRoot);
    // Rows: Duct, Bend, Tee, elbow, Pipe, locked, last; five fit.
    EXPECT_TRUE(tree.EnsureVisible(tree.NextSibling(pipe)));
    EXPECT_EQ(tree.FirstVisible(), tee);
}

TEST_F(TreeViewTest, SortChildrenAndDeleteNotifyPerItem)
{
    EXPECT_TRUE(tree.SortChildren(duct));
    EXPECT_EQ(Walk(tree.Child(duct)), (std::vector<std::wstring>{L"Bend", L"elbow", L"Tee"}));
    tree.Select(locked);
    Seen().clear();
    EXPECT_TRUE(tree.DeleteItem(pipe));
    EXPECT_EQ(tree.Selection(), 0u);
    EXPECT_EQ(Seen(), (std::vector<TreeSeen>{{notify::kTreeDeleteItem, L"inner", L"", 0},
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
    ASSERT_TRUE(tree.EditLabel(bend));
    UserValue typed = std::wstring(L"Bend 90");
    EXPECT_EQ(Send(tree.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_EQ(tree.ItemText(bend), L"Bend 90");
    EXPECT_EQ(tree.ItemData(bend), 77);
}

}  // namespace
}  // namespace host::test
