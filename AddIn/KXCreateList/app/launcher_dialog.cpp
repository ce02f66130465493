#include "AddIn/KXCreateList/app/launcher_dialog.h"

#include "AddIn/shared/frame_state.h"
#include "hostutil/commands.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxcreatelist {

host::DialogTemplate LauncherTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = 200,
                           .caption = L"表作成",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 134, 73}};
    int y = 7;
    for (const LauncherButton& button : kLauncherButtons) {
        // None of the buttons is the default: Enter starts no table.
        t.items.push_back({button.id,
                           std::wstring(host::kButtonClass),
                           button.caption,
                           {7, y, 7 + 120, y + 13},
                           kButtonPush | kTabStop});
        y += 15;
    }
    return t;
}

KXCreateListDlg::KXCreateListDlg(host::Window* parent) : host::Dialog(LauncherTemplate(), parent) {}

KXCreateListDlg::~KXCreateListDlg() = default;

host::LResult KXCreateListDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        for (const LauncherButton& button : kLauncherButtons)
            if (button.id == id) {
                // The dialog is gone before the command runs: the host runs it after this one.
                End(host::kIdOk);
                (void)ApiComn_sendCommand(button.command, false, false, true);
                return 0;
            }
    }
    return host::Dialog::OnMessage(m);
}

void CreateListCommand()
{
    const host::ScopedResourceModule resources(kxaddin::ResourceModule());
    KXCreateListDlg dialog(&host::MainFrame());
    (void)dialog.RunModal();
}

}  // namespace kxcreatelist
