// The edit box the tree grid lays over a cell to edit its text in place, and the end-of-edit
// record it and the grid's drop-down send to the list's parent (reflected back to the list).
#pragma once

#include "kxcomn/export.h"

#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/painting.h"

#include <string>

namespace kxcomn {

// The end of an in-place edit (notify::kListEndLabelEdit, -176): the row in item.item, the
// column in item.subItem, the text (with kListItemText) unless cancelled, and the chosen item's
// data in item.param.
struct ListEditNotify {
    host::NotifyHeader header{};
    host::ListViewItem item{};
    bool cancelled = false;
};

}  // namespace kxcomn

// Made with new by the grid over a cell; deletes itself when its window is gone. Enter and Esc give
// the focus back to the list (Esc cancels); losing the focus reports the text and closes the box.
// While typing the box widens to fit the text, up to the list's right edge.
class KXCOMN_API CListEditCtrl : public host::EditBox {
public:
    CListEditCtrl(int row, int column, std::wstring initialText);
    ~CListEditCtrl() override;

    int Row() const { return m_row; }
    int Column() const { return m_column; }
    bool IsCancelled() const { return m_cancelled != 0; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    void OnFinalDestroy() override;

private:
    void GrowToText();
    void ReportEnd();

    int m_row;
    int m_column;
    std::wstring m_initialText;
    unsigned m_cancelled = 0;
    host::FontSpec m_font;
};
