// CEditListCtrl: the report list of the small-controls kit, here with exactly the operations the
// model-number editor uses (rows, cells, columns and the host list view's states). In-place
// editing belongs to the kit's full control ("Design manager, history bar and small controls"),
// which is not in the suite yet; this class is that control's least form.
#pragma once

#include "host/ui/list_view.h"

#include <string>
#include <string_view>

class CEditListCtrl : public host::ListView {
public:
    // Column 0 inserts a row at row; any other column sets that cell of the row. The row, or -1.
    int AddItem(int row, int column, std::wstring_view text, int image = 0, host::LParam data = -1);
    // format: 0 left-aligned, 1 right-aligned (kept for the caller; drawing is the view's).
    int InsertColumn(int index, std::wstring_view title, int format, int widthPx, int subItem = -1);
    // As AddItem, without data.
    int InsertItem(int row, int column, std::wstring_view text, int image = 0);
    int GetColumnCount() const { return ColumnCount(); }
};
