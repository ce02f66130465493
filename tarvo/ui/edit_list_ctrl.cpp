// The report list of the small-controls kit, in its least form.
#include "tarvo/ui/edit_list_ctrl.h"

int CEditListCtrl::AddItem(int row, int column, std::wstring_view text, int image,
                           host::LParam data)
{
    // Column 0 creates the row, so it must be added before the row's other cells. Callers should
    // go on with the returned index, which is the one the host list gave.
    if (column == 0) {
        const int made = host::ListView::InsertItem(row, text, image, data);
        return made >= 0 ? made : -1;
    }
    return SetItemText(row, column, text) ? row : -1;
}

int CEditListCtrl::InsertColumn(int index, std::wstring_view title, int /*format*/, int widthPx,
                                int /*subItem*/)
{
    return host::ListView::InsertColumn(index, title, widthPx);
}

int CEditListCtrl::InsertItem(int row, int column, std::wstring_view text, int image)
{
    // The data is 0 here, whereas AddItem called without data stores -1.
    return AddItem(row, column, text, image, 0);
}
