#include "AddIn/KXToolAddIn/app/message_filter.h"

#include "AddIn/KXToolAddIn/app/editor_reactor.h"
#include "AddIn/KXToolAddIn/click/click_filter.h"
#include "AddIn/KXToolAddIn/click/light_move.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/shared/frame_state.h"

#include "host/ui/message_filters.h"

namespace kxtool {

namespace {

// Main thread only.
bool gPumping = false;

}  // namespace

bool FilterToolMessage(const host::Message& message)
{
    if (gPumping)
        return false;
    const CMeStatusBar* bar = StatusBar();
    if (bar == nullptr)
        return false;
    if (bar->ClickMode() != 1 && !bar->DynamicTips()) {
        RunLightMove(message, kxaddin::State().settingsFile);
        return false;
    }
    // A running command or expression has the mouse.
    if (const CKXGuiEditorReactor* editor = GuiEditorReactor(); editor != nullptr && editor->Busy())
        return false;
    // Hover tips take their messages here once they are built.
    return bar->ClickMode() == 1 && FilterClick(message, kxaddin::State().settingsFile);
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
