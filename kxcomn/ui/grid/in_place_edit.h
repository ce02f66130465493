// The free-standing cell editors of lists and grids: CInPlaceEdit, an edit box over one cell, and
// CGridCombo, a drop-down list over one cell. Each lives while its cell is edited: losing the
// focus ends the edit with the list-view end-of-edit notification (-176, a GridEndEditNotify) to
// the parent of the edited control, and the editor then deletes itself. Escape cancels (the
// notification carries no text); Tab in CInPlaceEdit also sends the code 2025 afterwards.
#pragma once

#include "kxcomn/export.h"

#include "kxcomn/ui/grid/grid_notify.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/font_object.h"

#include <string>

inline constexpr int kInPlaceEditorId = 2222;

class KXCOMN_API CInPlaceEdit : public host::EditBox {
public:
    // font: the font object to show the text in; none: the parent's.
    CInPlaceEdit(int row, int column, std::wstring initialText, host::FontHandle font = host::kNoFont);

    // Creates the box over rect of the edited control (child, visible, automatic horizontal
    // scrolling, alignStyle), takes the focus and selects all its text. False when the window
    // cannot be made: the editor is then deleted already.
    bool CreateOver(host::WindowHandle edited, const host::RectPx& rect, unsigned alignStyle,
                    int id = kInPlaceEditorId, bool border = false);
    void LimitText(int maxChars) { host::EditBox::LimitText(maxChars); }
    bool IsCancelled() const { return m_cancelled; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    void OnFinalDestroy() override;

private:
    void EndEdit();
    int m_row, m_column;
    std::wstring m_initialText;
    host::FontHandle m_font;
    host::WindowHandle m_edited;
    bool m_cancelled = false;
    bool m_ended = false;
};

class KXCOMN_API CGridCombo : public host::ComboBox {
public:
    CGridCombo(int row, int column, host::StringList choices, host::FontHandle font = host::kNoFont);

    // Creates the drop-down list over rect of the edited control with every choice and takes the
    // focus. False when the window cannot be made: the editor is then deleted already.
    bool CreateOver(host::WindowHandle edited, const host::RectPx& rect, int id = kInPlaceEditorId);
    void SetCurSel(int index) { (void)SetSelection(index); }
    bool IsCancelled() const { return m_cancelled; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    void OnFinalDestroy() override;

private:
    void EndEdit();
    int m_row, m_column;
    host::StringList m_choices;
    host::FontHandle m_font;
    host::WindowHandle m_edited;
    bool m_cancelled = false;
    bool m_ended = false;
};
