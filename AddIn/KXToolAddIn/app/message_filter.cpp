#include "AddIn/KXToolAddIn/app/message_filter.h"

#include "AddIn/KXToolAddIn/app/editor_reactor.h"
#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/click/click_filter.h"
#include "AddIn/KXToolAddIn/click/light_move.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tooltips/hover_tip.h"
#include "AddIn/shared/frame_state.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/key_state.h"
#include "host/ui/message_filters.h"
#include "host/ui/messages.h"

namespace kxtool {

namespace {

// Main thread only.
bool gPumping = false;

// A mouse move over the drawing view shows the hover tip of the program block under the cursor
// (with Ctrl its route's outline too), or takes the tip away off program blocks.
void TrackHover(const host::Message& message)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (message.id != host::msg::kMouseMove || doc == nullptr ||
        message.window != doc->ViewHandle())
        return;
    if (const std::optional<ClickTarget> target = TargetAt(message, *doc))
        (void)ShowHoverTip(*target, host::KeyState(host::kVirtualKeyControl) < 0);
    else
        EraseHoverTip();
}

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
    if (const CKXGuiEditorReactor* editor = GuiEditorReactor();
        editor != nullptr && editor->Busy()) {
        EraseHoverTip();
        return;
    }
    // Hover tips are drawn by this filter only while dynamic tooltips are off.
    if (bar->DynamicTips() && LoadedOptions().dynamicTooltip == 0)
        TrackHover(message);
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
    EraseHoverTip();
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
