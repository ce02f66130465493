// CEditListCtrlEx: the nozzle rows of the nozzle list dialog. It takes the common library's
// editable report list for its columns, rows, selection and in-place edit box, but none of that
// list's own mouse, key, drag or paint handling: a cell is edited only when the dialog opens an
// editor over it. Its one handler ends an edit: the text stored, then the number test of the
// number columns, which sets a refused text back to what the cell held before the edit.
#pragma once

#include "kxcomn/ui/edit_list_ctrl.h"

#include <string>

class CEditListCtrlEx : public CEditListCtrl {
public:
    enum class Editor { None, EditBox, DropDown };

    CEditListCtrlEx();
    ~CEditListCtrlEx() override;

    // Remembers the cell's text and column for the end of the edit (edited column -1: none).
    void BeginCellEdit(int row, int column, Editor editor);
    int EditedColumn() const { return m_editedColumn; }

    // The end of an edit: text (null when cancelled) stored, the label-edit style removed, the
    // cell checked; a refused text gives a warning box and the previous text back. Focus to the
    // list.
    void EndCellEdit(int row, int column, const wchar_t* text);

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    std::wstring m_previousText;
    int m_editedColumn = -1;
    Editor m_editor = Editor::None;
};
