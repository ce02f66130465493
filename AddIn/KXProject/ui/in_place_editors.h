// The two in-place editors of the project list: a drop-down list and an edit box laid over one
// cell. Each exists once in the process and is reused for every edit; its window lives for one
// edit and closes itself after losing the focus, when it reports the result to the list.
// (They live in a namespace: the shared library has editors of the same names.)
#pragma once

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"

#include <string>

namespace kxproject {

class CInPlaceCombo : public host::ComboBox {
public:
    ~CInPlaceCombo() override;
    // The one editor, made on first use; DeleteInstance destroys it (the next use makes another).
    static CInPlaceCombo* GetInstance();
    static void DeleteInstance();

    // Stores the cell and choices and creates the window (child of parent) over rect, which
    // includes the drop-down part. The starting text is the choice at selection, or text when
    // selection is -1. An existing window is left as it is. False when no window could be made.
    bool Open(unsigned style, const host::RectPx& rect, host::WindowHandle parent, int id, int row,
              int column, const host::StringList& choices, const std::wstring& text, int selection);

    bool IsCancelled() const { return m_cancelled; }
    const std::wstring& StartingText() const { return m_startingText; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    CInPlaceCombo() = default;
    void EndEdit();

    int m_row = -1;
    int m_column = 0;
    bool m_cancelled = false;
    std::wstring m_startingText;
    host::StringList m_choices;
};

class CInPlaceEdit : public host::EditBox {
public:
    ~CInPlaceEdit() override;
    static CInPlaceEdit* GetInstance();
    static void DeleteInstance();

    // Stores the cell, the accepted characters (empty: any) and the starting text and creates
    // the window over rect, showing the text all selected with the focus. An existing window is
    // left as it is. False when no window could be made.
    bool Open(unsigned style, const host::RectPx& rect, host::WindowHandle parent, int id, int row,
              int column, const std::wstring& accepted, const std::wstring& text);

    bool IsCancelled() const { return m_cancelled; }
    // Whether a typed character goes in: any with no accepted set, else the set's and the
    // clipboard keys (copy, backspace, paste, cut).
    bool Accepts(wchar_t typed) const;
    // Whether a paste of the clipboard's text goes in: with an accepted set, only when every
    // character is in it (no text on the clipboard: no).
    bool AcceptsPaste() const;

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

private:
    CInPlaceEdit() = default;
    void EndEdit();

    int m_row = -1;
    int m_column = 0;
    bool m_cancelled = false;
    std::wstring m_accepted;
    std::wstring m_startingText;
};

}  // namespace kxproject
