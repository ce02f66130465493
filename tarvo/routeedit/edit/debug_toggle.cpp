// The document-activation switch of the debug command.
#include "tarvo/routeedit/edit/debug_toggle.h"

#include "host/editor/document_manager.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

void ToggleDocumentActivation()
{
    const int answer = host::ShowMessageBox({}, L"DocumentActivation \r\nY = enable   N = disable",
                                            L"", host::MessageBoxButtons::YesNo,
                                            host::MessageBoxIcon::Question);
    auto& manager = host::DocumentManager::Get();
    // Only a Yes enables activation. Every other answer takes the disabling branch, so there is no
    // way to leave the dialog without setting the state.
    if (answer == host::kIdYes) {
        // Printed before the switch and independent of its result, so the text names the request.
        host::Print(L"\nenableDocumentActivation");
        (void)manager.EnableActivation();
    } else {
        host::Print(L"\ndisableDocumentActivation");
        (void)manager.DisableActivation();
    }
}
