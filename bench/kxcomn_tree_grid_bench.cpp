// Expanding a whole subtree of the tree grid with the numeric-pad "*" and folding it again, as a
// user does on an entity view's root: every row inserted, renumbered and removed again.
#include "kxcomn/ui/super_grid_ctrl.h"

#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// One root with branches of 99 leaves each: rows = branches * 100 below the root.
void FillTree(CSuperGridCtrl& grid, int rows)
{
    CSuperGridCtrl::CTreeItem* root = grid.AddRoot();
    const int branches = rows / 100;
    for (int b = 0; b < branches; ++b) {
        auto info = std::make_unique<CItemInfo>();
        info->SetItemText(L"branch " + std::to_wstring(b));
        info->AddSubItemText(L"300x200");
        CSuperGridCtrl::CTreeItem* branch = grid.AddChild(root, std::move(info));
        for (int l = 0; l < 99; ++l) {
            auto leaf = std::make_unique<CItemInfo>();
            leaf->SetItemText(L"leaf " + std::to_wstring(l));
            leaf->AddSubItemText(L"150");
            grid.AddChild(branch, std::move(leaf));
        }
    }
}

void BM_ExpandAndCollapseSubtree(benchmark::State& state)
{
    host::Window view;
    view.Create({.text = L"view", .style = host::style::kPopup, .rect = {0, 0, 400, 300}});
    CSuperGridCtrl grid;
    grid.Create({.className = std::wstring(host::kListViewClass),
                 .style = host::style::kChild,
                 .rect = {0, 0, 400, 300},
                 .parent = view.Handle(),
                 .id = 3003});
    grid.InsertColumn(0, L"Name", 150);
    grid.InsertColumn(1, L"Size", 100);
    grid.SetImageSize({16, 16});
    FillTree(grid, static_cast<int>(state.range(0)));
    CSuperGridCtrl::CTreeItem* root = grid.Roots().front().get();
    for (auto _ : state) {
        int last = 0;
        grid.ExpandSubtree(root, last);
        benchmark::DoNotOptimize(last);
        grid.CollapseItem(root);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    grid.ClearTree();
}
BENCHMARK(BM_ExpandAndCollapseSubtree)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
