// The menu palette window of the plug-in, as far as other parts talk to it by message: work that
// must run at once on the main thread is sent to it, and it calls the callback registered for the
// message. The palette's menus and layout are built on this class by the drawing set-up.
#pragma once

#include "host/ui/framework.h"

#include <functional>
#include <map>

// Runs the entity reactor's pending work; wParam is the caller's value (100).
inline constexpr host::MessageId kKxRunPendingWork = 0x4402;

class CKxMenu : public host::Window {
public:
    CKxMenu();
    ~CKxMenu() override;

    // A message the palette answers by calling callback with the message's wParam; replaces the
    // callback registered for it before. An empty callback removes the slot.
    void RegisterCallback(host::MessageId message, std::function<void(host::WParam)> callback);

    host::LResult OnMessage(host::Message& m) override;

private:
    std::map<host::MessageId, std::function<void(host::WParam)>> m_callbacks;
};

namespace tarvo {

// The plug-in's menu palette; null until it is created.
CKxMenu* MenuPalette();
// Creates the palette window (hidden) with the pending-work slot; nothing when it exists. False
// when the window cannot be created.
bool CreateMenuPalette();
// Destroys the palette; for the unload.
void DestroyMenuPalette();
// Sends the pending-work message to the palette, as the shared routines do after changing
// watched objects outside a command; nothing without a palette.
void SendPendingReactorWork();

}  // namespace tarvo
