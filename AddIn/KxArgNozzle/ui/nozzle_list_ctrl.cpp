#include "AddIn/KxArgNozzle/ui/nozzle_list_ctrl.h"

#include "AddIn/KxArgNozzle/dialog/nozzle_checks.h"
#include "kxcomn/ui/grid/grid_notify.h"
#include "kxcomn/ui/list_edit_ctrl.h"

#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

CEditListCtrlEx::CEditListCtrlEx() = default;

CEditListCtrlEx::~CEditListCtrlEx() = default;

void CEditListCtrlEx::BeginCellEdit(int row, int column, Editor editor)
{
    m_previousText = ItemText(row, column);
    m_editedColumn = column;
    m_editor = editor;
    (void)Handle().ModifyStyle(0, host::style::kListViewEditLabels);
}

void CEditListCtrlEx::EndCellEdit(int row, int column, const wchar_t* text)
{
    if (text != nullptr)
        (void)SetItemText(row, column, text);
    (void)Handle().ModifyStyle(host::style::kListViewEditLabels, 0);
    m_editor = Editor::None;
    if (row >= 0) {
        const std::wstring cell = ItemText(row, column);
        if (const auto refusal = kxnozzle::CellRefusal(column, cell)) {
            (void)host::ShowMessageBox(Handle(), *refusal, L"", host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Warning);
            (void)SetItemText(row, column, m_previousText);
        }
    }
    (void)Handle().TakeFocus();
}

host::LResult CEditListCtrlEx::OnMessage(host::Message& m)
{
    // Past the editable list: its clicks, keys, drags and painting do not take part here.
    return host::ListView::OnMessage(m);
}

bool CEditListCtrlEx::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kNotify || m.lParam == 0)
        return false;
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    if (header->code != host::notify::kListEndLabelEdit)
        return false;
    // The edit box and the drop-down list report their ends in records of their own.
    if (m_editor == Editor::DropDown) {
        const auto* end = host::PointerFromParam<const kxcomn::ListEditNotify>(m.lParam);
        EndCellEdit(end->item.item, end->item.subItem,
                    end->cancelled ? nullptr : end->item.text.c_str());
    } else {
        const auto* end = host::PointerFromParam<const GridEndEditNotify>(m.lParam);
        EndCellEdit(end->item, end->subItem, end->text);
    }
    result = 0;
    return true;
}
