// The category dialog's handlers.
#include "AddIn/KXRVMNFFILE/dialog/nf_kind_dialog.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_windows.h"

#include "kxcomn/data/palette_handover.h"

#include "host/editor/document_view.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kind_ids = kxrvmnf::kind_dialog;

// Lets the user pick a category and opens the export dialog for it. OnMessage turns the id of the
// clicked button into a category number, and OnCategory creates the CKXNFDlg and hands it to
// Windows(), which owns it. This window stays open beside the export dialog.
CNFKindDlg::CNFKindDlg(host::Window* parent) : host::Dialog(NfKindDialogTemplate(), parent) {}

bool CNFKindDlg::OnInit()
{
    host::Dialog::OnInit();
    PlaceOnActiveView();
    // Ids 161 to 167 are the buttons of categories 3 to 9.
    for (int id = 161; id <= 167; ++id)
        (void)Item(id).Enable(true);
    return true;
}

void CNFKindDlg::PlaceOnActiveView()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (views.empty())
        return;
    const host::RectPx view = views.front().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    (void)Handle().Place({view.left, view.top, view.left + own.right - own.left,
                          view.top + own.bottom - own.top});
}

void CNFKindDlg::OnCategory(int category)
{
    kxrvmnf::NfWindows& windows = kxrvmnf::Windows();
    // One export dialog at a time: the open one goes before the new one is made.
    windows.exportDialog.reset();
    auto dialog = std::make_unique<CKXNFDlg>(&host::MainFrame());
    // Has to precede CreateModeless, because OnInit chooses fields, caption and keys by the
    // category; without it the dialog would keep its default, category 1.
    dialog->SetKind(category);
    // On failure the local pointer destroys the dialog and no export dialog is left open, as the
    // previous one is already gone.
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    KxComn_SetCurrentWindow2(dialog->Handle(), false, host::msg::kCommand,
                             static_cast<host::WParam>(host::kIdCancel), 0);
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    windows.exportDialog = std::move(dialog);
}

void CNFKindDlg::OnDismiss()
{
    // Hidden, not destroyed: the next KX_RVM_NFFILE shows this window again.
    KxComn_ShowWindow(Handle(), static_cast<int>(host::ShowCommand::Hide));
}

host::LResult CNFKindDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id >= kind_ids::kFirstCategory && id <= kind_ids::kLastCategory) {
            // Button 161, for example, gives 161 - 159 + 1 = 3, the pipe category.
            OnCategory(id - kind_ids::kFirstCategory + 1);
            return 0;
        }
        if (id == kind_ids::kClose) {
            OnDismiss();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
