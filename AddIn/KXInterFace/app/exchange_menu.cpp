/*
 * Runs a small modal menu from one table of buttons: the template lays out a button for each row,
 * OnInit sets the captions from the same rows, and a click is turned back into a command name by
 * its control id. The chosen command is only queued as text while the menu's own command is still
 * running, so nothing here calls the other add-ins directly.
 */
#include "AddIn/KXInterFace/app/exchange_menu.h"

#include "hostutil/commands_core.h"

#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

namespace kxinterface {

namespace {

struct MenuButton {
    int controlId;
    const wchar_t* caption;
    const wchar_t* command;
};

// The owners of the commands are KXJWTrans.arx and KXCeq.arx; when one is not loaded the host
// rejects the queued name itself.
constexpr MenuButton kButtons[] = {
    {menu_ids::kJw, L"JW I/F", L"KX_JWTRANS"},
    {menu_ids::kBeBridge, L"BE-Bridge I/F", L"KX_CEQ"},
};

}  // namespace

host::DialogTemplate ExchangeMenuTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = menu_ids::kResource,
                           .caption = L"I/F",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 134, 42}};
    int top = 7;
    for (const MenuButton& button : kButtons) {
        t.items.push_back(
            {button.controlId, L"Button", button.caption, {7, top, 7 + 119, top + 13}, kTabStop});
        // A button is 13 units high with a gap of 3: the tops fall at 7 and 23, and the second
        // button ends at 36 of the box's 42 units. A third row would end at 52, so it needs a
        // taller rectDlu.
        top += 16;
    }
    return t;
}

const wchar_t* CommandOfButton(int controlId)
{
    for (const MenuButton& button : kButtons)
        if (button.controlId == controlId)
            return button.command;
    return nullptr;
}

KXInterFaceDlg::KXInterFaceDlg() : host::Dialog(ExchangeMenuTemplate()) {}

KXInterFaceDlg::~KXInterFaceDlg() = default;

bool KXInterFaceDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    for (const MenuButton& button : kButtons)
        (void)Item(button.controlId).SetText(button.caption);
    (void)host::CentreWindowOver(Handle(), host::MainFrame().Handle());
    return true;
}

host::LResult KXInterFaceDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The high word of wParam holds the notification and the low word the control id: a click on
    // 202 finds KX_CEQ. Other notifications, and ids for which CommandOfButton gives null, go on
    // to the base dialog.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked)
        if (const wchar_t* command = CommandOfButton(static_cast<int>(host::LowWord(m.wParam)))) {
            // The menu is gone before the command it starts runs.
            End(host::kIdOk);
            (void)hostutil::SendCommandLine(command, false, false, true);
            return 0;
        }
    return host::Dialog::OnMessage(m);
}

void KxInterface_Command()
{
    KXInterFaceDlg dialog;
    (void)dialog.RunModal();
}

}  // namespace kxinterface
