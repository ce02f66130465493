#include "AddIn/KxLinkFile/dialogs/dialog_common.h"

#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

void StartCommand(const wchar_t* command)
{
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    (void)ApiComn_sendCommand(command, true, false, false);
}

void MoveToViewCorner(host::WindowHandle window)
{
    const host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || doc->ViewHandle().IsNull())
        return;
    const host::RectPx view = doc->ViewHandle().ScreenRect();
    const host::RectPx own = window.ScreenRect();
    (void)window.Place({view.left, view.top, view.left + own.Width(), view.top + own.Height()});
}

void RegisterAndShow(host::WindowHandle window)
{
    KxComn_SetCurrentWindow(window, true, host::msg::kCommand, host::kIdCancel, 0);
    (void)window.Show(host::ShowCommand::Normal);
}

}  // namespace kxlinkfile
