/*
 * Moves a selected list row by one place and reads out rows and their texts; the model is not
 * touched here.
 */
#include "AddIn/KxXrefCommands/layerdialog/row_order.h"

#include "host/ui/list_view.h"

namespace kxxref {

int MoveTopmostSelectedRow(host::ListView& list, int step)
{
    constexpr unsigned kSelectedFocused = host::kListStateSelected | host::kListStateFocused;
    const int from = list.GetNextItem(-1, host::kListNextSelected);
    const int to = from + step;
    // With nothing selected, from is -1 and a step of 1 gives 0, a valid row, so from needs its
    // own test.
    if (from < 0 || to < 0 || to >= list.Count())
        return -1;
    // Read before the row is deleted. Moving row 1 down deletes it, lets old row 2 slide to 1, and
    // inserts the text at 2.
    const std::wstring text = list.ItemText(from);
    (void)list.DeleteItem(from);
    (void)list.InsertItem(to, text);
    (void)list.SetItemState(from, 0, host::kListStateSelected);
    (void)list.SetItemState(to, kSelectedFocused, kSelectedFocused);
    return to;
}

std::vector<int> SelectedRows(const host::ListView& list)
{
    std::vector<int> rows;
    for (int row = list.GetNextItem(-1, host::kListNextSelected); row >= 0;
         row = list.GetNextItem(row, host::kListNextSelected))
        rows.push_back(row);
    return rows;
}

host::StringList RowTexts(const host::ListView& list)
{
    host::StringList texts;
    for (int row = 0; row < list.Count(); ++row)
        texts.push_back(list.ItemText(row));
    return texts;
}

}  // namespace kxxref
