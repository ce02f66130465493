/*
 * Keeps commas out of two kinds of input field by looking at each message before the base class
 * does. Both classes share RefuseTypedComma and pass on what it does not take.
 */
#include "AddIn/KXOStdInfo/ui/comma_refusing_field.h"

#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <string>
#include <variant>

namespace kxostd {

void RefusalBeep()
{
    host::Transcript::Get().AddLine(L"beep (exclamation)");
}

// Typing arrives in two ways, as single characters or as a whole text. Text set by other messages
// is not looked at.
bool RefuseTypedComma(const host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kChar && static_cast<wchar_t>(m.wParam) == L',') {
        RefusalBeep();
        result = 0;
        return true;
    }
    if (m.id == host::msg::kUserSetValue) {
        const auto* value = host::PointerFromParam<const host::UserValue>(m.lParam);
        // The value can hold other types than text; get_if then gives null and the message is
        // passed on.
        const auto* text = value != nullptr ? std::get_if<std::wstring>(value) : nullptr;
        if (text != nullptr && text->find(L',') != std::wstring::npos) {
            RefusalBeep();
            result = 1;  // taken: the user typed and the field refused it
            return true;
        }
    }
    return false;
}

CommaRefusingCombo::~CommaRefusingCombo() = default;

host::LResult CommaRefusingCombo::OnMessage(host::Message& m)
{
    host::LResult result = 0;
    if (RefuseTypedComma(m, result))
        return result;
    return Default(m);
}

CommaRefusingEdit::~CommaRefusingEdit() = default;

host::LResult CommaRefusingEdit::OnMessage(host::Message& m)
{
    host::LResult result = 0;
    if (RefuseTypedComma(m, result))
        return result;
    return Default(m);
}

}  // namespace kxostd
