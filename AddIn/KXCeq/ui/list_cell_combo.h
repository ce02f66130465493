// The drop-down that edits a cell of a report list: a drop-down list living as a child of the
// list, moved over the clicked cell. A pick with the mouse writes the entry into the cell and
// runs the owner's follow-up (the cells of the row that depend on it); Up and Down only move the
// selection, Return or Tab write it, Escape hides the drop-down and leaves the cell as it was.
#pragma once

#include "host/ui/combo_box.h"

#include <functional>

namespace host {
class ListView;
}

namespace kxceq {

// What a cell editor keeps: the list, the cell and the window holding the edited value.
class CListCtrlEditBase {
public:
    virtual ~CListCtrlEditBase();
    // Writes the editor's value into the cell: the window's text, the editor then hidden.
    virtual void Commit();

protected:
    host::ListView* m_list = nullptr;
    int m_row = -1;
    int m_column = -1;
    host::WindowHandle m_editor;
};

class CListCtrlComboBox : public host::ComboBox, public CListCtrlEditBase {
public:
    // The row and column of a pick with the mouse, after the cell took the entry.
    using FollowUp = std::function<void(int row, int column)>;

    // A child of list with style and id (empty rectangle), in the list's font. False, nothing
    // kept, when the window cannot be made.
    bool CreateOver(host::ListView& list, unsigned style, int id);
    void SetFollowUp(FollowUp followUp) { m_followUp = std::move(followUp); }

    // The selected entry into the remembered cell, the drop-down hidden; nothing without a
    // selection.
    void Commit() override;
    // Over the cell, about twelve rows tall, 1 px inside its left edge; a column beyond the list's
    // visible part is scrolled into view first. Nothing for a bad cell or a column of 4 px or less.
    void ShowAt(int row, int column);
    // Tab, Return, Up, Down and Escape as the table of the editor says; whether it was used.
    bool HandleKey(const host::Message& m);

    int Row() const { return m_row; }
    int Column() const { return m_column; }

    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void HideAndGiveBackFocus();
    FollowUp m_followUp;
};

}  // namespace kxceq
