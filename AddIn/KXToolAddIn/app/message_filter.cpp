#include "AddIn/KXToolAddIn/app/message_filter.h"

#include "AddIn/KXToolAddIn/app/editor_reactor.h"
#include "AddIn/KXToolAddIn/click/click_filter.h"
#include "AddIn/KXToolAddIn/click/light_move.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/shared/frame_state.h"

#include "host/ui/message_filters.h"
#include "host/ui/messages.h"

namespace kxtool {

namespace {

// Main thread only.
bool gPumping = false;

}  // namespace

void FilterToolMessage(host::Message& message)
{
    if (gPumping)
        return;
    const CMeStatusBar* bar = StatusBar();
    if (bar == nullptr)
        return;
    if (bar->ClickMode() != 1 && !bar->DynamicTips()) {
        RunLightMove(message, kxaddin::State().settingsFile);
        return;
    }
    // A running command or expression has the mouse.
    if (const CKXGuiEditorReactor* editor = GuiEditorReactor(); editor != nullptr && editor->Busy())
        return;
    // Hover tips take their messages here once they are built.
    if (bar->ClickMode() == 1 && FilterClick(message, kxaddin::State().settingsFile))
        message.id = host::msg::kMouseMove;
}

bool StartMessageFilter()
{
    gPumping = false;
    const host::Status status = host::AddWindowMessageFilter(&FilterToolMessage);
    return status == host::Status::Ok || status == host::Status::DuplicateKey;
}

void StopMessageFilter()
{
    (void)host::RemoveWindowMessageFilter(&FilterToolMessage);
    gPumping = false;
}

bool IsPumpingMessages()
{
    return gPumping;
}

PumpingMessages::PumpingMessages() : m_previous(gPumping)
{
    gPumping = true;
}

PumpingMessages::~PumpingMessages()
{
    gPumping = m_previous;
}

}  // namespace kxtool
