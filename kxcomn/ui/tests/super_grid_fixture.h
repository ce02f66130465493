// Shared by the tree grid tests: a view that owns a grid of three columns and writes down the
// end-of-edit notifications that pass through it, a small forest, and helpers that read the rows
// back and check them against the tree.
#pragma once

#include "kxcomn/ui/list_edit_ctrl.h"
#include "kxcomn/ui/super_grid_ctrl.h"

#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kxcomn::test {

using Node = CSuperGridCtrl::CTreeItem;

// The grid's parent; the notifications it gets from the grid go back to the grid by reflection.
class GridView : public host::Window {
public:
    ~GridView() override = default;
    host::LResult OnMessage(host::Message& m) override { return Default(m); }
    std::vector<std::wstring> endEdits;
    std::vector<int> endEditIds;
};

// Writes down, in the view, every end of an edit that reaches the grid.
template <class Grid>
class RecordingGrid : public Grid {
public:
    bool OnReflected(host::Message& m, host::LResult& result) override
    {
        if (m.id == host::msg::kNotify) {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header->code == host::notify::kListEndLabelEdit && view != nullptr) {
                const auto* n = host::PointerFromParam<const ListEditNotify>(m.lParam);
                view->endEdits.push_back(n->cancelled ? L"<cancelled>" : n->item.text);
                view->endEditIds.push_back(static_cast<int>(header->id));
            }
        }
        return Grid::OnReflected(m, result);
    }
    GridView* view = nullptr;
};

inline std::unique_ptr<CItemInfo> Record(const wchar_t* text, std::vector<std::wstring> subs = {})
{
    auto info = std::make_unique<CItemInfo>();
    info->SetItemText(text);
    for (const auto& s : subs)
        info->AddSubItemText(s);
    return info;
}

template <class Grid>
class GridTestBase : public ::testing::Test {
public:
    static constexpr host::RectPx kGridRect{0, 0, 320, 200};

    void SetUp() override
    {
        grid.view = &view;
        ASSERT_TRUE(view.Create({.text = L"view",
                                 .style = host::style::kPopup | host::style::kVisible,
                                 .rect = {20, 20, 340, 220}}));
        ASSERT_TRUE(grid.Create({.className = std::wstring(host::kListViewClass),
                                 .style = host::style::kChild | host::style::kVisible |
                                          host::style::kListViewNoColumnHeader,
                                 .rect = kGridRect,
                                 .parent = view.Handle(),
                                 .id = 3003}));
        grid.InsertColumn(0, L"Name", 120);
        grid.InsertColumn(1, L"Value", 100);
        grid.InsertColumn(2, L"Kind", 100);
        if (grid.ImageSize().cx == 0)
            grid.SetImageSize({16, 16});
        host::PumpUntilIdle();
    }
    void TearDown() override
    {
        grid.ClearTree();
        view.Handle().Destroy();
        host::PumpUntilIdle();
    }

    // A (A1 (A1a, A1b), A2) and B (B1), every parent folded: rows A, B.
    void BuildForest()
    {
        a = grid.AddRoot(Record(L"A", {L"a-value"}));
        a1 = grid.AddChild(a, Record(L"A1", {L"1", L"x"}));
        a1a = grid.AddChild(a1, Record(L"A1a"));
        a1b = grid.AddChild(a1, Record(L"A1b"));
        a2 = grid.AddChild(a, Record(L"A2"));
        b = grid.AddRoot(Record(L"B"));
        b1 = grid.AddChild(b, Record(L"B1"));
    }

    std::vector<std::wstring> RowTexts() const
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < grid.Count(); ++row)
            texts.push_back(grid.ItemText(row, 0));
        return texts;
    }

    // The rows are the depth-first walk of the shown nodes, each row's node caches its row and
    // the row's indent and texts are the node's.
    void ExpectRowsFollowTree() const
    {
        std::vector<const Node*> walk;
        std::function<void(const Node*)> visit = [&](const Node* node) {
            walk.push_back(node);
            if (!CSuperGridCtrl::IsFolded(node))
                for (const auto& child : CSuperGridCtrl::ChildrenOf(node))
                    visit(child.get());
        };
        for (const auto& root : grid.Roots())
            visit(root.get());
        ASSERT_EQ(static_cast<int>(walk.size()), grid.Count());
        for (int row = 0; row < grid.Count(); ++row) {
            SCOPED_TRACE(row);
            const Node* node = walk[static_cast<std::size_t>(row)];
            EXPECT_EQ(grid.NodeOfRow(row), node);
            EXPECT_EQ(CSuperGridCtrl::CachedRow(node), row);
            EXPECT_EQ(grid.RowOfItem(node), row);
            EXPECT_EQ(grid.ItemIndent(row), CSuperGridCtrl::Indent(node));
            EXPECT_EQ(grid.ItemText(row, 0), CSuperGridCtrl::InfoOf(node)->GetItemText());
            EXPECT_EQ(grid.ItemText(row, 1), CSuperGridCtrl::InfoOf(node)->GetSubItemText(0));
        }
    }

    host::PointPx ScreenPointIn(int row, int x) const
    {
        const host::RectPx r = grid.ItemRect(row).value_or(host::RectPx{});
        return grid.Handle().ToScreen({x, (r.top + r.bottom) / 2});
    }
    void Click(int row, int x, bool doubleClick = false)
    {
        host::PostMouseClick(grid.Handle(), ScreenPointIn(row, x),
                             host::MouseAction{{}, host::MouseButton::Left, doubleClick, {}});
        host::PumpUntilIdle();
    }
    static void Press(int virtualKey)
    {
        host::PostKeyPress(host::KeyPress{virtualKey, {}, {}});
        host::PumpUntilIdle();
    }
    static void Type(std::wstring_view text)
    {
        host::PostKeyPress(host::KeyPress{0, std::wstring(text), {}});
        host::PumpUntilIdle();
    }

    GridView view;
    RecordingGrid<Grid> grid;
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* a1a = nullptr;
    Node* a1b = nullptr;
    Node* a2 = nullptr;
    Node* b = nullptr;
    Node* b1 = nullptr;
};

}  // namespace kxcomn::test
