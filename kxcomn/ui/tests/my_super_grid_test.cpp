// The attribute tree grid: row images, choice cells with the in-list drop-down, drag and drop of
// subtrees and the picture of an expanded tree.
#include "kxcomn/ui/my_super_grid.h"

#include "kxcomn/ui/combo_in_list_view.h"
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/tests/super_grid_fixture.h"
#include "kxcomn/ui/tree_grid_images.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/clock.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <filesystem>

namespace kxcomn::test {
namespace {

using MySuperGridTest = GridTestBase<CMySuperGrid>;

constexpr host::WParam kLeftButtonKey = 0x1;
const std::vector<std::wstring> kKinds{L"Supply", L"Return", L"Exhaust"};

// Makes Kind (column 2) of a record a choice cell.
std::unique_ptr<CItemInfo> ChoiceRecord(const wchar_t* text, const wchar_t* kind,
                                        const std::vector<std::wstring>* choices)
{
    auto info = Record(text, {L"100", kind});
    info->SetControlType(1, CItemInfo::combobox);
    if (choices != nullptr)
        info->SetListData(1, *choices);
    return info;
}

CComboInListView* OpenChoices(const host::WindowHandle grid)
{
    return dynamic_cast<CComboInListView*>(host::Window::FromHandle(grid.Child(kChoiceListId)));
}

TEST_F(MySuperGridTest, CreationTakesTheLibrarysImageStrip)
{
    EXPECT_EQ(grid.Images().Count(), kTreeGridImageCount);
    EXPECT_EQ(grid.ImageSize(), (host::SizePx{16, 16}));
    EXPECT_EQ(grid.Handle().Style() & kSuperGridAddedStyles, kSuperGridAddedStyles);
    // Magenta is the mask: the strip's corner is transparent once in the list.
    EXPECT_EQ(grid.Images().Image(2).At(0, 0).a, 0);
    EXPECT_EQ(grid.Images().Image(2).At(8, 8).a, 255);
}

TEST_F(MySuperGridTest, RowImagesFollowChildrenAndFolding)
{
    BuildForest();
    grid.ExpandItem(a, 0);
    CSuperGridCtrl::InfoOf(a2)->SetImage(7);
    struct Case {
        const char* what;
        const Node* node;
        int image;
    };
    const Case cases[] = {
        {"expanded parent", a, 0}, {"folded parent", a1, 1},      {"folded root", b, 1},
        {"leaf", b1, 2},           {"record's own image", a2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.IconOfItem(c.node), c.image);
    }
    EXPECT_EQ(grid.IconOfItem(nullptr), 0);
}

TEST_F(MySuperGridTest, AChoiceCellOpensTheDropDownWithThePrefixPreselected)
{
    Node* root = grid.AddRoot(ChoiceRecord(L"Duct", L"re", &kKinds));
    grid.AddChild(root, Record(L"plain", {L"5", L"text"}));
    grid.ExpandItem(root, 0);
    Click(0, 270);  // Kind
    CComboInListView* combo = OpenChoices(grid.Handle());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Count(), 3);
    EXPECT_EQ(combo->Selection(), 1);  // "re" begins "Return", whatever the case
    EXPECT_TRUE(combo->IsDroppedDown());
    EXPECT_EQ(combo->Row(), 0);
    EXPECT_EQ(combo->Column(), 2);
    EXPECT_EQ(host::FocusedWindow(), combo->Handle());
    const host::RectPx cell = grid.ItemRect(0).value();
    EXPECT_EQ(combo->Handle().PlacedRect().left, 220);
    EXPECT_GT(combo->HorizontalExtent(), 6);

    // A pick, then a click elsewhere: the parent hears the text and the drop-down goes.
    combo->SetSelection(2);
    grid.Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_TRUE(grid.Handle().Child(kChoiceListId).IsNull());
    EXPECT_EQ(view.endEdits, (std::vector<std::wstring>{L"Exhaust"}));
    EXPECT_EQ(view.endEditIds, (std::vector<int>{kChoiceListId}));
    EXPECT_EQ(grid.ItemText(0, 2), L"Exhaust");
    EXPECT_EQ(CSuperGridCtrl::InfoOf(root)->GetSubItemText(1), L"Exhaust");
    (void)cell;
}

TEST_F(MySuperGridTest, EscCancelsAndLosingTheFocusWithoutAChoiceReportsNothing)
{
    grid.AddRoot(ChoiceRecord(L"Duct", L"Supply", &kKinds));
    grid.AddRoot(ChoiceRecord(L"Pipe", L"none of them", &kKinds));
    Click(0, 270);
    ASSERT_NE(OpenChoices(grid.Handle()), nullptr);
    Press(kKeyEscape);
    EXPECT_TRUE(grid.Handle().Child(kChoiceListId).IsNull());
    EXPECT_EQ(view.endEdits, (std::vector<std::wstring>{L"<cancelled>"}));
    EXPECT_EQ(grid.ItemText(0, 2), L"Supply");

    Click(1, 270);
    CComboInListView* combo = OpenChoices(grid.Handle());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Selection(), -1) << "no choice begins with the cell's text";
    grid.Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_TRUE(grid.Handle().Child(kChoiceListId).IsNull());
    EXPECT_EQ(view.endEdits.size(), 1u);
    EXPECT_EQ(grid.ItemText(1, 2), L"none of them");
}

