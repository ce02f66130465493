#include "AddIn/KXRVMAttrEdit/dialogs/control_values.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

namespace kxattredit::controls {

void ResetList(host::WindowHandle list)
{
    (void)host::Send(list, host::msg::kComboResetContent);
}

void AddEntry(host::WindowHandle list, const std::wstring& text)
{
    (void)host::Send(list, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
}

int Selection(host::WindowHandle list)
{
    return static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
}

void Select(host::WindowHandle list, int index)
{
    (void)host::Send(list, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
}

std::wstring EntryText(host::WindowHandle list, int index)
{
    if (index < 0)
        return {};
    const auto length =
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void Show(host::WindowHandle control, bool show)
{
    (void)control.Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

bool IsChecked(host::WindowHandle box)
{
    return host::Send(box, host::msg::kButtonGetCheck) == 1;
}

void SetCheck(host::WindowHandle box, bool on)
{
    (void)host::Send(box, host::msg::kButtonSetCheck, on ? 1 : 0);
}

}  // namespace kxattredit::controls
