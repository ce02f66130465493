// The few control reads and writes of the automatic annotation settings dialog: check boxes and
// the texts of its editable affix boxes.
#pragma once

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <string>

namespace tarvo::auto_anno {

inline bool IsChecked(host::WindowHandle box)
{
    return host::Send(box, host::msg::kButtonGetCheck) == host::kChecked;
}

inline void SetChecked(host::WindowHandle box, bool on)
{
    (void)host::Send(box, host::msg::kButtonSetCheck,
                     static_cast<host::WParam>(on ? host::kChecked : host::kUnchecked));
}

// The text of an editable affix box: its edit part, else its selected entry.
inline std::wstring ComboText(host::WindowHandle combo)
{
    std::wstring text = combo.Text();
    const auto selected = host::Send(combo, host::msg::kComboGetCurSel);
    if (!text.empty() || selected < 0)
        return text;
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(selected));
    if (length <= 0)
        return {};
    text.assign(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(selected),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace tarvo::auto_anno
