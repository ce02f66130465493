// The tree grid's in-place edit box.
#include "kxcomn/ui/list_edit_ctrl.h"

#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/canvas.h"
#include "host/ui/font_metrics.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <algorithm>

// Nothing is shown yet here: the text is held until the window is created, which puts it in the
// box and takes the focus. From then on, losing the focus is the one way an edit ends, and Enter
// and Esc only bring that about. The loss reports the result, destroys the window and so leads to
// the object's deletion.
CListEditCtrl::CListEditCtrl(int row, int column, std::wstring initialText)
    : m_row(row), m_column(column), m_initialText(std::move(initialText))
{
}

CListEditCtrl::~CListEditCtrl() = default;

void CListEditCtrl::GrowToText()
{
    // Measures in the box's own font and works in the list's coordinates, as Place needs. A text
    // 100 wide needs 105, so a box of 80 grows to 105 unless the list's right edge comes first.
    const host::WindowHandle list = Handle().Parent();
    host::Canvas measure(1, 1);
    measure.Use(host::Font{m_font});
    const int textWidth = measure.MeasureText(Handle().Text()).cx;
    host::RectPx box = host::MapRect(Handle(), list, Handle().ClientRect());
    if (box.Width() >= textWidth + 5)
        return;
    box.right = std::min(box.left + textWidth + 5, list.ClientRect().right);
    Handle().Place(box, true);
}

void CListEditCtrl::ReportEnd()
{
    // Must run while the window still exists, since the text and id are read from it. The record
    // lives on the stack, so a receiver has to copy what it wants to keep.
    const host::WindowHandle list = Handle().Parent();
    const host::WindowHandle owner = list.Parent();
    kxcomn::ListEditNotify n;
    n.header = {list, static_cast<std::uintptr_t>(Handle().Id()), host::notify::kListEndLabelEdit};
    n.item.mask = host::kListItemText;
    n.item.item = m_row;
    n.item.subItem = m_column;
    // The text mask is set in either case, so a receiver must tell a cancelled edit by this flag
    // and not by the mask.
    n.cancelled = m_cancelled != 0;
    if (!n.cancelled)
        n.item.text = Handle().Text();
    if (!owner.IsNull())
        host::Send(owner, host::msg::kNotify, static_cast<host::WParam>(list.Id()),
                   host::LParamFromPointer(&n));
}

host::LResult CListEditCtrl::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            if (result == -1)
                return result;
            kxcomn::TakeParentFont(Handle());
            m_font = kxcomn::FontOfWindow(Handle());
            Handle().SetText(m_initialText);
            Handle().TakeFocus();
            SetSel(0, 0);
            return result;
        }
        case host::msg::kChar:
            if (m.wParam == static_cast<host::WParam>(kxcomn::kKeyEscape)) {
                // Set before the focus moves, because the focus change itself runs ReportEnd,
                // which reads it.
                m_cancelled = 1;
                Handle().Parent().TakeFocus();
                return 0;
            }
            if (m.wParam == static_cast<host::WParam>(kxcomn::kKeyEnter)) {
                Handle().Parent().TakeFocus();
                return 0;
            }
            {
                // The character goes in first, so that the width is measured with it.
                const host::LResult result = Default(m);
                GrowToText();
                return result;
            }
        case host::msg::kKillFocus: {
            // The result is kept in a local because Destroy can end in the deletion of this
            // object; no member may be touched after it.
            const host::LResult result = Default(m);
            ReportEnd();
            Handle().Destroy();
            return result;
        }
        default:
            return Default(m);
    }
}

bool CListEditCtrl::PreTranslate(host::Message& m)
{
    if (m.id != host::msg::kKeyDown || m.window != Handle())
        return false;
    const int key = static_cast<int>(m.wParam);
    // With Ctrl held, any key is kept in the box, not just the three named ones.
    const bool ctrl = host::KeyState(host::kVirtualKeyControl) != 0;
    // Keys the dialog around the list would take (default button, cancel, accelerators) stay here.
    if (key != kxcomn::kKeyEnter && key != kxcomn::kKeyEscape && key != 0x2E && !ctrl)
        return false;
    // The input layer has already queued the key's character; the key-down goes straight in.
    host::Send(m.window, m.id, m.wParam, m.lParam);
    return true;
}

void CListEditCtrl::OnFinalDestroy()
{
    // Made with new by the grid; nobody else holds it.
    delete this;
}
