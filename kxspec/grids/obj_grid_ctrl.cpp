// A spec grid's own messages.
#include "kxspec/grids/obj_grid_ctrl.h"

#include "kxspec/grids/spec_grid_build.h"

#include "host/base/numbers.h"
#include "host/ui/controls.h"

#include <variant>

namespace {

// A click in one grid moves the focus there: the list left open over a cell of another grid of
// the dialog closes.
void CloseListsOfOtherGrids(host::WindowHandle grid)
{
    const host::WindowHandle parent = grid.Parent();
    if (parent.IsNull())
        return;
    for (const host::WindowHandle sibling : parent.Children()) {
        if (sibling == grid)
            continue;
        const host::WindowHandle list = sibling.Child(kxspec::kSpecComboControl);
        if (!list.IsNull() && (list.Style() & host::style::kVisible) != 0)
            list.Show(host::ShowCommand::Hide);
    }
}

}  // namespace

CObjGridCtrl::~CObjGridCtrl() = default;

host::LResult CObjGridCtrl::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kLeftButtonDown)
        CloseListsOfOtherGrids(Handle());
    if (m.id == host::msg::kUserSelect) {
        CloseListsOfOtherGrids(Handle());
        // "row,col": a click in the middle of that cell, which opens its list when it has one.
        const auto* value = host::PointerFromParam<const host::UserValue>(m.lParam);
        const auto* typed = value != nullptr ? std::get_if<std::wstring>(value) : nullptr;
        const std::wstring text = typed != nullptr ? *typed : L"";
        const std::size_t comma = text.find(L',');
        const auto row = comma == std::wstring::npos
                             ? std::nullopt
                             : host::ParseIntStrict(std::wstring_view(text).substr(0, comma));
        const auto col = comma == std::wstring::npos
                             ? std::nullopt
                             : host::ParseIntStrict(std::wstring_view(text).substr(comma + 1));
        if (!row || !col || !HasCell(*row, *col) || !Handle().IsEnabled())
            return 0;
        const host::RectPx cell = CellRect(*row, *col);
        return ClickAt({(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}) ? 1 : 0;
    }
    return CellGrid::OnMessage(m);
}
