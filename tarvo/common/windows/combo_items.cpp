// Combo box items as texts, and their copy from one combo box into another.
#include "tarvo/common/windows/combo_items.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"

namespace tarvo::bar {

std::wstring ComboItemText(host::WindowHandle combo, int index)
{
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (!combo.Exists() || length < 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<std::wstring> ComboItems(host::WindowHandle combo)
{
    std::vector<std::wstring> texts;
    if (!combo.Exists())
        return texts;
    const auto count = host::Send(combo, host::msg::kComboGetCount);
    for (int i = 0; i < count; ++i)
        texts.push_back(ComboItemText(combo, i));
    return texts;
}

int ComboSelection(host::WindowHandle combo)
{
    return combo.Exists() ? static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel)) : -1;
}

void CopyComboItems(host::WindowHandle barCombo, host::WindowHandle paletteCombo)
{
    if (!barCombo.Exists() || !paletteCombo.Exists())
        return;
    (void)host::Send(barCombo, host::msg::kComboResetContent);
    for (const std::wstring& text : ComboItems(paletteCombo))
        (void)host::Send(barCombo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(text.c_str()));
    (void)host::Send(barCombo, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(ComboSelection(paletteCombo)));
}

}  // namespace tarvo::bar
