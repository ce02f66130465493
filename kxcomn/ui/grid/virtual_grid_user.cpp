// The virtual grid's answer to a scripted user's choice of a row: the click a user makes on the
// row's first cell that is not fixed, with every notification that click causes (the owner may
// open its editor over the cell).
#include "kxcomn/ui/grid/virtual_grid_user.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/controls.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <variant>

namespace {

// The row a user value names: an index, or the text of the row's first cell.
int VirtualGridUserRow(CVirtualGridCtrl& grid, const host::UserValue& value)
{
    if (const int* index = std::get_if<int>(&value))
        return *index >= 0 && *index < grid.GetRowCount() ? *index : -1;
    const std::wstring& text = std::get<std::wstring>(value);
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetCellText({0, row}) == text)
            return row;
    return -1;
}

}  // namespace

host::LResult VirtualGridUserSelect(CVirtualGridCtrl& grid, const host::UserValue& value)
{
    const int row = VirtualGridUserRow(grid, value);
    const int column = std::min(grid.GetFixedColumnCount(), grid.GetColumnCount() - 1);
    if (row < 0 || column < 0)
        return 0;
    grid.ScrollIntoView({column, row}, false);
    const host::RectPx cell = grid.GetCellRect({column, row});
    if (cell.IsEmpty())
        return 0;
    const host::LParam at =
        host::MakeLParam((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    (void)host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, at);
    (void)host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, at);
    return 1;
}
