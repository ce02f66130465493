/*
 * Shows a small modal dialog whose two buttons start the IFC export and import commands.
 * ShowIfcDialog runs it over the host's main window, and a click arrives in OnMessage, which picks
 * the command by button id. The dialog does no export or import itself: it hands the command to
 * the host and closes.
 */
#include "AddIn/KXIfc/ui/ifc_dialog.h"

#include "AddIn/KXIfc/app/module_state.h"

#include "hostutil/commands.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

namespace kxifc {

namespace {

using namespace host::style;

// Item rectangles are left, top, right and bottom in dialog units, so the second button ends at 36
// within the height of 42.
host::DialogTemplate IfcDialogTemplate()
{
    host::DialogTemplate t{.id = ifc_dialog_ids::kDialog,
                           .caption = L"IFC I/F",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 134, 42}};
    t.items.push_back({ifc_dialog_ids::kExport, L"Button", L"IFC Export", {7, 7, 126, 20},
                       kTabStop});
    t.items.push_back({ifc_dialog_ids::kImport, L"Button", L"IFC Import", {7, 23, 126, 36},
                       kTabStop});
    return t;
}

}  // namespace

CIfcDlg::CIfcDlg(host::Window* parent) : host::Dialog(IfcDialogTemplate(), parent) {}

// The result of sending is dropped, so the dialog closes with OK even if the command could not be
// sent.
void CIfcDlg::SendAndClose(const wchar_t* command)
{
    // Escape first when the document is busy; no view activation; the command wrapped up.
    (void)ApiComn_sendCommand(command, true, false, true);
    End(host::kIdOk);
}

host::LResult CIfcDlg::OnMessage(host::Message& m)
{
    // The high word holds the notification and the low word the button id. Everything else goes on
    // to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ifc_dialog_ids::kExport: SendAndClose(L"Kx_Ifc_Out"); return 0;
            case ifc_dialog_ids::kImport: SendAndClose(L"Kx_Ifc_In"); return 0;
            default: break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void ShowIfcDialog()
{
    // Declared before the dialog so that it outlives it and the module's resources stay selected
    // throughout the modal run.
    const host::ScopedResourceModule resources(ResourceModule());
    CIfcDlg dialog(&host::MainFrame());
    (void)dialog.RunModal();
}

}  // namespace kxifc
