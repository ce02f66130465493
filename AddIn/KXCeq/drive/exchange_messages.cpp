/*
 * Puts the exchange's texts into message boxes and onto the command line. The boxes have no owner
 * window, and each progress line ends with its own line break.
 */
#include "AddIn/KXCeq/drive/exchange_messages.h"

#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"

namespace kxceq {

int ShowExchangeMessage(std::wstring_view text, host::MessageBoxIcon icon)
{
    return host::ShowMessageBox(host::WindowHandle(), text, L"KXCeq", host::MessageBoxButtons::Ok,
                                icon);
}

bool AskExchangeYesNo(std::wstring_view text)
{
    // Closing the box in any other way than Yes counts as a refusal.
    return host::ShowMessageBox(host::WindowHandle(), text, L"KXCeq",
                                host::MessageBoxButtons::YesNo,
                                host::MessageBoxIcon::Question) == host::kIdYes;
}

void PrintConverting(const std::wstring& path)
{
    // Ends whatever stands on the command line, so the path starts a fresh line.
    host::Print(L"\n");
    host::Print(path + L"変換中...\n");
}

void PrintFailed(const std::wstring& path)
{
    host::Print(path + L"変換失敗\n");
}

void ReportConversionFailed(const std::wstring& path, std::wstring_view what)
{
    // The user's line is printed before the host is told of the failure.
    PrintFailed(path);
    host::ReportExchangeFailed(path, what);
}

void PrintConverted(const std::wstring& path)
{
    host::Print(path + L"変換成功\n");
}

}  // namespace kxceq
