/*
 * Wraps the host's message box in two notices that drop the answer and one question that keeps it.
 */
#include "AddIn/KXJWTrans/app/user_messages.h"

#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace kxjwtrans {

void Warn(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

void Inform(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

bool AskYes(const std::wstring& text)
{
    // Any result other than Yes counts as a refusal, so callers can guard an overwrite with it.
    return host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::YesNo,
                                host::MessageBoxIcon::Question) == host::kIdYes;
}

}  // namespace kxjwtrans
