#include "AddIn/shared/numeric_field.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxaddin {

namespace {

constexpr wchar_t kBackspace = 0x08;

bool IsDigitOrBackspace(wchar_t typed)
{
    return (typed >= L'0' && typed <= L'9') || typed == kBackspace;
}

bool Lacks(std::wstring_view text, wchar_t c)
{
    return text.find(c) == std::wstring_view::npos;
}

}  // namespace

bool SignedFieldTakes(wchar_t typed, std::wstring_view text, int selectionStart)
{
    if (typed == L'-')
        return text.empty() || (Lacks(text, L'-') && selectionStart == 0);
    if (typed == L'.')
        return Lacks(text, L'.');
    return IsDigitOrBackspace(typed);
}

bool UnsignedFieldTakes(wchar_t typed, std::wstring_view text)
{
    if (typed == L'.')
        return Lacks(text, L'.');
    return IsDigitOrBackspace(typed);
}

NumericField::~NumericField() = default;

host::LResult NumericField::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kChar && !Takes(static_cast<wchar_t>(m.wParam)))
        return 0;
    if (m.id == host::msg::kSetFocus) {
        // The host's edit boxes do not notify their parent of the focus: act on the message.
        const host::LResult result = Default(m);
        DropSelection();
        return result;
    }
    return Default(m);
}

bool NumericField::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kEditSetFocus) {
        DropSelection();
        result = 0;
        return true;
    }
    return host::EditBox::OnReflected(m, result);
}

void NumericField::DropSelection()
{
    // Start -1 removes the selection; the auto-scrolling box keeps the caret in view.
    (void)host::Send(Handle(), host::msg::kEditSetSel, static_cast<host::WParam>(-1), -1);
}

UnsignedField::~UnsignedField() = default;

bool UnsignedField::Takes(wchar_t typed) const
{
    return UnsignedFieldTakes(typed, Handle().Text());
}

}  // namespace kxaddin
