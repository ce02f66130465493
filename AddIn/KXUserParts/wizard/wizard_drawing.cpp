/*
 * Applies point settings, refreshes the view and queues commands for the wizard. SetPointDisplay
 * writes its variables under a document lock and then refreshes.
 */
#include "AddIn/KXUserParts/wizard/wizard_drawing.h"

#include "hostutil/commands.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

namespace kxup {

void RefreshDisplay()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

void SetPointDisplay(int mode, double size)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    {
        // The inner block ends the lock before RefreshDisplay runs.
        const host::DocumentLock lock(*doc);
        (void)host::SetVarInt(L"PDMODE", mode);
        (void)host::SetVarReal(L"PDSIZE", size);
    }
    RefreshDisplay();
}

bool SendWizardCommand(const wchar_t* command)
{
    return ApiComn_sendCommand(command, false, false, true);
}

}  // namespace kxup
