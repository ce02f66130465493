#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/combo_edit_selection.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

cCustomComboBox::~cCustomComboBox() = default;

// The host's combo boxes do not notify their parent of the focus: act on the message, after the
// box has selected its text as it does on taking the focus.
host::LResult cCustomComboBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kSetFocus) {
        const host::LResult result = Default(m);
        DropSelection();
        return result;
    }
    return Default(m);
}

bool cCustomComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        DropSelection();
        result = 0;
        return true;
    }
    return host::ComboBox::OnReflected(m, result);
}

void cCustomComboBox::DropSelection()
{
    (void)host::Send(Handle(), host::msg::kComboSetEditSel, 0, host::MakeLParam(-1, -1));
}

cCustomEdit::~cCustomEdit() = default;

host::LResult cCustomEdit::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kSetFocus) {
        // The host's edit boxes do not notify their parent of the focus: act on the message.
        const host::LResult result = Default(m);
        DropSelection();
        return result;
    }
    return Default(m);
}

bool cCustomEdit::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kEditSetFocus)) {
        DropSelection();
        result = 0;
        return true;
    }
    return host::EditBox::OnReflected(m, result);
}

void cCustomEdit::DropSelection()
{
    // Start -1 removes the selection and keeps the caret; the box scrolls the caret into view.
    (void)host::Send(Handle(), host::msg::kEditSetSel, static_cast<host::WParam>(-1), -1);
}
