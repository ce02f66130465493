// Direction items of the palettes' combo boxes.
#include "tarvo/app/shared/palette_routines.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <array>
#include <utility>

namespace {

// The direction letters and the arrows the combo boxes show for them (strings 604 to 607).
constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, 4> kDirectionArrows{{
    {L"A", L"↑"},
    {L"B", L"←"},
    {L"C", L"↓"},
    {L"D", L"→"},
}};

int FindExact(host::WindowHandle combo, const std::wstring& text)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboFindStringExact,
                                       static_cast<host::WParam>(-1),
                                       reinterpret_cast<host::LParam>(text.c_str())));
}

}  // namespace

bool KxceComn_SelectDirectionItem(host::WindowHandle dialog, int comboId, const std::wstring& text)
{
    const host::WindowHandle combo = dialog.Child(comboId);
    if (!combo.Exists())
        return false;
    int index = FindExact(combo, text);
    if (index < 0)
        for (const auto& [letter, arrow] : kDirectionArrows)
            if (text == letter)
                index = FindExact(combo, arrow);
    if (index < 0)
        return false;
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index), 0);
    return true;
}
