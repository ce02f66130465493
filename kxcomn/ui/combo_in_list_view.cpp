// The in-list drop-down editor of the attribute tree grid.
#include "kxcomn/ui/combo_in_list_view.h"

#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/list_edit_ctrl.h"

#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

// The choices are copied because the control is filled only later, when kCreate arrives.
CComboInListView::CComboInListView(int row, int column, const std::vector<std::wstring>& choices)
    : m_row(row), m_column(column), m_choices(choices)
{
}

CComboInListView::~CComboInListView() = default;

void CComboInListView::OnLostFocus(int selection)
{
    const host::WindowHandle list = Handle().Parent();
    kxcomn::ListEditNotify n;
    // The record names the list as its sender but carries this control's id, so the receiver can
    // tell it from the list's own label edit.
    n.header = {list, static_cast<std::uintptr_t>(Handle().Id()), host::notify::kListEndLabelEdit};
    n.item.mask = host::kListItemText | host::kListItemParam;
    n.item.item = m_row;
    n.item.subItem = m_column;
    n.cancelled = m_cancelled;
    if (!m_cancelled)
        n.item.text = Handle().Text();
    n.item.param = selection >= 0 ? ItemData(selection) : 0;
    // Without a selected choice no notification goes out, though the window still closes below.
    // The record lives on this stack frame, so it has to be sent, not posted.
    if (selection >= 0 && !list.Parent().IsNull())
        host::Send(list.Parent(), host::msg::kNotify, static_cast<host::WParam>(list.Id()),
                   host::LParamFromPointer(&n));
    // Posted because the kill-focus handler is still running on this object: kClose destroys the
    // window, and that ends in OnFinalDestroy deleting it.
    host::Post(Handle(), host::msg::kClose);
}

host::LResult CComboInListView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            // Strings can be added only once the default handling has created the control.
            if (result == -1)
                return -1;
            kxcomn::TakeParentFont(Handle());
            for (const std::wstring& choice : m_choices)
                AddString(choice);
            Handle().TakeFocus();
            return result;
        }
        case host::msg::kChar:
            if (m.wParam == static_cast<host::WParam>(kxcomn::kKeyEscape)) {
                // Set before the focus moves, since losing the focus runs OnLostFocus, which reads
                // the flag.
                m_cancelled = true;
                Handle().Parent().TakeFocus();
                return 0;
            }
            if (m.wParam == static_cast<host::WParam>(kxcomn::kKeyEnter)) {
                Handle().Parent().TakeFocus();
                return 0;
            }
            return Default(m);
        case host::msg::kKillFocus: {
            // Read before the default handling, so that nothing done there can change the reported
            // choice.
            const int selection = Selection();
            const host::LResult result = Default(m);
            OnLostFocus(selection);
            return result;
        }
        case host::msg::kClose:
            Handle().Destroy();
            return 0;
        default:
            return Default(m);
    }
}

bool CComboInListView::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kCommand ||
        static_cast<int>(host::HighWord(m.wParam)) != host::notify::kComboCloseUp)
        return false;
    // Closing the drop-down does not report anything itself; giving the focus away leads to
    // kKillFocus, which does.
    Handle().Parent().TakeFocus();
    result = 0;
    return true;
}

bool CComboInListView::PreTranslate(host::Message& m)
{
    if (m.id != host::msg::kKeyDown || m.window != Handle())
        return false;
    const int key = static_cast<int>(m.wParam);
    if (key != kxcomn::kKeyEnter && key != kxcomn::kKeyEscape)
        return false;
    // Not the dialog's: its default button and cancel never see these keys.
    host::Send(m.window, m.id, m.wParam, m.lParam);
    return true;
}

void CComboInListView::OnFinalDestroy()
{
    // Made with new by the grid; nobody else holds it.
    delete this;
}
