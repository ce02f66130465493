// The virtual grid's in-place editing: its own editor, kept in the grid and moved over the focus
// cell, and the free-standing editors an owner opens over any cell.
#include "kxcomn/ui/grid/in_place_edit.h"
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/combo_box.h"
#include "host/ui/messages.h"

namespace {

// The editor's window: selection kept visible, automatic horizontal scrolling.
constexpr unsigned kGridEditorNoHideSel = 0x0100;
constexpr int kFreeEditorId = 2222;

}  // namespace

void CVirtualGridCtrl::SetAlwaysEdit(bool on)
{
    m_alwaysEdit = on && m_allowEdit;
    UpdateEdit(m_alwaysEdit);
}

std::unique_ptr<CGridEdit> CVirtualGridCtrl::CreateEditor()
{
    return std::make_unique<CGridEdit>();
}

bool CVirtualGridCtrl::CanShowEdit()
{
    if (m_columns.GetCount() == m_fixed.GetCount() || m_rows.GetCount() == 0 || !m_allowEdit)
        return false;
    if (m_alwaysEdit)
        return true;
    const host::WindowHandle focus = host::FocusedWindow();
    return focus == Handle() || (m_editor && focus == m_editor->Handle());
}

bool CVirtualGridCtrl::CanEditAcceptKey(GridCell cell, unsigned)
{
    return !IsCellReadOnly(cell);
}

bool CVirtualGridCtrl::FocusCellFlaggedReadOnly()
{
    // The flags are those of the owner's last data answer: ask it about the focus cell.
    (void)GetCellText(m_focusCell);
    return (m_notify.cellFlags & kxcomn::kCellFlagReadOnly) != 0;
}

void CVirtualGridCtrl::ShowEdit(bool show)
{
    if (FocusCellFlaggedReadOnly())
        return;
    m_titleTip.Hide();
    if (show) {
        if (m_allowEdit && AcquireFocus())
            ShowEditor();
    } else if (m_editing) {
        ApplyEdit();
    }
    OnShowEditChanged();
}

void CVirtualGridCtrl::ShowEditor()
{
    if (!FocusCellFlaggedReadOnly())
        UpdateEdit(true);
}

void CVirtualGridCtrl::ShowEditChar(wchar_t character)
{
    ShowEdit(true);
    if (m_editing && m_editor)
        host::Post(m_editor->Handle(), host::msg::kChar, static_cast<host::WParam>(character));
}

void CVirtualGridCtrl::UpdateEdit(bool activate)
{
    if (!CanShowEdit()) {
        HideEdit();
        return;
    }
    if (m_editor) {
        if (m_editCell == m_focusCell && m_editing) {
            m_editor->ShowEdit();
            return;
        }
        activate = activate || m_editing || m_alwaysEdit;
        HideEdit();
    }
    if (!m_editor) {
        m_editor = CreateEditor();
        m_editor->SetGrid(this);
    }
    if (!m_editor->Handle().Exists()) {
        host::WindowSpec spec;
        spec.className = L"Edit";
        spec.style = host::style::kChild | kGridEditorNoHideSel | host::style::kEditAutoHScroll;
        spec.rect = GetCellRect(m_focusCell);
        spec.parent = Handle();
        if (!m_editor->Create(spec))
            return;
        m_editFont.Create(m_gridFont);
        host::SetWindowFont(m_editor->Handle(), m_editFont.Handle());
    }
    m_editCell = m_focusCell;
    m_editor->UpdateContents();
    if (!m_readOnly)
        m_editor->UpdateStyle();
    if (activate)
        m_editor->ShowEdit();
}

void CVirtualGridCtrl::HideEdit()
{
    if (!m_editor || !m_editor->Handle().Exists())
        return;
    m_editCell = {-1, -1};
    m_editor->HideEdit();
}

void CVirtualGridCtrl::ApplyEdit()
{
    if (m_readOnly || !m_editor || !m_editor->Handle().Exists() || m_editCell.column < 0)
        return;
    if (IsCellReadOnly(m_editCell) && GetEditStyle(m_editCell) != kGridEditPickList)
        return;
    std::wstring text = m_editor->Handle().Text();
    try {
        SetEditText(m_editCell, text);
        m_editor->SetText(text);
    } catch (...) {
        // The owner refused the text: the edit stays open on the cell.
        ScrollIntoView(m_focusCell, false);
        if (m_editing)
            (void)m_editor->Handle().TakeFocus();
    }
}

void CVirtualGridCtrl::ResetEdit(bool keepText)
{
    if (!m_editing || !m_editor)
        return;
    const std::wstring text = m_editor->Handle().Text();
    // Hidden the editor's own way: the focus goes to the grid and no end of edit is posted.
    m_editCell = {-1, -1};
    m_editor->HideEdit();
    UpdateEdit(true);
    if (keepText)
        (void)m_editor->Handle().SetText(text);
}

void CVirtualGridCtrl::CancelEdit()
{
    if (!m_editing)
        return;
    if (m_alwaysEdit)
        ResetEdit(false);
    else
        HideEdit();
}

void CVirtualGridCtrl::DropDownEdit()
{
    ShowEdit(true);
    if (m_editing && m_editor)
        m_editor->DropDown();
}

void CVirtualGridCtrl::OnEditorLeft()
{
    // The editor lost the focus to another window: its text is written, and it goes unless it
    // always shows or took the focus back meanwhile.
    m_clickCell = {-1, -1};
    if (!m_resetClosesEdit || !m_editing)
        return;
    ApplyEdit();
    const host::WindowHandle focus = host::FocusedWindow();
    if (!m_alwaysEdit && m_editor && focus != m_editor->Handle())
        HideEdit();
    InvalidateGrid();
}

host::RectPx CVirtualGridCtrl::GetEditRect(GridCell cell)
{
    return GetTextRect(cell);
}

CInPlaceEdit* CVirtualGridCtrl::ShowEditBox(int row, int column, int limit)
{
    host::RectPx rect = GetCellRect({column, row});
    if (rect.IsEmpty())
        return nullptr;
    rect.top += 2;
    rect.bottom -= 2;
    rect.left += 6;
    rect.right -= 6;
    auto* editor = new CInPlaceEdit(row, column, GetCellText({column, row}),
                                    host::WindowFont(Handle().Parent()));
    if (!editor->CreateOver(Handle(), rect, 0, kFreeEditorId))
        return nullptr;  // a refused window deletes its editor
    if (limit >= 0)
        editor->LimitText(limit);
    return editor;
}

CGridCombo* CVirtualGridCtrl::ShowComboBox(int row, int column, const host::StringList& items)
{
    const host::RectPx rect = GetCellRect({column, row});
    if (rect.IsEmpty())
        return nullptr;
    auto* combo = new CGridCombo(row, column, items, host::WindowFont(Handle().Parent()));
    if (!combo->CreateOver(Handle(), rect, kFreeEditorId))
        return nullptr;
    const std::wstring text = GetCellText({column, row});
    combo->SetCurSel(combo->FindStringExact(-1, text));
    return combo;
}
