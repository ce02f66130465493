// KX_INTERFACE: the exchange menu (200 "I/F"), two buttons that each close it and start one
// exchange command of another add-in by name. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxinterface::menu_ids {
inline constexpr int kResource = 200;
inline constexpr int kJw = 201;
inline constexpr int kBeBridge = 202;
}  // namespace kxinterface::menu_ids

namespace kxinterface {

// The menu; each button ends it with kIdOk and then queues its command for the current drawing.
class KXInterFaceDlg final : public host::Dialog {
public:
    KXInterFaceDlg();
    ~KXInterFaceDlg() override;
    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;
};

// The template of the menu.
host::DialogTemplate ExchangeMenuTemplate();

// The command a button sends; null for another control.
const wchar_t* CommandOfButton(int controlId);

// Shows the menu modally; the result is not used.
void KxInterface_Command();

}  // namespace kxinterface
