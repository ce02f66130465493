#include "AddIn/KXTA/ui/numeric_edit.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxta {

bool NumericFieldTakes(wchar_t typed, std::wstring_view text)
{
    constexpr wchar_t kBackspace = 0x08;
    if (typed == L'.')
        return text.find(L'.') == std::wstring_view::npos;
    return (typed >= L'0' && typed <= L'9') || typed == kBackspace;
}

}  // namespace kxta

host::LResult cKXTA_CustomEdit2::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kChar &&
        !kxta::NumericFieldTakes(static_cast<wchar_t>(m.wParam), Handle().Text()))
        return 0;
    if (m.id == host::msg::kSetFocus) {
        // The host's edit boxes do not notify their parent of the focus: act on the message.
        const host::LResult result = Default(m);
        DropSelection();
        return result;
    }
    return Default(m);
}

bool cKXTA_CustomEdit2::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == host::notify::kEditSetFocus) {
        DropSelection();
        result = 0;
        return true;
    }
    return host::EditBox::OnReflected(m, result);
}

void cKXTA_CustomEdit2::DropSelection()
{
    // Start -1 removes the selection; the auto-scrolling box keeps the caret in view.
    (void)host::Send(Handle(), host::msg::kEditSetSel, static_cast<host::WParam>(-1), -1);
}
