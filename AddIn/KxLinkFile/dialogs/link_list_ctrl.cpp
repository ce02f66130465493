/*
 * Runs one in-place edit of a path cell at a time. EditPath keeps the cell's text and opens the
 * editor, the editor's end comes back as a notification through OnReflected, and EndEdit stores
 * the new text or restores the kept one. The label-edit style is switched on for the edit and off
 * again at its end.
 */
#include "AddIn/KxLinkFile/dialogs/link_list_ctrl.h"

#include "kxcomn/ui/grid/in_place_edit.h"

#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

void CEditListCtrlEx::EditPath(int row)
{
    if (row < 0 || row >= Count())
        return;
    // Kept before the editor opens, since EndEdit puts this text back when the new one is a
    // duplicate.
    m_textBeforeEdit = ItemText(row, kPathColumn);
    (void)Handle().ModifyStyle(0, host::style::kListViewEditLabels);
    (void)EditSubLabel(row, kPathColumn);
}

host::LResult CEditListCtrlEx::OnMessage(host::Message& m)
{
    // Calls the plain list view directly, passing over CEditListCtrl's own message handling.
    return host::ListView::OnMessage(m);
}

bool CEditListCtrlEx::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header->code == host::notify::kListEndLabelEdit &&
            header->id == static_cast<std::uintptr_t>(kInPlaceEditorId)) {
            EndEdit(*host::PointerFromParam<const GridEndEditNotify>(m.lParam));
            result = 0;
            return true;
        }
    }
    return host::ListView::OnReflected(m, result);
}

void CEditListCtrlEx::EndEdit(const GridEndEditNotify& record)
{
    // Without a text the cell stays as it was.
    if (record.text != nullptr)
        (void)SetItemText(record.item, record.subItem, record.text);
    (void)Handle().ModifyStyle(host::style::kListViewEditLabels, 0);
    if (record.subItem == kPathColumn && record.item >= 0 && record.item < Count()) {
        const std::wstring text = ItemText(record.item, kPathColumn);
        // An empty path skips the check, so several rows may be empty. The comparison is exact:
        // ".\A.pdf" and ".\a.pdf" count as different.
        for (int row = 0; !text.empty() && row < Count(); ++row) {
            if (row == record.item || ItemText(row, kPathColumn) != text)
                continue;
            (void)host::ShowMessageBox(Handle().TopLevel(), L"入力した表示名は既に使用しています。",
                                       L"", host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Warning);
            (void)SetItemText(record.item, kPathColumn, m_textBeforeEdit);
            break;
        }
    }
    (void)Handle().TakeFocus();
}

}  // namespace kxlinkfile
