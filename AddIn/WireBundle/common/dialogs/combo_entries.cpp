#include "AddIn/WireBundle/common/dialogs/combo_entries.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"

namespace wirebundle {

void FillCombo(host::WindowHandle combo, const host::StringList& entries)
{
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& entry : entries)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(entry.c_str()));
    if (!entries.empty())
        (void)host::Send(combo, host::msg::kComboSetCurSel, 0);
}

std::wstring SelectedComboText(host::WindowHandle combo)
{
    const auto index = host::Send(combo, host::msg::kComboGetCurSel);
    if (index < 0)
        return {};
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace wirebundle