TEST_F(MySuperGridTest, OtherCellsOpenNothingOnAClickAndATextEditorOnEnter)
{
    Node* root = grid.AddRoot(ChoiceRecord(L"Duct", L"Supply", nullptr));
    CSuperGridCtrl::InfoOf(root)->SetControlType(0, static_cast<CItemInfo::CONTROLTYPE>(2));
    grid.SetInfo(root, std::unique_ptr<CItemInfo>(CSuperGridCtrl::InfoOf(root)), false);
    Click(0, 60);  // the first column: nothing
    EXPECT_TRUE(grid.Handle().Child(kLabelEditorId).IsNull());
    Click(0, 170);  // Value: control type 2 is plain text
    EXPECT_TRUE(grid.Handle().Child(kChoiceListId).IsNull());
    EXPECT_TRUE(grid.Handle().Child(kCellEditorId).IsNull());
    Press(kKeyEnter);
    EXPECT_FALSE(grid.Handle().Child(kCellEditorId).IsNull()) << "Enter edits the text";
    grid.Handle().TakeFocus();
    host::PumpUntilIdle();

    Click(0, 270);  // a choice cell without a list opens an empty drop-down
    CComboInListView* combo = OpenChoices(grid.Handle());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Count(), 0);
    Press(kKeyEscape);
    grid.Handle().TakeFocus();
    Press(kKeyEnter);  // Enter on the focused choice cell opens the drop-down again
    EXPECT_NE(OpenChoices(grid.Handle()), nullptr);
}

// A drag from one row to another, as the list and the mouse report it.
void Drag(CMySuperGrid& grid, host::Window& view, int from, int to)
{
    host::ListViewDragNotify begin;
    begin.header = {grid.Handle(), 3003, host::notify::kListBeginDrag};
    begin.item = from;
    begin.point = {40, grid.ItemRect(from)->top + 4};
    host::Send(view.Handle(), host::msg::kNotify, 3003, host::LParamFromPointer(&begin));
    if (!grid.IsDragging())
        return;
    const host::PointPx over{40, grid.ItemRect(to)->top + 4};
    host::Send(grid.Handle(), host::msg::kMouseMove, kLeftButtonKey,
               host::MakeLParam(over.x, over.y));
    host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(over.x, over.y));
}

