#include "AddIn/KxLinkFile/dialogs/launcher_dialog.h"

#include "AddIn/KxLinkFile/dialogs/dialog_common.h"
#include "AddIn/shared/frame_state.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

namespace {

namespace launcherIds = launcher_ids;

CMainDlg*& LauncherSlot()
{
    static CMainDlg* launcher = nullptr;  // main thread only
    return launcher;
}

host::DialogTemplate LauncherTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = launcherIds::kResource,
                           .caption = L"ファイルリンク",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 172, 20}};
    t.items.push_back(
        {launcherIds::kDrawingReference, L"Button", L"図面参照", {4, 3, 56, 17}, kTabStop});
    t.items.push_back(
        {launcherIds::kLinkReference, L"Button", L"リンク参照", {60, 3, 112, 17}, kTabStop});
    t.items.push_back(
        {launcherIds::kLinkDefinition, L"Button", L"リンク定義", {116, 3, 168, 17}, kTabStop});
    return t;
}

}  // namespace

CMainDlg::CMainDlg() : host::Dialog(LauncherTemplate(), nullptr) {}

bool CMainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    MoveToViewCorner(Handle());
    return true;
}

void CMainDlg::OnAccept()
{
    StartCommand(L"KX_LOAD_FILE");  // リンク参照 is the OK button: the launcher stays
}

void CMainDlg::OnDismiss()
{
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    End(host::kIdCancel);
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case launcherIds::kDrawingReference:
                StartCommand(L"KX_LOAD_FILE_TEXT");
                return 0;
            case launcherIds::kLinkDefinition:
                StartCommand(L"KX_DEF_FILE");
                return 0;
            case launcherIds::kLinkReference:
                OnAccept();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CMainDlg::OnFinalDestroy()
{
    if (LauncherSlot() == this)
        LauncherSlot() = nullptr;
    delete this;
}

CMainDlg* Launcher()
{
    return LauncherSlot();
}

void ShowLauncher()
{
    if (CMainDlg* launcher = LauncherSlot()) {
        KxComn_SetCurrentWindow(launcher->Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
        (void)launcher->Handle().Show(host::ShowCommand::Show);
        return;
    }
    const host::ScopedResourceModule resources(kxaddin::ResourceModule());
    auto* launcher = new CMainDlg();
    if (!launcher->CreateModeless(&host::MainFrame()))
        return;  // a refused window ran OnFinalDestroy, which freed the object
    LauncherSlot() = launcher;
    RegisterAndShow(launcher->Handle());
}

void DestroyLauncher()
{
    if (CMainDlg* launcher = LauncherSlot())
        launcher->End(host::kIdCancel);  // destroys the window, which frees the object
}

}  // namespace kxlinkfile
