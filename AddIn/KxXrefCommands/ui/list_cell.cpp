/*
 * Finds a list cell by two separate lookups, the column by hit test and the row from the
 * selection, so the two need not lie under the same point.
 */
#include "AddIn/KxXrefCommands/ui/list_cell.h"

#include "host/ui/list_view.h"
#include "host/ui/window_handle.h"

namespace kxxref {

bool XrefListCellOfMessage(const host::ListView* list, int& row, int& column)
{
    return XrefListCellAt(list, host::LastMessagePos(), row, column);
}

bool XrefListCellAt(const host::ListView* list, host::PointPx screen, int& row, int& column)
{
    if (list == nullptr)
        return false;
    column = -1;
    (void)list->HitTest(list->Handle().ToClient(screen), &column);
    row = -1;
    // Walks to the end of the selection: with rows 2 and 5 selected, row ends as 5.
    for (int next = list->GetNextItem(-1, host::kListNextSelected); next >= 0;
         next = list->GetNextItem(next, host::kListNextSelected))
        row = next;
    return true;
}

}  // namespace kxxref