TEST_F(MySuperGridTest, DroppingMovesASubtreeOnlyWhereTheRulesAllow)
{
    struct Case {
        const char* what;
        int from;  // rows: A, A1, A1a, A1b, A2, B, B1
        int to;
        std::vector<std::wstring> rows;
    };
    const std::vector<std::wstring> unchanged{L"A", L"A1", L"A1a", L"A1b", L"A2", L"B", L"B1"};
    const std::vector<Case> cases = {
        {"a root is never moved", 0, 5, unchanged},
        {"not onto its parent", 1, 0, unchanged},
        {"not onto its own descendant", 1, 2, unchanged},
        {"not onto itself", 1, 1, unchanged},
        {"a subtree moves under an expanded node", 1, 5, {L"A", L"A2", L"B", L"B1", L"A1"}},
        {"a leaf moves under a leaf", 4, 6, {L"A", L"A1", L"A1a", L"A1b", L"B", L"B1", L"A2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.ClearTree();
        BuildForest();
        int last = -1;
        grid.ExpandSubtree(a, last);
        grid.ExpandSubtree(b, last);
        Drag(grid, view, c.from, c.to);
        EXPECT_FALSE(grid.IsDragging());
        EXPECT_EQ(RowTexts(), c.rows);
        ExpectRowsFollowTree();
    }
    // The moved copy keeps its content and its folded children.
    const Node* moved = CSuperGridCtrl::ChildrenOf(b1).back().get();
    EXPECT_EQ(CSuperGridCtrl::InfoOf(moved)->GetItemText(), L"A2");
    grid.ClearTree();
    BuildForest();
    int last = -1;
    grid.ExpandSubtree(a, last);
    grid.ExpandItem(b, 5);
    Drag(grid, view, 1, 5);
    const Node* a1Copy = CSuperGridCtrl::ChildrenOf(b).back().get();
    EXPECT_EQ(CSuperGridCtrl::InfoOf(a1Copy)->GetSubItemText(1), L"x");
    EXPECT_EQ(CSuperGridCtrl::ChildCount(a1Copy), 2);
    EXPECT_TRUE(CSuperGridCtrl::IsFolded(a1Copy));
    EXPECT_EQ(grid.FirstSelectedRow(), grid.RowOfItem(b));
}

TEST_F(MySuperGridTest, HoveringOverAFoldedNodeExpandsItAfterTheTimer)
{
    BuildForest();
    grid.ExpandItem(b, 1);  // rows A, B, B1
    host::ListViewDragNotify begin;
    begin.header = {grid.Handle(), 3003, host::notify::kListBeginDrag};
    begin.item = 2;
    host::Send(view.Handle(), host::msg::kNotify, 3003, host::LParamFromPointer(&begin));
    ASSERT_TRUE(grid.IsDragging());
    const host::PointPx overA{40, grid.ItemRect(0)->top + 4};
    host::MoveCursorTo(grid.Handle().ToScreen(overA));
    host::Send(grid.Handle(), host::msg::kMouseMove, kLeftButtonKey,
               host::MakeLParam(overA.x, overA.y));
    EXPECT_EQ(grid.DropTargetRow(), 0);
    host::AdvanceClock(299);
    host::PumpUntilIdle();
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"B", L"B1"}));
    host::AdvanceClock(1);
    host::PumpUntilIdle();
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"A1", L"A2", L"B", L"B1"}));
    EXPECT_EQ(grid.DragSourceRow(), 4) << "the source's row moved down";
    ExpectRowsFollowTree();
    host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(overA.x, overA.y));
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"A1", L"A2", L"B1", L"B"}));
}

TEST_F(MySuperGridTest, PressingAndMovingTheMouseMovesARow)
{
    BuildForest();
    grid.ExpandItem(b, 1);  // rows A, B, B1
    const int fromY = grid.ItemRect(2)->top + 4;
    const int toY = grid.ItemRect(0)->top + 4;
    host::Send(grid.Handle(), host::msg::kLeftButtonDown, kLeftButtonKey,
               host::MakeLParam(60, fromY));
    host::Send(grid.Handle(), host::msg::kMouseMove, kLeftButtonKey,
               host::MakeLParam(60, fromY - 8));
    ASSERT_TRUE(grid.IsDragging()) << "the list began the drag of the pressed row";
    EXPECT_EQ(grid.DragSourceRow(), 2);
    EXPECT_EQ(host::MouseCaptureWindow(), grid.Handle());
    host::Send(grid.Handle(), host::msg::kMouseMove, kLeftButtonKey, host::MakeLParam(60, toY));
    host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(60, toY));
    EXPECT_FALSE(grid.IsDragging());
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"B"})) << "B1 went under folded A";
    EXPECT_EQ(CSuperGridCtrl::ChildCount(a), 3);
    ExpectRowsFollowTree();
}

TEST_F(MySuperGridTest, WithDraggingSwitchedOffNoDragStarts)
{
    BuildForest();
    grid.SetDragEnabled(false);
    Drag(grid, view, 1, 0);
    EXPECT_FALSE(grid.IsDragging());
    EXPECT_EQ(host::MouseCaptureWindow(), host::WindowHandle{});
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"B"}));
}

TEST_F(MySuperGridTest, EscOrTheRightButtonEndsADrag)
{
    BuildForest();
    grid.ExpandItem(a, 0);
    host::ListViewDragNotify begin;
    begin.header = {grid.Handle(), 3003, host::notify::kListBeginDrag};
    begin.item = 1;
    host::Send(view.Handle(), host::msg::kNotify, 3003, host::LParamFromPointer(&begin));
    ASSERT_TRUE(grid.IsDragging());
    host::Send(grid.Handle(), host::msg::kMouseMove, 0x2, host::MakeLParam(40, 4));
    EXPECT_FALSE(grid.IsDragging());
    EXPECT_EQ(host::MouseCaptureWindow(), host::WindowHandle{});
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"A", L"A1", L"A2", L"B"}));
}

}  // namespace
}  // namespace kxcomn::test
