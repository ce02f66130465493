// Direction codes of linked sections.
#include "tarvo/common/section/direction_code.h"

#include "host/ui/window_handle.h"
#include "tarvo/common/resources.h"

#include <array>
#include <utility>

namespace tarvo {

// Turns a direction shown as letter or arrow into a section code; the dialog routine reads the
// control's text and passes it through here.
std::wstring DirectionCodeOf(const std::wstring& text)
{
    const std::array<std::pair<unsigned, const wchar_t*>, 4> kArrows{{
        {res::kSectionArrowUp, L"A"},
        {res::kSectionArrowLeft, L"B"},
        {res::kSectionArrowDown, L"C"},
        {res::kSectionArrowRight, L"D"},
    }};
    // Without the check for an empty text, an arrow text that loads as empty would match it and
    // give a letter instead of "F".
    for (const auto& [arrow, code] : kArrows)
        if (text == code || (!text.empty() && text == LoadText(arrow)))
            return code;
    return L"F";
}

}  // namespace tarvo

std::wstring KxceComn_GetDirectionCode(const host::WindowHandle& dialog, int controlId,
                                       std::wstring& code)
{
    const host::WindowHandle control = dialog.Child(controlId);
    code = tarvo::DirectionCodeOf(control.Text());
    return code;
}
