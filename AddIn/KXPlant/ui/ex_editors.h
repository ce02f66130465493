// The two in-place editors of CExListCtrl: CExComboBox, a drop-down list of choices, and CExEdit,
// an edit box that may accept only given characters. Each lies over one cell of the list; Esc
// cancels, Enter accepts, and losing the focus ends the edit with an ExListEditRecord sent to the
// list, after which the editor closes its window. Each kind exists at most once in the module:
// opening a new one deletes the old (ExEditors).
#pragma once

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"

#include <memory>
#include <string>

namespace kxplant {

// What the two editors share: the cell, the starting text, the cancel flag and the end of edit.
struct ExEditedCell {
    int row = -1;
    int column = -1;
    std::wstring startText{};
    bool cancelled = false;
    bool ended = false;
};

class CExComboBox : public host::ComboBox {
public:
    CExComboBox(int row, int column, std::wstring startText, host::StringList choices);
    ~CExComboBox() override;

    // Creates the drop-down over rect of list (style as given, control id kExEditorId) in the
    // list's font, with the choices in order, nothing selected, and takes the focus. False when
    // the window cannot be made.
    bool CreateOver(host::WindowHandle list, const host::RectPx& rect, unsigned style);
    const ExEditedCell& Cell() const { return m_cell; }
    // The rectangle the drop-down was made over, its dropped list included (list coordinates).
    const host::RectPx& DropRect() const { return m_dropRect; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    ExEditedCell m_cell;
    host::StringList m_choices;
    host::RectPx m_dropRect{};
};

class CExEdit : public host::EditBox {
public:
    // allowed: the characters typing and pasting may add; empty: any may be typed, none pasted.
    CExEdit(int row, int column, std::wstring startText, std::wstring allowed);
    ~CExEdit() override;

    // Creates the box over rect of list (style as given, control id kExEditorId) with the
    // starting text all selected, the caret in view, and the focus. False when it cannot be made.
    bool CreateOver(host::WindowHandle list, const host::RectPx& rect, unsigned style);
    const ExEditedCell& Cell() const { return m_cell; }
    // Pastes the clipboard's text when it is made of allowed characters only; false otherwise
    // (always false while no characters are allowed).
    bool PasteAllowed();

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

private:
    bool IsAllowed(wchar_t typed) const;
    ExEditedCell m_cell;
    std::wstring m_allowed;
};

// The module's one drop-down and one edit box (main thread only). Opening one replaces the
// editor of its kind; DeleteAll ends both, as a click beside every cell and a destroyed list do.
class ExEditors {
public:
    static ExEditors& Get();
    // Deletes the previous drop-down and makes the new one; null when it cannot be created.
    CExComboBox* OpenCombo(std::unique_ptr<CExComboBox> combo, host::WindowHandle list,
                           const host::RectPx& rect, unsigned style);
    CExEdit* OpenEdit(std::unique_ptr<CExEdit> edit, host::WindowHandle list,
                      const host::RectPx& rect, unsigned style);
    CExComboBox* Combo() const { return m_combo.get(); }
    CExEdit* Edit() const { return m_edit.get(); }
    void DeleteAll();

private:
    ExEditors() = default;
    std::unique_ptr<CExComboBox> m_combo;
    std::unique_ptr<CExEdit> m_edit;
};

}  // namespace kxplant
