// CEditListCtrlEx: the link dialog's list. Of the editable list it keeps only the in-place edit
// of the hidden path column, opened by the dialog on a double-click: the list's own mouse, key,
// drag and paint handling is the plain list view's. At the end of an edit the cell takes the
// text, unless another row's path already holds it, which is refused and the old text put back.
#pragma once

#include "kxcomn/ui/edit_list_ctrl.h"

#include <string>

namespace kxlinkfile {

// The columns: the file name shown, the relative path hidden (width 0).
inline constexpr int kNameColumn = 0;
inline constexpr int kPathColumn = 1;

class CEditListCtrlEx final : public CEditListCtrl {
public:
    // Opens the editor on the path cell of row, remembering its text for a refused edit.
    void EditPath(int row);

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void EndEdit(const GridEndEditNotify& record);
    std::wstring m_textBeforeEdit;
};

}  // namespace kxlinkfile
